/*
 * Plays the recruit page against the live list of waiting heroes: hiring, the timed and the paid
 * refresh, and the filters. Cell N on the page is compared with entry N of that list, so a test
 * that needs a hero after it has left the list must copy its data first. Time is moved either by
 * setting the game's clock or by waiting in the interface.
 */
#include "heroes/ui/HeroScreenTest.h"

#include "core/Format.h"
#include "core/TimeManager.h"

namespace {

using testing::Contains;

constexpr auto Ticket = Define::ResourceType::ShuaXinQuan;

class RecruitPageTest : public HeroScreenTest {
protected:
    static std::vector<Hero>& Waiting() { return Global::recruitModel->waitRecruitHeros; }
    std::string Recruit(int index) const {
        return page + "RecruitList/Viewport/Content/Cell_" + std::to_string(index);
    }

    // Must stay above refresh, which is built from it; members are initialised in the order of
    // their declaration.
    const std::string page = "UI/Layout/TabContent/RecruitTab/";
    const std::string refresh = page + "Top/Reflush/ReflushBtn";
    const std::string filter = "UI/Dialog/RecruitFilterDialog/";
};

TEST_F(RecruitPageTest, ANewPlayerLooksAtARecruitAndHiresIt) {
    StartFromSave();
    OpenTab("Recruit");
    Shot("recruit-new");
    EXPECT_EQ(ui->Text(page + "Bottom/ColdDown/Text"), "01:00:00");
    EXPECT_FALSE(ui->IsShown(page + "Top/Reflush/Dropdown"));
    ui->Tap(Recruit(0) + "/Recruit");
    EXPECT_THAT(ui->TakeToasts(), Contains("金币不足"));

    // A copy, because hiring removes this hero from the list and entry 0 is then the next one.
    const std::string name = Waiting().at(0).name;
    ui->Tap(Recruit(0));
    Shot("hero-recruit");
    EXPECT_EQ(ui->Text(HeroDialog + "Top/Name/Text"), name);
    ui->Tap(HeroDialog + "Top/Close");

    User().money2 = 1'000'000;
    ui->Tap(Recruit(0) + "/Recruit");
    Shot("recruit-hired");
    EXPECT_EQ(ui->Text(page + "Bottom/Number/CurNum"), "2");
    EXPECT_EQ(CardText(Recruit(0), "Name"), Waiting().at(0).name);
    EXPECT_EQ(ui->Text(Recruit(0) + "/Recruit"),
              "费用:" + Util::ToChinaNumber(Util::QueryHeroCost(Waiting()[0])));
    OpenTab("Fight");
    EXPECT_EQ(CardText(Row(1), "Name"), name);

    // Two hours pass, more than the one-hour countdown shown at the start, so the page must hold a
    // full list of 6 when it is opened again.
    TimeManager::WebTime = TimeManager::WebTime + 7200;
    OpenTab("Recruit");
    EXPECT_EQ(Waiting().size(), 6u);
    EXPECT_EQ(CardText(Recruit(0), "Name"), Waiting()[0].name);
}

TEST_F(RecruitPageTest, APaidRefreshUsesTheChosenMultiplierAndCoolsDown) {
    StartFromSave([] {
        MakeLateGame();
        // Brings the tickets to exactly 110, whatever the late game already holds. At 10x that
        // pays for 11 refreshes. One refresh at 50x leaves 60, enough for one more, as the last
        // label says.
        Bag().AddResource(Ticket, 110 - Bag().Amount(Ticket));
        Global::recruitModel->recruitTimes = 10;
    });
    OpenTab("Recruit");
    EXPECT_EQ(ui->Text(page + "Top/Reflush/Dropdown"), "10");
    EXPECT_EQ(ui->Text(refresh), "10x刷新\n(11次)");
    ui->Choose(page + "Top/Reflush/Dropdown", 3);
    // Leaves the list at its far end, so reading cell 0 after the refresh also checks that the new
    // heroes are shown from the top.
    ui->Slide(page + "RecruitList", 1);
    ui->Tap(refresh);
    // A single refresh brings 6 heroes, so the 50x one brings 300.
    EXPECT_EQ(Waiting().size(), 300u);
    EXPECT_EQ(CardText(Recruit(0), "Name"), Waiting()[0].name);
    EXPECT_EQ(ui->Text(refresh), "冷却(1)");
    EXPECT_FALSE(ui->IsEnabled(refresh));

    ui->Wait(2.1);
    EXPECT_EQ(ui->Text(refresh), "50x刷新\n(1次)");
    EXPECT_TRUE(ui->IsEnabled(refresh));
    Shot("recruit-late");
}

TEST_F(RecruitPageTest, FiltersAreStoredAsTheyChangeAndApplyOnClosing) {
    StartFromSave();
    OpenTab("Recruit");
    ui->Tap(page + "Top/Filter");
    const std::string skills = filter + "Panel/Content/SkillFilter/List/Viewport/Content/";
    ui->Type(skills + "SkillFilterToggle#0/InputField", "30");
    // Neither this text nor the next number, which is above 2,147,483,647, fits a 32-bit integer.
    // Both fields fall back to "0" and log one error each. Take claims those errors, otherwise the
    // listener in main would fail the test.
    ui->Type(skills + "SkillFilterToggle#1/InputField", "abc");
    ui->Type(skills + "SkillFilterToggle#3/InputField", "99999999999");
    EXPECT_EQ(LogWatch::Take("转换失败:the text is not a whole number"), 1);
    EXPECT_EQ(LogWatch::Take("转换失败:the number is outside the range of a 32-bit integer"), 1);
    EXPECT_EQ(ui->Text(skills + "SkillFilterToggle#3/InputField"), "0");
    ui->Tap(skills + "SkillFilterToggle#2");
    ui->Tap(filter + "Panel/Content/NormalFilter/QualifyChoose/NormalToggle#0");
    Shot("filter");
    EXPECT_EQ(ui->Text(skills + "SkillFilterToggle#1/InputField"), "0");
    // Checked before the dialog is closed: the model changes with each edit, while the list of
    // recruits follows on closing.
    EXPECT_EQ(Global::recruitModel->recuritAvalibleSkillLevel.at(Define::SkillID::AddSpeed), 30);
    EXPECT_FALSE(Global::recruitModel->recuritAvalibleSkill.at(Define::SkillID::FatalSkill));

    ui->Tap(filter + "Panel/Top/ShuoMingBtn");
    Shot("filter-help");
    ui->Tap(filter + "ShuoMingDialog/Panel/Button");
    ui->Wait(0.4);
    ui->Tap(filter + "Panel/Top/Close");
    EXPECT_THAT(ui->TakeToasts(), Contains("过滤设置保存成功"));
    EXPECT_FALSE(ui->IsShown(Recruit(0)));
    EXPECT_TRUE(ui->IsShown(page + "Empty"));
    Shot("recruit-empty");
}

} // namespace
