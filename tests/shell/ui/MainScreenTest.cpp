/*
 * Drives the main screen by node path and checks what it shows: one tab page at a time, shortened
 * amounts in the top bar, the answers behind the menu entries, and an announcement that stays away
 * after a restart. Every test begins with StartFromSave, in two of them with a callback that sets
 * up the player's state.
 */
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <gmock/gmock.h>

namespace {

using MainScreenTest = GameScreenTest;
using testing::HasSubstr;

TEST_F(MainScreenTest, TheTabBarShowsOnePageAtATime) {
    StartFromSave();
    EXPECT_TRUE(ui->IsShown("UI/Layout/TabContent/FightTab"));
    // Menu comes twice in a row because opening the page already shown must leave it shown.
    for (const std::string page : {"Menu", "Menu", "Bag", "Shop", "Recruit", "Fight"}) {
        OpenTab(page);
        for (const std::string other : {"Fight", "Recruit", "Bag", "Shop", "Menu"})
            EXPECT_EQ(ui->IsShown("UI/Layout/TabContent/" + other + "Tab"), other == page) << page << other;
    }
}

TEST_F(MainScreenTest, TheTopBarFollowsGoldAndDiamonds) {
    StartFromSave();
    // 1,284,999,999 gold is 12.84999999 亿 and must show as 12.84, not 12.85; 23,456 diamonds are
    // 2.3456 万 and must show as 2.35.
    User().addMoney(BigInt(1'284'999'999), false);
    User().addDiamond(23'456);
    ui->Wait(0);
    EXPECT_EQ(ui->Text("UI/Layout/TopBar/Info/Money"), "12.84亿");
    EXPECT_EQ(ui->Text("UI/Layout/TopBar/Info/Diamond"), "2.35万");
}

TEST_F(MainScreenTest, TheMorePageLeadsToItsNoticesAndOpensNoEmptyLink) {
    StartFromSave([] { MakeLateGame(); });
    OpenMenuEntry("HaoPing");
    EXPECT_TRUE(ui->Host().Played().openedUrls.empty());
    Shot("menu");
    OpenMenuEntry("BossTujian");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"对不起，暂未开放"});
    Shot("toast");

    OpenMenuEntry("Thanks");
    Shot("credits");
    EXPECT_THAT(ui->Text("UI/Dialog/ThanksDialog/Panel/Scroll/Viewport/Content/Notice"),
                HasSubstr("CC BY 3.0"));
    ui->Tap("UI/Dialog/ThanksDialog/Panel/Bottom/CloseBtn");

    const std::string update = "Panel/MenuList/Viewport/Content/Update";
    EXPECT_FALSE(ui->IsShown(OpenTab("Menu") + update));
    OpenTab("Fight");
    Global::curBundleVersion = 70;
    EXPECT_TRUE(ui->IsShown(OpenTab("Menu") + update));
}

TEST_F(MainScreenTest, ANewVersionIsAnnouncedOnce) {
    StartFromSave([] { User().versionRecorder = "1.6.8"; });
    EXPECT_THAT(ui->Text("UI/Dialog/GongGaoDialog/Panel/Scroll/Viewport/Content/Notice"),
                HasSubstr("1.6.9(2022/7/6)"));
    Shot("announcement");
    // The test itself never taps the dialog closed, so having been shown once must be enough.
    Restart();
    EXPECT_FALSE(ui->IsShown("UI/Dialog/GongGaoDialog"));
}

} // namespace
