/*
 * Moves the six models of Global into one encrypted JSON document and back. Both directions pass
 * through Records, a separate copy of the game. Loading decodes and validates a complete Records
 * before Install replaces the models, so a bad save throws and leaves them as they were. Saving
 * copies the models when PrepareWrite is called, and the returned job works on that copy alone, so
 * the game may change while it runs.
 */
#include "shell/SaveFile.h"

#include "battle/BossModel.h"
#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/SaveContainer.h"
#include "core/SaveStore.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "equipment/BagModel.h"
#include "heroes/HeroModel.h"
#include "heroes/RecruitModel.h"
#include "online/MailModel.h"
#include "platform/Log.h"

#include <fmt/core.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

/// One entry of the document, whose value `transfer` reads or writes. A value that is null or missing leaves
/// the model new.
template <class Transfer>
void RecordWith(Archive& document, std::string_view key, std::string_view className, Transfer transfer) {
    // A missing record is an error, while a record with an empty value is not.
    std::optional<Archive> record = document.Member(key);
    if (!record)
        throw ArchiveError("the save has no record \"" + std::string(key) + "\"");
    // Starts as the expected name, which is what a write stores. A read replaces it with the name
    // in the save, so the comparison catches a record of another class.
    std::string savedClass(className);
    record->Field("class", savedClass);
    if (savedClass != className)
        record->Fail(className);
    if (std::optional<Archive> value = record->Member("value"))
        transfer(*value);
}

template <class Model>
void Record(Archive& document, std::string_view key, std::string_view className, Model& model) {
    RecordWith(document, key, className, [&](Archive& value) { value.Value(model); });
}

/// A whole game, apart from the running one.
struct Records {
    void Serialize(Archive& document) {
        // A fault in any of these five ends the whole read; only the mailbox below has its own
        // catch.
        Record(document, "user", "UserModel", user);
        Record(document, "hero", "HeroModel", hero);
        Record(document, "boss", "BossModel", boss);
        Record(document, "bag", "BagModel", bag);
        Record(document, "recruit", "RecruitModel", recruit);
        // A damaged mailbox is not worth the character, nor a damaged mail the others beside it.
        const auto drop = [this](size_t index, const std::runtime_error& fault) {
            faults.push_back(fmt::format("第{}封邮件读不出,已丢弃:{}", index + 1, fault.what()));
        };
        try {
            RecordWith(document, "mail", "MailList", [&](Archive& value) {
                value.ReadableElements(mail.mailList, MailModel::Validate, drop);
            });
        } catch (const std::runtime_error& fault) {
            // Saves from before the mailbox have none.
            if (document.IsReading() && document.Member("mail"))
                faults.push_back(fmt::format("邮箱读不出,已清空:{}", fault.what()));
            // The fault may have come partway through, so mails already read are thrown away too.
            mail = MailModel();
        }
    }

    UserModel user;
    HeroModel hero;
    BossModel boss;
    BagModel bag;
    RecruitModel recruit;
    MailModel mail;
    /// What a read left out, to be logged when the game takes this save.
    std::vector<std::string> faults;
};

Records Decode(std::string_view container) {
    // Throws if decryption, parsing or one of the checks fails. The mailbox has no check here
    // because its mails are validated one by one as they are read.
    auto records = FromJson<Records>(SaveContainer::Decrypt(container));
    records.user.Validate();
    records.hero.Validate();
    records.boss.Validate();
    records.bag.Validate();
    records.recruit.Validate();
    return records;
}

void Install(Records records) {
    // The old models are replaced, not overwritten, so whoever still holds a shared pointer to one
    // keeps the old object.
    Global::UseProfile(std::move(records.user));
    Global::heroModel = std::make_shared<HeroModel>(std::move(records.hero));
    Global::bossModel = std::make_shared<BossModel>(std::move(records.boss));
    Global::bagModel = std::make_shared<BagModel>(std::move(records.bag));
    Global::recruitModel = std::make_shared<RecruitModel>(std::move(records.recruit));
    Global::mailModel = std::make_shared<MailModel>(std::move(records.mail));
    Global::isLoadableSave = SaveFile::IsLoadable;
}

SaveFailure FailureOf(const std::error_code& code) {
    // EDQUOT has no name in std::errc, so its condition is built by hand. A used-up quota is
    // treated like a full disk.
    if (code == std::errc::no_space_on_device ||
        code == std::error_condition(EDQUOT, std::generic_category()))
        return SaveFailure::DiskFull;
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system)
        return SaveFailure::FolderReadOnly;
    return SaveFailure::Unknown;
}

/// Writes the copy and tells the main thread how it went.
void Write(const Records& records) {
    // Stays None unless a catch below changes it, so the one notice at the end reports success and
    // failure alike. The system_error handler must come first: it derives from std::exception, and
    // the general handler would lose the error code.
    SaveFailure failure = SaveFailure::None;
    try {
        SaveStore::Write(SaveContainer::Encrypt(ToJson(records)));
    } catch (const std::system_error& error) {
        Log::Error("保存存档失败:", error);
        failure = FailureOf(error.code());
    } catch (const std::exception& error) {
        Log::Error("保存存档失败:", error);
        failure = SaveFailure::Unknown;
    }
    Dispatcher::Instance().EventEnqueue(Define::NoticeType::SaveWritten, failure);
}

Records CopyGame() {
    // The live values must be stored before the copy is made, or the copy would hold outdated
    // ones. The boss may be missing, as the models may still be new.
    Global::userModel->StoreLiveValues();
    Global::bagModel->StoreLiveValues();
    if (Global::bossModel->curBossInfo)
        Global::bossModel->curBossInfo->StoreLiveValues();
    return {*Global::userModel, *Global::heroModel,    *Global::bossModel,
            *Global::bagModel,  *Global::recruitModel, *Global::mailModel};
}

} // namespace

void SaveFile::NewModels() {
    Install({});
}

bool SaveFile::IsLoadable(std::string_view container) {
    try {
        // Runs the same decoding and checks as loadSave, so the two agree on what is playable. An
        // unreadable mailbox alone does not make a save unplayable.
        Decode(container);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::function<void()> SaveFile::PrepareWrite() {
    // Stamped before the copy, so that the written save carries this time; the next absence is
    // counted from it.
    Global::userModel->lastSaveTime2 = TimeManager::WebTime;
    // The copy is made here, on the calling thread, and not when the job runs.
    return [records = CopyGame()] { Write(records); };
}

std::string SaveFile::Document() {
    return ToJson(CopyGame());
}

void Util::writeSave() {
    // With dontSave set, nothing is stamped or written, and no SaveWritten notice follows.
    // Otherwise the job runs at once on this thread.
    if (!Global::dontSave)
        SaveFile::PrepareWrite()();
}

void Util::loadSave() {
    // The repair of an unreadable save needs this as well.
    Global::isLoadableSave = SaveFile::IsLoadable;
    const std::optional<std::string> container = SaveStore::Read();
    if (!container)
        throw std::runtime_error("the save cannot be read");
    Records records = Decode(*container);
    // Logged only here, so that trying out a save with IsLoadable leaves no warnings.
    for (const std::string& fault : records.faults)
        Log::Warning(fault);
    Install(std::move(records));
}
