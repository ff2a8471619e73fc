/*
 * Plays the economy screens the way a player would: a test starts from a prepared save, taps
 * widgets by their scene path, lets time pass with Wait, and then reads labels, toasts and the
 * player's diamonds. State that must exist when the game starts is set in the StartFromSave
 * callback, while later changes are written straight to User(). Restart carries the player's state
 * into a new run, which shows what outlives a video or an absence.
 */
#include "equipment/BagModel.h"
#include "platform/ui/Stage.h"
#include "support/LateGame.h"
#include "support/ui/GameScreenTest.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

using testing::HasSubstr;

// These prefixes end in a slash so that a widget name can be appended directly.
const std::string Video = "UI/Dialog/VideoPanel/";
const std::string Chest = "UI/Layout/LeftSideBar/Treasure/";
const std::string ChestDialog = "UI/Dialog/TreasureDialog/Panel/";

class EconomyScreensTest : public GameScreenTest {
protected:
    static Decimal Diamonds() { return User().diamond2.Get(); }

    // The call opens the shop tab as well as building the path, so make it at the point where the
    // shop should be showing.
    std::string OpenShopRow(int row) {
        return OpenTab("Shop") + "Viewport/Content/ShopItem#" + std::to_string(row) + "/";
    }
};

TEST_F(EconomyScreensTest, AVideoGoodIsUsableAgainHoweverItsVideoEnds) {
    StartFromSave([] { User().todayFreeVideoTimes2 = 0; });
    const std::string buy = OpenShopRow(0) + "Bottom/Button";

    ui->Tap(buy);
    ui->Wait(2);
    Shot("video");
    EXPECT_FALSE(ui->IsEnabled(Video + "Finish"));
    ui->Tap(Video + "Close");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"广告被关闭了，无法获取奖励"});
    EXPECT_EQ(Diamonds(), 0);
    // Closing the video early pays nothing and still locks the button; the second purchase below
    // relies on that lock ending within the 8 second wait.
    EXPECT_FALSE(ui->IsEnabled(buy));
    ui->Wait(8);

    ui->Tap(buy);
    ui->Wait(5.1);
    // Time alone does not pay, even once Finish can be tapped; the reward comes with the tap.
    EXPECT_EQ(Diamonds(), 0);
    ui->Tap(Video + "Finish");
    EXPECT_EQ(Diamonds(), 1000);

    Restart(20);
    ui->Tap("UI/Dialog/OfflineRewardDialog/Panel/Bottom/Button");
    ui->Tap(OpenShopRow(1) + "Bottom/Button");
    Shot("shop");
    // The cooldown runs on while the game is closed: 20 of its 60 seconds passed during the
    // restart, which leaves 40.
    EXPECT_EQ(ui->Text(buy + "/ColdDown/Text"), "00:00:40");
    EXPECT_FALSE(ui->IsEnabled(buy));
    ui->Wait(43);
    ui->Tap(buy);
    ui->Tap(Video + "Skip");
    EXPECT_EQ(Diamonds(), 2000);
}

TEST_F(EconomyScreensTest, QuittingDuringAVideoPaysNothingAndBlocksNothing) {
    // With no free uses left, this row plays a video instead of switching auto attack on at once.
    StartFromSave([] { User().freeAutoAttackTimes = 0; });
    ui->Tap(OpenShopRow(1) + "Bottom/Button");
    ui->Wait(1);
    ASSERT_TRUE(ui->IsShown(Video + "Skip"));
    Restart();
    // Neither the reward nor a locked button may outlive a restart in the middle of the video.
    EXPECT_FALSE(User().isAutoAttack);
    EXPECT_TRUE(ui->IsEnabled(OpenShopRow(1) + "Bottom/Button"));
    Shot("shop-fresh");
}

TEST_F(EconomyScreensTest, BuysThePacksThatAreChosen) {
    StartFromSave([] {
        User().addDiamond(10'000);
        User().isVIP = true;
    });
    User().round = 3;
    const std::string row = OpenShopRow(3);
    ui->Choose(row + "Bottom/Dropdown", 1);
    EXPECT_EQ(ui->Text(row + "Content"), "购买8万强化石\n花费1万钻石");
    ui->Tap(row + "Bottom/Button");
    // The first pack takes all 10,000 diamonds, so this second tap must be refused.
    ui->Tap(row + "Bottom/Button");
    EXPECT_EQ(ui->TakeToasts(), (Toasts{"购买成功,强化石增加8万", "钻石不足哦"}));
    ui->Choose(row + "Bottom/Dropdown", 3);
    Shot("shop-packs");
}

TEST_F(EconomyScreensTest, EveryLineOfADescriptionStartsAtItsEdge) {
    StartFromSave();
    ui->Tap(OpenShopRow(1) + "Bottom/Button");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"开启了自动攻击"});
    EXPECT_EQ(ui->Text(OpenShopRow(2) + "Content"), "观看广告\n获得2小时的双倍伤害\n最多叠加12小时");
    for (int row = 0; row < 6; ++row) {
        const std::string description = ui->Text(OpenShopRow(row) + "Content");
        // A blank line or a trailing newline gives an empty piece, which fails. The emptiness
        // check has to come first because front() and back() need a character.
        for (const auto line : std::views::split(description, '\n'))
            EXPECT_TRUE(!line.empty() && line.front() != ' ' && line.back() != ' ')
                << "row " << row << ": \"" << description << '"';
    }
    Shot("shop-descriptions");
}

TEST_F(EconomyScreensTest, TheTempleRaisesAndResetsBlessings) {
    StartFromSave([] {
        User().taiTanShiNum = "6";
        User().addDiamond(100'000);
    });
    const std::string panel = "UI/Dialog/ShenDianDialog/Panel/";
    const std::string last = panel + "Content/ShenDianItem#4/";
    ui->Tap("UI/Layout/RightSideBar/ShenDian");
    EXPECT_EQ(ui->Text(last + "Desc"), "暂未激活");

    // The six stones pay for exactly one level here, and with none left the first blessing loses
    // its upgrade button too.
    ui->Tap(last + "Upgrade");
    ui->Wait(0.3);
    EXPECT_EQ(ui->Text(last + "Name"), "时空保护(LV1/75)");
    EXPECT_EQ(ui->Text(panel + "Op/TaiTanShi"), "0");
    EXPECT_FALSE(ui->IsShown(panel + "Content/ShenDianItem#0/Upgrade"));

    ui->Tap(panel + "Op/Reset");
    EXPECT_THAT(ui->Text("UI/Dialog/ConfirmDialog/Panel/Content/Text"), HasSubstr("10万钻石"));
    Confirm();
    EXPECT_EQ(ui->Text(last + "Desc"), "暂未激活");
    // The description is read right after confirming, but the stone count only after a short wait.
    ui->Wait(0.2);
    EXPECT_EQ(ui->Text(panel + "Op/TaiTanShi"), "6");

    ui->Tap(panel + "Top/Close");
    MakeLateGame();
    User().taiTanShiNum = "100";
    ui->Tap("UI/Layout/RightSideBar/ShenDian");
    Shot("temple");
}

TEST_F(EconomyScreensTest, TheChestPaysDoubleEvenIfItsDialogHasGoneAndThenLocks) {
    StartFromSave();
    ui->Tap(Chest + "Cheast");
    // Keep the amount now, because the next chest writes its own roll to the same field.
    const int32_t rolled = User().treasureRandomReward;
    Shot("chest");
    ui->Tap(ChestDialog + "Bottom/VideoButton");
    EXPECT_FALSE(ui->IsEnabled(ChestDialog + "Bottom/Button"));
    ui->Tap(Video + "Close");
    EXPECT_TRUE(ui->IsEnabled(ChestDialog + "Bottom/Button"));

    ui->Tap(ChestDialog + "Bottom/VideoButton");
    // The dialog is destroyed while the video still runs, so the payment must not depend on the
    // dialog being there.
    FindInScene("UI/Dialog/TreasureDialog").Destroy();
    ui->Wait(1);
    ui->Tap(Video + "Skip");
    EXPECT_EQ(Diamonds(), 2 * rolled);

    ui->Wait(2);
    EXPECT_FALSE(ui->IsEnabled(Chest + "Cheast"));
    EXPECT_THAT(ui->Text(Chest + "ColdDown/Text"), testing::StartsWith("00:5"));
    // This wait outlasts the lock, so the chest can be opened a second time.
    ui->Wait(61);
    User().isVIP = true;
    ui->Tap(Chest + "Cheast");
    const int32_t second = User().treasureRandomReward;
    // A VIP is offered no video; the plain button pays the doubled amount by itself.
    EXPECT_FALSE(ui->IsShown(ChestDialog + "Bottom/VideoButton"));
    ui->Tap(ChestDialog + "Bottom/Button");
    EXPECT_EQ(Diamonds(), 2 * (rolled + second));
    EXPECT_FALSE(ui->IsShown("UI/Dialog/TreasureDialog"));
}

TEST_F(EconomyScreensTest, ANewDayShowsTheAbsenceAndThenTheSignIn) {
    const std::string days = "UI/Dialog/QianDaoDialog/Panel/Scroll/Viewport/Content/";
    StartFromSave();
    OpenMenuEntry("Qiandao");
    ui->Tap(days + "Day2/Button");
    ui->Tap(days + "Day1/Button");
    EXPECT_EQ(ui->TakeToasts(), (Toasts{"还不能领取这天的签到奖励哦", "成功领取今日奖励的1000钻石"}));
    EXPECT_FALSE(ui->IsEnabled(days + "Day1/Button"));

    Restart(GameTime::Day);
    const std::string offline = "UI/Dialog/OfflineRewardDialog/Panel/";
    Shot("offline");
    // A full day is 1440 minutes, but the absence is counted as no more than 600.
    EXPECT_THAT(ui->Text(offline + "Content/RewardDesc"),
                testing::StartsWith("离线时间: 600分钟\n获得金币: "));
    const auto& bag = Global::bagModel->equipmentList;
    // The bag must not be empty here, since ranges::max has no result for an empty range.
    const auto best = std::ranges::max(bag, {}, &Equipment::qualityLevel).qualityLevel;
    const std::string first = ui->Text(offline + "Content/Package/Viewport/Content/Cell_0/Name");
    // Several items can share the best quality, so the first cell may show the name of any one of
    // them.
    EXPECT_TRUE(std::ranges::any_of(bag, [&](const Equipment& item) {
        return item.qualityLevel == best && item.name == first;
    })) << first;
    ui->Tap(offline + "Bottom/Button");
    Shot("sign-in");
    // The sign-in dialog has to be up already, as nothing has opened it from the menu since the
    // restart.
    ui->Tap(days + "Day2/Button");
    EXPECT_EQ(Diamonds(), 3000);
}

TEST_F(EconomyScreensTest, TheSideBarOpensTheTitlesWhichLogTheOneTitle) {
    StartFromSave();
    Shot("title-button");
    ui->Tap("UI/Layout/RightSideBar/Title/Button");
    const std::string dialog = "UI/Dialog/TitleDialog/Panel/";
    EXPECT_EQ(ui->Text(dialog + "Top/Title"), "称号");
    EXPECT_EQ(LogWatch::Take("tile name:开发者"), 1);
    // The title shows up in the log only; the list itself gets no child.
    EXPECT_TRUE(FindInScene(dialog + "Content/TitleList/Viewport/Content").Children().empty());
    Shot("titles");
    ui->Tap(dialog + "Top/Close");
    EXPECT_FALSE(ui->IsShown("UI/Dialog/TitleDialog"));
}

} // namespace
