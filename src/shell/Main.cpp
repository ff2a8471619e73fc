/*
 * Takes the game from Start to Quit and decides when progress is saved. Start registers the skills
 * and restores the models before it sets the status to Gaming, and the steps, Pause, Resume and
 * the save in Quit depend on that status. From then on FixedUpdate runs the timers, a regular
 * local save in the background and cloud uploads at random intervals. Local saves share
 * backgroundSave, which keeps a later write from overtaking an earlier one.
 */
#include "shell/Main.h"

#include "battle/BossModel.h"
#include "battle/IBossSkill.h"
#include "core/Dispatcher.h"
#include "core/Global.h"
#include "core/Hashes.h"
#include "core/MyRewardAd.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "core/VersionCheck.h"
#include "economy/ShopModel.h"
#include "economy/TitleModel.h"
#include "equipment/BagModel.h"
#include "equipment/Suit.h"
#include "heroes/HeroModel.h"
#include "heroes/ISkill.h"
#include "online/CloudSaveService.h"
#include "online/RankService.h"
#include "platform/Log.h"
#include "platform/Machine.h"
#include "shell/NewDay.h"
#include "shell/NewGame.h"
#include "shell/OfflineProgress.h"
#include "shell/SaveFile.h"
#include "shell/SaveRepair.h"

namespace {

// In seconds.
constexpr int64_t LongestUnpaidPause = 60;
constexpr int32_t ShortestUploadDelay = 121;
constexpr int32_t LongestUploadDelay = 3600;

bool IsGaming() {
    return Global::curGameStauts == Define::GameStatus::Gaming;
}

void RegisterSkills() {
    RegisterHeroSkills();
    RegisterBossSkills();
    Global::heroModel->RecaculateSkill();
}

void RestoreLiveValues() {
    Global::userModel->RestoreLiveValues();
    // There may be no current boss, so the pointer is tested first.
    if (Global::bossModel->curBossInfo)
        Global::bossModel->curBossInfo->RestoreLiveValues();
    Global::bagModel->RestoreLiveValues();
}

} // namespace

void Main::Start() {
    // Registered ahead of everything else, so that the writeSave further down already has its
    // observer.
    notices.RegisterObserver(Define::NoticeType::SaveWritten, [this](const Notification& notice) {
        saveWarning.Hear(notice.Msg<SaveFailure>());
    });
    RegisterSkills();
    InitShop();
    RegisterSuit();
    RegisterDebuf();
    RegisterEquipSkill();
    RestoreLiveValues();

    UserModel& user = *Global::userModel;
    user.gameVersion = Define::BundleVersionCode;
    if (user.isFirstPlay) {
        NewGame::Begin();
        screen.StartTutorial();
    } else {
        errPrevent();
        // Before the absence, which would count a boss beaten before the quit as one beaten while away.
        Global::bossModel->RespawnRewardedBoss();
        Global::heroModel->RebuildBonuses();
        offlineHandle(screen);
    }
    // Moved only after offlineHandle, as in Resume, because the old value marks where the absence
    // began.
    user.lastEnterTime = TimeManager::WebTime;
    // The exchange stores the running version and yields the saved one, so the announcement shows
    // when they differ. The writeSave below then keeps the new value.
    if (std::exchange(user.versionRecorder, Define::Version) != Define::Version)
        screen.ShowAnnouncement();

    TitleModel::Init();
    Util::writeSave();
    MyRewardAd::Init();
    // Set this late so that a start that throws before it never counts as Gaming, and Quit then
    // leaves the save alone.
    Global::curGameStauts = Define::GameStatus::Gaming;
    Util::PutCloudSave();
    randNextSaveTime();
    Log::Catching([&] { user.dm = Util::FileMD5(Machine::Current().DataPath("data.db")); });
}

void Main::FixedUpdate(float deltaTime) {
    if (!IsGaming())
        return;
    TimeManager::Update(deltaTime);
    Dispatcher::Instance().Update();
    Global::bagModel->UpdateResearch(deltaTime);
    if (checkBuffDeltaTime.Reaches(deltaTime))
        CheckTimers();
    if (addAttackSkillDeltaTime.Reaches(deltaTime)) {
        Global::heroModel->TickLearnSkill();
        // Passes the whole interval instead of deltaTime, because this line is reached only when
        // the skill timer fires and not on every step.
        if (hourCheckDeltaTime.Passes(Define::AddAttackSkillInterval))
            Util::ForceCheckVersion();
    }
    UploadAtRandom(deltaTime);
    if (localSaveDeltaTime.Reaches(deltaTime))
        ContinueSave();
}

void Main::Pause() {
    if (IsGaming())
        SaveNow();
}

void Main::Resume() {
    if (!IsGaming())
        return;
    // The callback may come after this object is gone, so it tests the weak pointer before it
    // touches any member. The absence is measured inside it, once the time has been synced: 60
    // seconds away bring nothing, 61 do.
    TimeManager::SyncWebTime([this, scene = std::weak_ptr(lifetime)] {
        if (scene.expired() || SecondsAway() <= LongestUnpaidPause)
            return;
        offlineHandle(screen);
        Global::userModel->lastEnterTime = TimeManager::WebTime;
    });
}

// A second call finds Stop in place of Gaming and saves nothing.
void Main::Quit() {
    // A start that broke off has left the models half set up, and they must not replace the save.
    if (Global::curGameStauts.exchange(Define::GameStatus::Stop) == Define::GameStatus::Gaming)
        SaveNow();
}

void Main::CheckTimers() {
    UserModel& user = *Global::userModel;
    // A buff still holds in the very second of its end time. This method only switches buffs off.
    if (TimeManager::WebTime > user.autoAttackTime)
        user.isAutoAttack = false;
    if (TimeManager::WebTime > user.doubleAttackTime)
        user.isDoubleAttack = false;
    // Counts calls of this method, and stays at the largest value instead of wrapping round.
    user.playTotalTime = SaturatingAdd(user.playTotalTime, 1);
    if (IsNewDay()) {
        handleNewDay();
        user.lastEnterTime = TimeManager::WebTime;
    }
}

void Main::UploadAtRandom(float deltaTime) {
    saveDeltaTime += deltaTime;
    if (saveDeltaTime < nextSaveTime)
        return;
    // Reset before the attempt, so a failed upload waits out the same delay again instead of being
    // retried on every step. A new delay is drawn only once PutCloudSave has returned.
    saveDeltaTime = 0;
    try {
        Util::PutCloudSave();
        randNextSaveTime();
        Util::SendRankInfo();
    } catch (const std::exception& error) {
        Log::Error("随机存档出现异常:", error);
    }
}

void Main::randNextSaveTime() {
    nextSaveTime = static_cast<float>(Util::RangeRight(ShortestUploadDelay, LongestUploadDelay));
}

// One write at a time, so an older copy can never land on a newer one. A slow disk skips a turn rather than
// hold up the game.
void Main::ContinueSave() {
    // A future that was never assigned must not be waited on, hence valid() first. Waiting for 0
    // seconds only asks whether the write is done.
    const bool isWriting = backgroundSave.valid() &&
                           backgroundSave.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    // PrepareWrite itself runs here, on the calling thread; only the callable that it returns runs
    // on the other one.
    if (!isWriting && !Global::dontSave)
        backgroundSave = std::async(std::launch::async, SaveFile::PrepareWrite());
}

void Main::SaveNow() {
    // Waits for a running write instead of skipping the turn as ContinueSave does, since after a
    // pause or a quit there may be no later turn.
    if (backgroundSave.valid())
        backgroundSave.wait();
    Util::writeSave();
}
