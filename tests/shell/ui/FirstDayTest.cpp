/*
 * Plays a new player's first day through the screen alone: creating the character, the tutorial,
 * the first boss, a setting, then a day away and the reward for it. The steps depend on each
 * other, as each starts from the screen the one before it left. Values noted before the restart
 * are compared with the game that loads after it.
 */
#include "battle/BossModel.h"
#include "heroes/HeroModel.h"
#include "platform/ui/Stage.h"
#include "support/ui/GameScreenTest.h"

#include <gmock/gmock.h>

namespace {

using FirstDayTest = GameScreenTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const std::string Battle = "UI/Layout/Boss/ClickArea";
const std::string LeadRow = "UI/Layout/TabContent/FightTab/HeroList/Viewport/Content/Cell_0/";
const std::string Settings = "UI/Dialog/SettingDialog/Panel/";
const std::string AutoNextBoss = Settings + "Content/Display/AutoNextBoss/Toggle";
const std::string Summary = "UI/Dialog/OfflineRewardDialog/Panel/";

// The models are only read: every change comes from the screen.
TEST_F(FirstDayTest, ANewPlayerPlaysQuitsAndIsPaidForTheNight) {
    // Looks the lead up at each call, since a reference kept across Restart could point into the
    // former game.
    const auto lead = []() -> const Hero& { return Global::heroModel->GetLead(); };
    const auto frontier = [] { return Global::bossModel->processBossID; };

    Boot();
    Verify();
    CreateCharacter("小满");
    EXPECT_EQ(ui->Text(LeadRow + "HeroBase/Content/Props/Name"), "小满");
    const auto firstBoss = frontier();

    // The tutorial: earn a level, and wear the first item.
    ui->Hold(Battle, 10);
    ui->Tap(LeadRow + "Upgrade/Button");
    EXPECT_EQ(ui->Text(LeadRow + "HeroBase/Content/Props/Level"), "2");
    ui->Tap(OpenTab("Bag") + "Controller/Viewport/Content/Cell_0");
    ui->Tap("UI/Dialog/ItemInfoDialog/Panel/Main/Bottom/Equip");

    OpenTab("Fight");
    // Fights and upgrades by turns until the first boss falls, for at most 18 rounds; the
    // assertion after the loop tells a win from running out of rounds.
    for (int bout = 0; bout < 18 && frontier() == firstBoss; ++bout) {
        ui->Hold(Battle, 10);
        ui->Hold(LeadRow + "Upgrade/Button", 1);
    }
    ASSERT_GT(frontier(), firstBoss);

    ui->Tap("UI/Layout/TopBar/Setting");
    ui->Tap(AutoNextBoss);
    ui->Tap(Settings + "Bottom/Close");

    const std::string uid = User().UID;
    const int64_t level = lead().level;
    const BigInt gold = User().money2;
    const auto reached = frontier();
    // A day is 1440 minutes, yet the summary below counts 600, the most that is paid.
    Restart(GameTime::Day);

    EXPECT_THAT(ui->Text(Summary + "Content/RewardDesc"),
                AllOf(StartsWith("离线时间: 600分钟\n获得金币: "), HasSubstr("[小满]离线期间")));
    EXPECT_EQ(User().UID, uid);
    EXPECT_EQ(lead().level, level);
    EXPECT_EQ(lead().equipments.size(), 1);
    EXPECT_GT(User().money2, gold);
    EXPECT_GE(frontier(), reached);

    // The sign-in dialog has to be closed as well before the top bar can be used.
    ui->Tap(Summary + "Bottom/Button");
    ui->Tap("UI/Dialog/QianDaoDialog/Panel/CloseBtn");
    ui->Tap("UI/Layout/TopBar/Setting");
    // The toggle is read from a settings dialog opened after the restart, so the choice must have
    // been saved.
    EXPECT_TRUE(FindInScene<Toggle>(AutoNextBoss).IsOn());
}

} // namespace
