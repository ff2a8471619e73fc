#include "core/SaveStore.h"

#include "core/Define.h"
#include "core/Global.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Machine.h"

#include <fmt/core.h>

#include <system_error>

namespace SaveStore {
namespace {

std::string SavePath() {
    return Machine::Current().DataPath(Global::saveSettings.path);
}

std::string BackupPath() {
    return Machine::Current().DataPath(Define::BackUpSaveFileName);
}

bool IsLoadable(std::string_view container) {
    return Global::isLoadableSave && Global::isLoadableSave(container);
}

std::optional<std::string> TryRead(const std::string& path) {
    try {
        return Files::Read(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void KeepAsBackup(const std::optional<std::string>& former) {
    if (former && IsLoadable(*former))
        Files::WriteAtomically(BackupPath(), *former);
}

// Numbered, because an earlier one may be all that is left of a character.
void MoveAside(const std::string& path) {
    const auto name = [&](int number) { return fmt::format("{}.unreadable-{}", path, number); };
    int number = 1;
    while (Files::Exists(name(number)))
        ++number;
    Files::Rename(path, name(number));
}

/// Runs a change of the files after which this run of the game must not save again.
template <class Change>
bool ChangeForNextStart(Change change) {
    const std::lock_guard lock(Util::saveFileLock);
    try {
        change();
    } catch (const std::system_error& error) {
        Log::Error("恢复存档失败:", error);
        return false;
    }
    Global::dontSave = true;
    return true;
}

} // namespace

bool HasSave() {
    return Files::Exists(SavePath());
}

bool HasBackup() {
    return Files::Exists(BackupPath());
}

std::optional<std::string> Read() {
    const std::lock_guard lock(Util::saveFileLock);
    return TryRead(SavePath());
}

void Write(std::string_view container) {
    const std::lock_guard lock(Util::saveFileLock);
    // Tested under the lock: a restore may have come in while this save was being encoded.
    if (Global::dontSave)
        return;
    // The former save is an older copy of this same game, so a backup that cannot be made (a folder in its
    // place, say) is no reason to lose what has been played since. The backup there was stays as it is.
    try {
        KeepAsBackup(TryRead(SavePath()));
    } catch (const std::system_error& error) {
        Log::Warning(fmt::format("备份存档失败,只写存档:{}", error.what()));
    }
    Files::WriteAtomically(SavePath(), container);
}

bool Restore(std::string_view download) {
    if (!IsLoadable(download))
        return false;
    // The save may be another character's only copy, so a failure to read it ends the restore.
    return ChangeForNextStart([&] {
        KeepAsBackup(HasSave() ? std::optional(Files::Read(SavePath())) : std::nullopt);
        Files::WriteAtomically(SavePath(), download);
    });
}

bool RestoreBackup() {
    return ChangeForNextStart([] {
        if (HasSave())
            MoveAside(SavePath());
        if (!HasBackup())
            return;
        // A backup that does not load goes too, or every later start would offer it again.
        if (const std::string backup = Files::Read(BackupPath()); IsLoadable(backup))
            Files::WriteAtomically(SavePath(), backup);
        else
            MoveAside(BackupPath());
    });
}

} // namespace SaveStore
