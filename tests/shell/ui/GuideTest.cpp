/*
 * Follows the tutorial's guide from the first attack to the first item worn. The fixture brings a
 * new player to the first step, and ExpectStep then checks each step before the test performs it,
 * since doing what a step asks brings up the next.
 */
#include "heroes/HeroModel.h"
#include "platform/ui/Stage.h"
#include "shell/ui/MainScene.h"
#include "support/ui/GameScreenTest.h"

namespace {

const std::string Mask = "UI/Guide/Mask";
const std::string Battle = "UI/Layout/Boss/ClickArea";
const std::string BagTab = "UI/Layout/BottomMenu/ShowBagTab";

class GuideTest : public GameScreenTest {
protected:
    GuideTest() {
        Boot();
        Verify();
        CreateCharacter("小满");
    }

    // A step is right when its panel is shown, the centre of the mask lies within 1 of the
    // control's centre on both axes, and taps on two controls elsewhere are refused.
    void ExpectStep(const std::string& step, const std::string& control) {
        SCOPED_TRACE(step);
        ui->Wait(0.6);
        Shot("guide-" + step);
        EXPECT_TRUE(ui->IsShown(Mask + "/Steps/" + step));
        const Point center = FindInScene(control).CanvasRect().Center();
        EXPECT_NEAR(FindInScene(Mask).GetNumber("centerX"), center.x, 1);
        EXPECT_NEAR(FindInScene(Mask).GetNumber("centerY"), center.y, 1);
        for (const char* elsewhere : {"UI/Layout/TopBar/Setting", "UI/Layout/BottomMenu/ShowShopTab"})
            EXPECT_THROW(ui->Tap(elsewhere), std::runtime_error) << elsewhere;
    }
};

TEST_F(GuideTest, LeadsFromTheFirstHitToTheFirstItem) {
    const std::string upgrade =
        "UI/Layout/TabContent/FightTab/HeroList/Viewport/Content/Cell_0/Upgrade/Button";
    const std::string item = "UI/Layout/TabContent/BagTab/Controller/Viewport/Content/Cell_0";
    const std::string equip = "UI/Dialog/ItemInfoDialog/Panel/Main/Bottom/Equip";

    ExpectStep("Attack", Battle);
    EXPECT_THROW(ui->Tap(BagTab), std::runtime_error);
    ui->Hold(Battle, 10);

    ExpectStep("Upgrade", upgrade);
    // The same step is checked again after the insets and the window change, so the mask has to
    // move along with its button.
    MainScene::SetInsets(0.5f, 0.3f);
    ui->Host().Resize(540, 1200);
    ExpectStep("Upgrade", upgrade);
    ui->Tap(upgrade);

    ExpectStep("SwitchBag", BagTab);
    EXPECT_THROW(ui->Tap(upgrade), std::runtime_error);
    ui->Host().Resize(750, 1334);
    // Lets the new window size take effect, without passing any time, before the tap.
    ui->Wait(0);
    ui->Tap(BagTab);

    ExpectStep("ChooseEquip", item);
    ui->Tap(item);
    ExpectStep("ClickEquip", equip);
    ui->Tap(equip);

    EXPECT_FALSE(ui->IsShown("UI/Guide"));
    EXPECT_EQ(Global::heroModel->GetLead().equipments.size(), 1);
    OpenTab("Shop");
}

TEST_F(GuideTest, StepsAsideForADialogAndDoesNotReturnAfterARestart) {
    // This finishes the Attack step, so the guide stands at Upgrade when the pause begins.
    ui->Hold(Battle, 10);
    ui->Pause();
    ui->Wait(120);
    ui->Resume();
    // The tap would throw if the mask still covered the dialog.
    ui->Tap("UI/Dialog/OfflineRewardDialog/Panel/Bottom/Button");
    EXPECT_TRUE(ui->IsShown(Mask + "/Steps/Upgrade"));

    // The guide was left unfinished at Upgrade, and must still be gone after the restart.
    Restart();
    EXPECT_FALSE(ui->IsShown("UI/Guide"));
}

} // namespace
