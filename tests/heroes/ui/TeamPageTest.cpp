/*
 * Exercises the team page: buying levels, the rising text, sorting and scrolling, the summary and
 * the batch conversion. Several tests change the model directly, behind the page, and then wait or
 * switch tabs to see whether the page catches up. The level step is one shared setting, so the
 * buttons on the page and in the functions dialog must agree. Rows are addressed by position and
 * heroes by id, and a test that sorts or removes heroes has to keep the two apart.
 */
#include "heroes/ui/HeroScreenTest.h"

namespace {

using enum Define::SkillID;

class TeamPageTest : public HeroScreenTest {
protected:
    const std::string step = Team + "TopButton/LevelNum";
    const std::string levelUp = Row(0) + "/Upgrade/Button";
    const std::string price = Row(0) + "/Upgrade/Text";
};

TEST_F(TeamPageTest, GoldBuysLevelsByTheChosenStep) {
    // Exactly the price of the first level. The purchase leaves nothing, so the button must be
    // disabled afterwards.
    StartFromSave([] { User().money2 = 501; });
    Shot("team-new");
    EXPECT_EQ(ui->Text(price), "1级\n501金币");
    ui->Tap(levelUp);
    EXPECT_EQ(CardText(Row(0), "Level/Text"), "2");
    // The gain of 51 in the rising text comes on top of the lead's first 50.
    EXPECT_EQ(CardText(Row(0), "Attack/Text"), "101");
    EXPECT_EQ(ui->Text("UI/FloatArea/UpgradeText"), "+51基础攻击力");
    EXPECT_FALSE(ui->IsEnabled(levelUp));
    Shot("team-level-up");

    // The cycle starts at X1. After MAX one more tap returns to X1, which the rest of the test
    // relies on.
    for (const char* label : {"X10", "X100", "X1000", "MAX"}) {
        ui->Tap(step);
        EXPECT_EQ(ui->Text(step), label);
    }
    EXPECT_EQ(ui->Text(price), "不能升级");
    ui->Tap(step);

    User().money2 = 1'000'000;
    // The gold was set without telling the page, so it gets time to enable the button before it is
    // held.
    ui->Wait(1.1);
    // Holding repeats the purchase: from level 2 the lead must pass level 7, at least six levels
    // in one press.
    ui->Hold(levelUp, 1);
    EXPECT_GT(Party().GetLead().level, 7);
    ui->Wait(3.1);
    EXPECT_FALSE(ui->IsShown("UI/FloatArea/UpgradeText"));
}

TEST_F(TeamPageTest, ARisingTextEndsWithItsPageOrUnderADialog) {
    const std::string rising = "UI/FloatArea/UpgradeText";
    StartFromSave([] { MakeLateGame(); });
    ui->Tap(levelUp);
    ASSERT_TRUE(ui->IsShown(rising));
    OpenTab("Bag");
    EXPECT_FALSE(ui->IsShown(rising));
    OpenTab("Fight");
    EXPECT_FALSE(ui->IsShown(rising)) << "it went with the page, and does not come back with it";

    // Two quick taps put a second text on the way while the first is still rising. The dialog must
    // end both, and closing it must not bring them back.
    ui->Tap(levelUp);
    ui->Tap(levelUp);
    ui->Wait(0.5);
    Shot("team-rising");
    ui->Tap(Team + "TopButton/TeamInfo/Button");
    EXPECT_FALSE(ui->IsShown(rising));
    Shot("team-rising-dialog");
    ui->Tap("UI/Dialog/TeamInfoDialog/Panel/Top/Close");
    EXPECT_FALSE(ui->IsShown(rising));
}

TEST_F(TeamPageTest, TheLeadsGrowthAndANewPlaceShowByThemselves) {
    StartFromSave([] { AddHero(); });
    // Progress is changed in the model alone; the page has to show the new number of places
    // without a tap.
    Global::bossModel->processBossID = 2;
    ui->Wait(5.3);
    EXPECT_EQ(ui->Text(Team + "TopButton/Number/MaxNum"), "4");
    Shot("team-growth");
    // The lead has grown from 50 to 51 with no purchase, and the notice belongs to its card, not
    // to the companion's.
    EXPECT_EQ(CardText(Row(0), "Attack/Text"), "51");
    EXPECT_EQ(ui->Text(Row(0) + "/HeroBase/Content/Avatar/UpgradeText"), "          +1基础攻击力");
    EXPECT_FALSE(ui->IsShown(Row(1) + "/HeroBase/Content/Avatar/UpgradeText"));
}

TEST_F(TeamPageTest, ASortedAndScrolledRowLevelsItsOwnHero) {
    StartFromSave([] {
        MakeLateGame({.heroes = 30});
        User().isShowHeroOrder = true;
        for (Hero& hero : Party().heroList)
            hero.order = hero.id;
    });
    Shot("team-late");
    EXPECT_EQ(ui->Text(Team + "TopButton/Number/CurNum") + "/" + ui->Text(Team + "TopButton/Number/MaxNum"),
              "30/36");
    ui->Tap(Team + "TopButton/Order/Button");
    Shot("team-sort");
    ui->Tap(Team + "SortPanel/Order");
    EXPECT_FALSE(ui->IsShown(Team + "SortPanel"));

    ui->Slide(Team + "HeroList", 1);
    // The reference follows the live hero, so its level is copied before the tap. After sorting,
    // hero 2 stands in the last of the 30 rows, index 29; a button still bound to the old order
    // would raise someone else.
    const Hero& last = *Party().GetHero(2);
    const int64_t level = last.level;
    EXPECT_EQ(CardText(Row(29), "Name"), last.name + "(2)");
    ui->Tap(Row(29) + "/Upgrade/Button");
    EXPECT_EQ(last.level, level + 1);
    EXPECT_FALSE(ui->IsShown(Row(0))) << "only the rows in view are built";
    Shot("team-end");
}

TEST_F(TeamPageTest, BothStepButtonsShowTheStepInUse) {
    StartFromSave([] { User().upgradeBtnType = Define::UpgradeBtnType::Thousand; });
    ui->Tap(Team + "TopButton/Gongneng");
    Shot("functions");
    // The dialog's button has a shorter cycle than the one on the page: from Thousand it goes to
    // X1, and X100 is followed by MAX. The page's button must show the same label after each tap.
    for (const char* label : {"X1", "X10", "X100", "MAX"}) {
        ui->Tap("UI/Dialog/GongnengDialog/Panel/Content/LevelNum");
        EXPECT_EQ(ui->Text("UI/Dialog/GongnengDialog/Panel/Content/LevelNum"), label);
        EXPECT_EQ(ui->Text(step), label);
    }
}

TEST_F(TeamPageTest, TheSummaryShowsTheBonusesBesideTheirLimits) {
    StartFromSave([] {
        AddHero({Skill(TieJiang, 45), Skill(GoldSeacher, 2), Skill(TreasureSeacher, 3),
                 Skill(GroupCritHurtUP, 3)});
    });
    const auto value = [&](const std::string& section, int row) {
        return ui->Text("UI/Dialog/TeamInfoDialog/Panel/" + section + "Content/GroupPropItem#" +
                        std::to_string(row) + "/Value");
    };
    ui->Tap(Team + "TopButton/TeamInfo/Button");
    Shot("team-info");
    EXPECT_EQ(value("Leader", 3), "0.00%");
    EXPECT_EQ(value("Group", 3), "0.60%");
    EXPECT_EQ(value("Resource", 0), "1.5秒/10秒");
    EXPECT_EQ(value("Resource", 1), "40%/6000%");
    // The total is shown as it is, even when it is above the limit beside it.
    EXPECT_EQ(value("Resource", 3), "22/20");

    ui->Tap("UI/Dialog/TeamInfoDialog/Panel/Top/Close");
    // At round 30 the limit of the first row grows from 10 to 100 seconds, and the second row
    // shows no limit any more. The dialog is closed before the change and opened anew to read the
    // values.
    User().round = 30;
    ui->Tap(Team + "TopButton/TeamInfo/Button");
    EXPECT_EQ(value("Resource", 0), "1.5秒/100秒");
    EXPECT_EQ(value("Resource", 1), "40%");
}

TEST_F(TeamPageTest, ABatchConversionIsPaidOnlyIfItsHeroesAreStillThere) {
    constexpr auto Stone = Define::ResourceType::JiNengZhuanHuanShi;
    StartFromSave([] {
        AddHero({Skill(AddSpeed)});
        AddHero({Skill(AddSpeed)});
        Bag().AddResource(Stone, 5);
    });
    const std::string batch = "UI/Dialog/PiLiangJiNengDialog/Panel/";
    ui->Tap(Team + "TopButton/Gongneng");
    ui->Tap("UI/Dialog/GongnengDialog/Panel/Content/PiLiangZhuanHuan");
    ui->Tap(batch + "Content/From/List/Content/ChangeSkillItem#0/Toggle");
    EXPECT_EQ(ui->Text(batch + "Content/Info/Text"), "请选择技能");
    ui->Tap(batch + "Content/To/List/Content/ChangeSkillItem#2/Toggle");
    EXPECT_EQ(ui->Text(batch + "Content/Info/Text"), "需要花费2个转换石");
    Shot("batch");

    ui->Tap(batch + "Bottom/Confirm");
    EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Content/Text"),
              "确认要花费2个转换石,将所有的[灵巧]转换为[致命一击]吗?");
    // Removes one of the two heroes between the question and the answer. The price is worked out
    // again on confirming: one hero is converted for one stone, so 4 of 5 remain, although the
    // question said 2.
    Party().RemoveHero(2);
    Confirm();
    EXPECT_EQ(Bag().Amount(Stone), 4);
    EXPECT_TRUE(Party().GetHero(3)->GetSkill(FatalSkill));
    EXPECT_FALSE(ui->IsShown(batch + "Content"));
}

TEST_F(TeamPageTest, TheHiddenListMayGrowAfterHeroesHaveLeft) {
    StartFromSave([] { MakeLateGame({.heroes = 8, .bagItems = 0}); });
    OpenTab("Bag");
    // Shrinks the list while its page is hidden, then makes the screen taller so that more rows
    // fit. Rows built for the removed heroes must neither be read during the resize nor appear
    // when the page returns.
    while (Party().heroList.size() > 2)
        Party().RemoveHero(Party().heroList.back().id);
    ui->Host().Resize(750, 2400);
    ui->Wait(0);

    OpenTab("Fight");
    EXPECT_EQ(CardText(Row(1), "Name"), Party().heroList[1].name);
    EXPECT_FALSE(ui->IsShown(Row(2)));
}

} // namespace
