#include "platform/ui/Stage.h"
#include "support/ui/GameScreenTest.h"

namespace {

using Define::QualityType;

const std::string Panel = "UI/Dialog/SettingDialog/Panel/";
const std::string Layout = "UI/Dialog/ResolutionDialog/Panel/";

class SettingTest : public GameScreenTest {
protected:
    SettingTest() { StartFromSave(); }

    void Open() { ui->Tap("UI/Layout/TopBar/Setting"); }

    void FillInTheForm() {
        ui->Choose(Panel + "Content/ShowHurt/Game/Dropdown", 2);
        ui->Type(Panel + "Content/ShowHurt/Game/InputField", "350");
        ui->Type(Panel + "Content/ShowHurt/HurtItem/InputField", "5");
        ui->Tap(Panel + "Content/Pick/PickList/ShenQi");
    }
};

TEST_F(SettingTest, SwitchesAndVolumesCountAtOnceAndTheFormOnlyWhenConfirmed) {
    Open();
    Shot("settings");
    ui->Tap(Panel + "Content/Display/AutoNextBoss/Toggle");
    EXPECT_TRUE(ui->IsShown("UI/Layout/Boss/Background"));
    ui->Tap(Panel + "Content/Display/ShowBackground/Toggle");
    EXPECT_FALSE(ui->IsShown("UI/Layout/Boss/Background"));
    ui->Slide(Panel + "Content/Music/MusicSlider", 0.25);
    ui->Slide(Panel + "Content/Music/EffectSlider", 0);
    EXPECT_NEAR(ui->Host().Played().musicVolume, 0.25, 0.01);
    FillInTheForm();
    ui->Tap(Panel + "Top/Close");

    EXPECT_TRUE(User().isAutoNextBoss);
    EXPECT_NEAR(User().soundMusicVolume, 0.25, 0.01);
    EXPECT_EQ(User().soundEffectVolume, 0);
    EXPECT_EQ(User().settingHidenHurtNum, 0);
    EXPECT_TRUE(User().settingQuality[QualityType::ShiShi]);

    OpenMenuEntry("Setting");
    FillInTheForm();
    ui->Tap(Panel + "Bottom/Close");
    Restart();

    EXPECT_EQ(User().settingHidenHurtUnit, Define::ChinaNumberUnit::Yi);
    EXPECT_EQ(User().MaxFloatHurtGrid, 5);
    EXPECT_FALSE(User().settingQuality[QualityType::ShiShi]);
    Open();
    EXPECT_EQ(ui->Text(Panel + "Content/ShowHurt/Game/Dropdown"), "亿");
    EXPECT_EQ(ui->Text(Panel + "Content/ShowHurt/Game/InputField"), "350");
    EXPECT_TRUE(FindInScene<Toggle>(Panel + "Content/Display/AutoNextBoss/Toggle").IsOn());
}

TEST_F(SettingTest, TheNumberFieldsTakeOnlyDigitsThatFit) {
    Open();
    const std::string threshold = Panel + "Content/ShowHurt/Game/InputField";
    ui->Type(threshold, "-1.5e3");
    EXPECT_EQ(ui->Text(threshold).find_first_not_of("0123456789"), std::string::npos);
    ui->Type(threshold, "99999999999999");
    ui->Tap(Panel + "Bottom/Close");
    EXPECT_EQ(User().settingHidenHurtNum, 999'999'999);
}

TEST_F(SettingTest, TheLayoutIsPreviewedAndStoredOnlyWhenConfirmed) {
    const auto slide = [this] {
        ui->Slide(Layout + "Content/TopPos/Slider", 1);
        ui->Slide(Layout + "Content/DownPos/Slider", 0.5);
        ui->Slide(Layout + "Content/DialogScale/Slider", 1);
    };
    OpenMenuEntry("Resolution");
    EXPECT_EQ(ui->Text(Layout + "Content/DialogScale/Slider/ScaleText"), "90%");
    slide();
    Shot("layout");
    EXPECT_EQ(ui->Text(Layout + "Content/DialogScale/Slider/ScaleText"), "100%");
    EXPECT_NEAR(FindInScene("UI/Layout").CanvasRect().y, 150, 2);
    EXPECT_NEAR(FindInScene("UI/Layout").Height(), 1334 - 225, 2);
    ui->Tap(Layout + "Top/Close");
    EXPECT_EQ(User().upScreenPos, 0.25f);

    Open();
    ui->Tap(Panel + "Content/JumpBtn/Display");
    slide();
    ui->Tap(Layout + "Bottom/Confirm");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"配置已保存"});
    Restart();
    EXPECT_NEAR(FindInScene("UI/Layout").Height(), 1334 - 225, 2);
    Open();
    Shot("settings-full-size");
    EXPECT_NEAR(FindInScene(Panel + "Top").Parent().GetNumber("scale"), 1, 0.01);
}

} // namespace
