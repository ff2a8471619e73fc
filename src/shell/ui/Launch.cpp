/*
 * Leads from the first scene to the main scene or to the naming of a new character. Start opens
 * the database, loads the models and asks the servers, and stops at the first step that fails. The
 * answers arrive in callbacks that set flags, and Update moves on once when the flags allow it.
 * FixedUpdate measures the silence, and hasFailed, once set, bars the way for good.
 */
#include "shell/ui/Launch.h"

#include "core/Format.h"
#include "core/Global.h"
#include "core/MyRewardAd.h"
#include "core/Random.h"
#include "core/SaveStore.h"
#include "core/SqliteService.h"
#include "core/TimeManager.h"
#include "core/VersionCheck.h"
#include "platform/Log.h"
#include "platform/Machine.h"
#include "shell/SaveFile.h"
#include "shell/ui/MainScene.h"
#include "shell/ui/TakeName.h"
#include "widgets/DialogView.h"
#include "widgets/FloatMsg.h"

#include <cstdlib>

namespace {

/// Runs a step without which there can be no game. If it fails, the game ends.
bool Require(std::string_view failurePrefix, void (*step)()) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(failurePrefix, error);
        Machine::Current().Quit(EXIT_FAILURE);
        // The false result makes Start return, so no later step runs without this one.
        return false;
    }
}

// The exit code tells whether the restore succeeded. The game ends either way, so the restored
// save is read by a fresh start.
void RestoreBackupAndQuit() {
    Machine::Current().Quit(SaveStore::RestoreBackup() ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

void Launch::Open() {
    Stage::Current().LoadScene("Scenes/Launch", [](const Node& scene) {
        Attach<FloatMsg>(scene.Find("FloatArea"));
        Attach<Launch>(scene);
    });
}

void Launch::Start() {
    Util::RandomSeed();
    Util::DeleteAdCache();
    Global::curGameStauts = Define::GameStatus::Init;
    // The order matters: if the database fails to open, the short circuit keeps LoadModels from
    // running.
    if (!OpenGameData() || !LoadModels())
        return;
    Global::curGameStauts = Define::GameStatus::Lunach;
    AskServers();
}

bool Launch::OpenGameData() {
    return Require("数据库加载失败:", [] { Global::db = std::make_shared<SqliteService>("data.db"); });
}

bool Launch::LoadModels() {
    // Without a save there is nothing to repair, so a failure here ends the game. A save that
    // cannot be read keeps the scene open for the repair dialog instead; the false result then
    // keeps the servers from being asked, and Update never finds its flags set.
    if (!SaveStore::HasSave())
        return Require("数据初始化失败:", SaveFile::NewModels);
    try {
        Util::loadSave();
        return true;
    } catch (const std::exception& error) {
        Log::Error("读取数据异常:", error);
        DialogView::OpenConfirmDialog({.title = "本地数据异常",
                                       .content = "点击确定会尝试修复并退出游戏,然后请手动重新进入游戏。",
                                       .onConfirm = RestoreBackupAndQuit,
                                       .isNotify = true,
                                       .confirmText = "退出"});
        return false;
    }
}

void Launch::AskServers() {
    isAsking = true;
    TimeManager::SyncWebTime(Guarded([this] { isWebTimeLoad = true; }),
                             Guarded([this] { CannotLoadTime(); }));
    // The answer is split into two flags. A refusal sets isVersionAnswered alone: that stops the
    // timeout, yet the game does not start, and no network notice appears.
    Util::CheckVersion(Guarded([this](Util::VersionAnswer answer) {
        isVersionAnswered = answer != Util::VersionAnswer::Unanswered;
        isVersionLoad = answer == Util::VersionAnswer::Allowed;
        if (answer == Util::VersionAnswer::Unanswered)
            CannotLoadTime();
    }));
}

void Launch::CannotLoadTime() {
    // The time request, the version check and the timeout can all end here; only the first of them
    // opens the notice.
    if (std::exchange(hasFailed, true))
        return;
    DialogView::OpenConfirmDialog({.title = "网络连接失败",
                                   .content = "对不起,网络异常,请稍后再试",
                                   .onConfirm = [] { Machine::Current().Quit(); },
                                   .isNotify = true,
                                   .confirmText = "退出"});
}

// Reaches stands last in the condition, so time is counted only while an answer is still missing.
void Launch::FixedUpdate(float deltaTime) {
    // Counted in steps, so that it stands still while the game does.
    if (isAsking && !(isWebTimeLoad && isVersionAnswered) && !hasFailed && unansweredTime.Reaches(deltaTime))
        CannotLoadTime();
}

// isLoad is set by the last test, after the others have passed, so frames that come too early do
// not use up the single start.
void Launch::Update(float) {
    // An answer that comes after the start has given up must not start the game behind the notice.
    if (hasFailed || !isWebTimeLoad || !isVersionLoad || std::exchange(isLoad, true))
        return;
    if (SaveStore::HasSave())
        LoadGame();
    else
        BeginFirstRun();
}

// A backup without a save suggests lost data, so the offer to restore it is opened after the
// naming dialog.
void Launch::BeginFirstRun() {
    DialogView::CreateDialog<TakeName>();
    if (!SaveStore::HasBackup())
        return;
    DialogView::OpenConfirmDialog(
        {.title = "本地数据异常",
         .content =
             "点击[恢复]按钮将尝试进行恢复数据,然后自动退出游戏,如果修复未成功,请使用云存档功能进行还原。",
         .onConfirm = RestoreBackupAndQuit,
         .confirmText = "恢复"});
}

void Launch::LoadGame() {
    Find("Down").SetVisible(true);
    // Both widgets are captured by value, since the callback outlives this method. Progress is a
    // fraction: 0.42 is shown as "42%".
    const auto showProgress = [processImg = Find<Bar>("Down/Process/Line"),
                               number = Find<Label>("Down/Number")](float progress) {
        processImg.SetFill(progress);
        number.SetText(Format::Fixed(progress * 100, 0) + "%");
    };
    Stage::Current().LoadScene(
        "Scenes/Main", [](const Node& scene) { Attach<MainScene>(scene); }, showProgress);
}
