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

void ScreenGame::Verify(const std::string& id) {
    const std::string panel = "UI/Dialog/ShiMingDialog/Panel/";
    ui->Type(panel + "Content/Name/InputField", "张三");
    ui->Type(panel + "Content/ID/InputField", id);
    ui->Tap(panel + "Bottom/Confirm");
}

void ScreenGame::CreateCharacter(const std::string& name) {
    const std::string panel = "UI/Dialog/TakeNameDialog/Panel/";
    ui->Type(panel + "Content/InputField", name);
    ui->Tap(panel + "Content/AvatarChoose/Toggle_4");
    ui->Tap(panel + "Content/Privacy/Read/Toggle");
    ui->Tap(panel + "Bottom/Confirm");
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
