#include "shell/ui/TakeName.h"
#include "heroes/HeroModel.h"
#include "platform/DeviceSettings.h"
#include "support/ui/GameScreenTest.h"
#include "widgets/DialogView.h"

namespace {

const std::string Panel = "UI/Dialog/TakeNameDialog/Panel/";
const std::string Avatar = Panel + "Content/AvatarChoose/Toggle_";
const std::string PrePage = Panel + "Content/DirecButton/PrePage";
const std::string NextPage = Panel + "Content/DirecButton/NextPage";

class TakeNameTest : public GameScreenTest {
protected:
    TakeNameTest() {
        Boot();
        Verify();
        ui->TakeToasts();
    }

    void FillInTheRest() {
        ui->Type(Panel + "Content/InputField", "小满");
        ui->Tap(Panel + "Content/Privacy/Read/Toggle");
    }

    static std::string Picture(int toggle) {
        return FindInScene(Avatar + std::to_string(toggle) + "/Background").GetText("sprite");
    }
};

TEST_F(TakeNameTest, AnUntouchedSexIsTheOneShownAndThePageAtConfirmingCounts) {
    Shot("creation-empty");
    EXPECT_TRUE(FindInScene<Toggle>(Panel + "Content/Sex/Male").IsOn());
    EXPECT_FALSE(ui->IsShown(PrePage));
    ui->Tap(Panel + "Bottom/Confirm");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"名字不能为空哦"});

    FillInTheRest();
    ui->Tap(Panel + "Content/Privacy/Read/Toggle/Link"); // leaves the tick alone
    ui->Tap(Avatar + "4");
    ui->Tap(NextPage);
    Shot("creation");
    ui->Tap(Panel + "Bottom/Confirm");

    ASSERT_TRUE(ui->IsShown("UI/Layout"));
    const Hero& lead = Global::heroModel->GetLead();
    EXPECT_EQ(lead.name, "小满");
    EXPECT_EQ(Machine::Current().settings.GetInt("heroSex"), 1);
    EXPECT_EQ(lead.headImgID, 19);
}

TEST_F(TakeNameTest, TheLastPageIsShortAndDropsAChoiceThatItHides) {
    FillInTheRest();
    ui->Tap(NextPage);
    ui->Tap(NextPage);
    EXPECT_EQ(Picture(8), "Texture/Game/avataricons/male/m_38");
    EXPECT_FALSE(ui->IsShown(Avatar + "9"));
    ui->Tap(Avatar + "7");

    ui->Tap(Panel + "Content/Sex/Female");
    EXPECT_EQ(Picture(1), "Texture/Game/avataricons/female/f_1");
    ui->Tap(NextPage);
    ui->Tap(NextPage);
    EXPECT_FALSE(ui->IsShown(NextPage));
    EXPECT_FALSE(ui->IsShown(Avatar + "7"));
    Shot("creation-last-page");
    ui->Tap(Panel + "Bottom/Confirm");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"请选择一个头像"});

    ui->Tap(PrePage);
    ui->Tap(Avatar + "7");
    ui->Tap(Panel + "Bottom/Confirm");
    EXPECT_EQ(Global::heroModel->GetLead().sex, Define::Sex::Female);
    EXPECT_EQ(Global::heroModel->GetLead().headImgID, 22);
}

TEST_F(TakeNameTest, TheConsentPanelGoesOnlyWhenReadAndQuitsWhenRefused) {
    const std::string consent = "UI/Dialog/PrivacyDialog/Panel";
    const auto open = [this] {
        DialogView::CreateDialog<PrivacyDialog>();
        ui->Wait(0);
    };
    open();
    Shot("consent");
    ui->Tap(consent + "/Bottom/Agree");
    EXPECT_EQ(ui->TakeToasts(), Toasts{"请勾选已阅读"});
    ui->Tap(consent + "/Read/Toggle");
    ui->Tap(consent + "/Bottom/Agree");
    EXPECT_FALSE(ui->IsShown(consent));

    open();
    ui->Tap(consent + "/Bottom/Refuse");
    EXPECT_TRUE(ui->HasQuit());
}

} // namespace
