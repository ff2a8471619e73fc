/*
 * Drives the hero dialog through its on-screen controls and checks both the dialog and the cards
 * of the team list behind it. The tests of a hired hero begin in OpenCompanion, which puts the
 * lead in row 0 and the companion in row 1 and then taps row 1. Several checks read the attack on
 * the lead's card, because the companion's group skill acts on the whole team: at 2% a level, the
 * lead's 50 becomes 54 at level 4 and 55 at level 5.
 */
#include "heroes/ui/HeroInfoDialog.h"

#include "heroes/ui/HeroScreenTest.h"
#include "widgets/DialogView.h"

namespace {

using Define::HeroQualify;
using Define::ResourceType;
using enum Define::SkillID;
using testing::Contains;

class HeroInfoDialogTest : public HeroScreenTest {
protected:
    /// Starts with one hired hero of two skills, and opens its dialog.
    void OpenCompanion(HeroQualify quality, const std::function<void(Hero&)>& prepare = {}) {
        StartFromSave([&] {
            Hero& hero = AddHero({Skill(GroupHurtUP, 4, 5), Skill(AddSpeed)}, quality);
            hero.upgrade(9999);
            // Runs after the upgrade, so what a test sets here is not changed by it, and before
            // the tap, so the dialog opens on the finished state.
            if (prepare)
                prepare(hero);
        });
        ui->Tap(Row(1));
    }

    // Finds the companion by its position, behind the lead at index 0, and returns the live hero.
    // Copy the result if a test needs a detached one.
    static Hero& Companion() { return Party().heroList.at(1); }
    static std::string SkillRow(int index) {
        return HeroDialog + "Content/Skill/Scroll/Viewport/Content/SkillItem#" + std::to_string(index) + "/";
    }

    const std::string fire = HeroDialog + "Content/Bottom/Fire";
    const std::string promote = HeroDialog + "Content/Head/Info/Qualify/Upgrade";
    const std::string renumber = HeroDialog + "Content/Head/Info/Order/ChangeOrder";
    const std::string rename = HeroDialog + "Top/Name/Frame";
};

TEST_F(HeroInfoDialogTest, TheLeadCanOnlyRaiseItsSkills) {
    StartFromSave([] {
        MakeLateGame();
        User().isShowHeroBaseProp = true;
    });
    ui->Tap(Row(0));
    Shot("hero-lead");
    // The companion's controls for firing, promoting, renumbering and operating on a skill must be
    // absent for the lead, while the rename frame is merely disabled.
    for (const std::string& control : {fire, promote, renumber, SkillRow(1) + "Operation/Oprate"})
        EXPECT_FALSE(ui->IsShown(control)) << control;
    EXPECT_FALSE(ui->IsEnabled(rename));
    ui->Tap(SkillRow(1) + "Operation/Button");
    EXPECT_EQ(ui->Text(SkillRow(1) + "Info/Top/Level"), "(2/21)");
    ui->Tap(HeroDialog + "Content/Props/SkillPoint/Notice");
    Shot("hero-skill-points");
    // Answers the notice about skill points, so that the Close button of the hero dialog can be
    // tapped next.
    Confirm();

    ui->Tap(HeroDialog + "Top/Close");
    // Opened by a direct call and not by a tap, so the test waits once itself before it takes the
    // screenshot.
    DialogView::OpenHeroInfoDialog(*Party().GetHero(2), Define::HeroInfoEntryType::FightView);
    ui->Wait(0);
    Shot("hero-late");
}

TEST_F(HeroInfoDialogTest, ARaisedSkillShowsAtOnceAndOnTheOtherRowsAfterClosing) {
    OpenCompanion(HeroQualify::Normal, [](Hero& hero) {
        // The base value is the part in parentheses: 30 here gives "230%(30%)", the total first
        // and the base behind it.
        hero.baseProp[Define::PropType::CritHurt] = 30;
        User().isShowHeroBaseProp = true;
    });
    EXPECT_EQ(ui->Text(HeroDialog + "Content/Props/CritHurt/Text"), "230%(30%)");
    // The skill starts at level 4 with a limit of 5. One tap brings it to 5, so the description
    // reads 5 x 2% = 10%, and the raise button goes because the limit is reached. The other skill
    // keeps its button.
    ui->Tap(SkillRow(0) + "Operation/Button");
    EXPECT_EQ(ui->Text(SkillRow(0) + "Info/Desc"), "提升全体伤害10%(每级2%)");
    EXPECT_EQ(ui->Text(HeroDialog + "Content/Props/SkillPoint/Text"), "199");
    EXPECT_FALSE(ui->IsShown(SkillRow(0) + "Operation/Button"));
    EXPECT_TRUE(ui->IsShown(SkillRow(1) + "Operation/Button"));
    ui->Tap(HeroDialog + "Top/Close");
    // Read after closing, on the lead's card and not the companion's: 50 raised by 10% is 55.
    EXPECT_EQ(CardText(Row(0), "Attack/Text"), "55");
}

TEST_F(HeroInfoDialogTest, APromotionChecksItsDiamondsWhenItIsConfirmed) {
    OpenCompanion(HeroQualify::Normal, [](Hero&) { User().addDiamond(10'000); });
    Shot("hero-normal");
    ui->Tap(promote);
    EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Content/Text"),
              "升级到专家阶级需要花费1万钻石,是否确定?");
    // Takes one diamond away while the question is open, leaving 9,999 against a price of 10,000.
    // The toast proves that the balance is checked again on confirming and not just when the
    // question is asked.
    User().addDiamond(-1);
    Confirm();
    EXPECT_THAT(ui->TakeToasts(), Contains("对不起,钻石不足"));

    // Restores the exact price. The second attempt succeeds and leaves 0, which also shows that
    // the refused attempt cost nothing.
    User().addDiamond(1);
    ui->Tap(promote);
    Confirm();
    EXPECT_EQ(ui->Text(HeroDialog + "Content/Head/Info/Qualify/Text"), "专家");
    EXPECT_EQ(User().diamond2.Get(), 0);
}

TEST_F(HeroInfoDialogTest, AHeroIsRenamedNumberedAndFired) {
    OpenCompanion(HeroQualify::Elite, [](Hero&) {
        Bag().AddResource(ResourceType::GaiMingKa, 1);
        User().isShowHeroOrder = true;
    });
    // The markup belongs to the name, so the dialog and the card must both return it unchanged,
    // tags included.
    const std::string name = "<color=red>王</color>";
    ui->Tap(rename);
    ui->Type("UI/Dialog/ChangeNameDialog/Panel/Content/InputField", name);
    Shot("rename");
    ui->Tap("UI/Dialog/ChangeNameDialog/Panel/Bottom/Confirm");
    // One dialog is left, the hero's own: a successful rename closes the name dialog and nothing
    // else.
    EXPECT_EQ(DialogView::dialogContailner().Children().size(), 1u);
    EXPECT_EQ(ui->Text(HeroDialog + "Top/Name/Text"), name);

    ui->Tap(renumber);
    ui->Type("UI/Dialog/ChangeOrderDialog/Panel/Content/InputField", "7");
    ui->Tap("UI/Dialog/ChangeOrderDialog/Panel/Content/Submit");
    EXPECT_EQ(ui->Text(HeroDialog + "Content/Head/Info/Order/Text"), "7");
    ui->Tap(HeroDialog + "Top/Close");
    // The card appends the number in parentheses, which relies on isShowHeroOrder being set at the
    // start.
    EXPECT_EQ(CardText(Row(1), "Name"), name + "(7)");

    ui->Tap(Row(1));
    ui->Tap(fire);
    Confirm();
    // Firing closes the question and the hero dialog together, since the hero it showed is gone.
    // The lead's attack falls back to 50 without the group skill.
    EXPECT_TRUE(DialogView::dialogContailner().Children().empty());
    EXPECT_FALSE(ui->IsShown(Row(1)));
    EXPECT_EQ(CardText(Row(0), "Attack/Text"), "50");
}

TEST_F(HeroInfoDialogTest, ALeadersSkillIsRaisedConvertedAndMoved) {
    OpenCompanion(HeroQualify::Leader, [](Hero&) {
        Bag().AddResource(ResourceType::JiNengShangXianShi, 3);
        Bag().AddResource(ResourceType::JiNengZhuanHuanShi, 3);
    });
    const std::string operate = "UI/Dialog/SkillOperateDialog/Panel/";
    ui->Tap(SkillRow(0) + "Operation/Oprate");
    // Raises the limit from 5 to 6 and leaves the level at 4. The conversion that follows keeps
    // both numbers, hence "4/6" under the new skill name, and uses one of the three conversion
    // stones.
    ui->Tap(operate + "Content/UP/Right/Button");
    ui->Tap(operate + "Content/SkillList/Viewport/Content/ChangeSkillItem#0/Toggle");
    Shot("skill-operate");
    ui->Tap(operate + "Content/ChangeSkillBtn");
    EXPECT_EQ(ui->Text(operate + "Content/UP/Left/SkillInfo/Text"), "武器专家\n4/6\n最大上限30");
    EXPECT_EQ(ui->Text(operate + "Content/ChangeSkillBtn/Num"), "技能转换石: 2");
    ui->Tap(operate + "Top/Close");
    EXPECT_EQ(ui->Text(SkillRow(0) + "Info/Top/Name"), "武器专家");

    const std::string order = "UI/Dialog/ChangeSkillOrderDialog/Panel/Content/";
    ui->Tap(SkillRow(0) + "Image");
    Shot("skill-order");
    // The first entry is not a number, and the dialog has to stay open after it for the second to
    // be typed. It must not log an error either, because an unclaimed one fails the test. The 5 is
    // accepted and moves the skill behind the other one.
    for (const char* typed : {"x1", "5"}) {
        ui->Type(order + "InputField", typed);
        ui->Tap(order + "Submit");
    }
    EXPECT_EQ(ui->Text(SkillRow(1) + "Info/Top/Name"), "武器专家");
    // The model's list is reordered as well, not just the rows on the screen.
    EXPECT_EQ(Companion().heroSkills[1].order, 5);
}

TEST_F(HeroInfoDialogTest, TakingOffAnEpicItemTakesItsBonusFromTheTeam) {
    OpenCompanion(HeroQualify::Normal, [](Hero& hero) {
        Equipment& weapon = Wear(hero, Define::EquipmentType::Weapon, 1);
        weapon.qualityLevel = Define::QualityType::ShiShi;
        // The item adds 10 levels of the group skill, 20%, to the companion's own 8%: 50 x 1.28 =
        // 64. Without the item, 50 x 1.08 = 54 remains.
        weapon.skills = {Skill(GroupHurtUP, 10)};
    });
    EXPECT_EQ(CardText(Row(0), "Attack/Text"), "64");
    ui->Tap(HeroDialog + "Content/Equips/Slot_1/EquipmentItem/Image");
    // For an item that is being worn, this button takes it off.
    ui->Tap("UI/Dialog/ItemInfoDialog/Panel/Main/Bottom/Equip");
    ui->Tap(HeroDialog + "Top/Close");
    EXPECT_EQ(CardText(Row(0), "Attack/Text"), "54");
}

TEST_F(HeroInfoDialogTest, APreviewIsNeverEditableEvenWithTheIdOfAHiredHero) {
    OpenCompanion(HeroQualify::Leader);
    // Closed first, so that the count of one dialog at the end covers the preview alone.
    ui->Tap(HeroDialog + "Top/Close");
    // A copy that keeps the id of the hired hero. The changed name exists in the copy alone, so
    // seeing it proves that the dialog shows the hero it was given and does not look one up by id.
    Hero mailed = Companion();
    mailed.name = "信使";
    // A Normal hero can be promoted, so a missing promote button is due to the preview and not to
    // the grade.
    mailed.qualify = HeroQualify::Normal;
    DialogView::OpenHeroInfoDialog(mailed, Define::HeroInfoEntryType::MailView);
    ui->Wait(0);

    EXPECT_EQ(ui->Text(HeroDialog + "Top/Name/Text"), "信使");
    for (const std::string& control :
         {fire, promote, renumber, SkillRow(0) + "Operation/Button", SkillRow(0) + "Operation/Oprate"})
        EXPECT_FALSE(ui->IsShown(control)) << control;
    // Neither tap may open a dialog for renaming or reordering; the count below would then be 2.
    ui->Tap(rename);
    ui->Tap(SkillRow(0) + "Image");
    EXPECT_EQ(DialogView::dialogContailner().Children().size(), 1u);
}

} // namespace
