#include "support/ui/ScreenGame.h"

#include "core/TimeManager.h"
#include "platform/Files.h"
#include "support/TestGame.h"
#include "support/TestMachine.h"

ScreenGame::ScreenGame() : options{.dataDir = dataDir.path, .startTime = TestMachine::StartTime().ToUnix()} {}

void ScreenGame::Boot() {
    ui.reset();
    ui.emplace(options);
}

void ScreenGame::StartFromSave(const std::function<void()>& prepare) {
    ui.reset();
    {
        TestMachine rules;
        TimeManager::WebTime = GameTime::FromUnix(options.startTime.value());
        TestGame game(rules);
        if (prepare)
            prepare();
        game.game->Quit();
        Files::WriteAtomically(options.dataDir + "/game.save",
                               Files::Read(rules.machine.DataPath("game.save")));
    }
    Boot();
}

void ScreenGame::Restart(int64_t secondsAway) {
    ui->Quit();
    options.startTime = TimeManager::WebTime.ToUnix() + secondsAway;
    Boot();
}

std::string ScreenGame::OpenTab(const std::string& page) {
    ui->Tap("UI/Layout/BottomMenu/Show" + page + "Tab");
    return "UI/Layout/TabContent/" + page + "Tab/";
}

void ScreenGame::OpenMenuEntry(const std::string& entry) {
    ui->Tap(OpenTab("Menu") + "Panel/MenuList/Viewport/Content/" + entry);
}

void ScreenGame::Confirm() {
    ui->Tap("UI/Dialog/ConfirmDialog/Panel/Bottom/Confirm");
}
