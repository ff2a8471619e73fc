/*
 * Drives the real-name check and the account dialogs by tapping and typing as a player does, and
 * reads the result from toasts, texts and which dialogs are shown. Boot starts the game anew on
 * the current data folder; changing options.dataDir before it stands in for moving to another
 * device. Toasts gather across several steps and are compared as one list, so their order matters.
 */
#include "core/Global.h"
#include "heroes/HeroModel.h"
#include "online/ui/OnlineScreenTest.h"
#include "platform/Files.h"
#include "support/LateGame.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

class AccountDialogsTest : public OnlineScreenTest {
protected:
    void LogIn(const std::string& password) {
        ui->Type(login + "Content/Account", "player");
        ui->Type(login + "Content/Password", password);
        ui->Tap(login + "Bottom/Login");
    }

    // `chara` is built from `cloud`, and members are initialised in the order they are declared,
    // so it must stay below it.
    const std::string login = Panel("LoginDialog");
    const std::string cloud = Panel("CloudSaveDialog");
    const std::string chara = cloud + "Content/CharaList/CloudCharaItem/";
};

TEST_F(AccountDialogsTest, TheRealNameCheckBarsTheWayOnceAndKeepsNothing) {
    Boot();
    Shot("real-name");
    // The check lies over the name dialog, and a tap on what it covers throws.
    EXPECT_THROW(ui->Tap(Panel("TakeNameDialog") + "Bottom/Confirm"), std::runtime_error);
    // Digits 7 to 14 of the number are the birth date, here that of a child, and confirming the
    // notice closes the game.
    Verify("110105202001010010");
    Confirm();
    EXPECT_TRUE(ui->HasQuit());

    Boot();
    // The last digit is a checksum. This number would need an X there, so it is refused and the
    // dialog stays open for another try.
    Verify("110105194912310021");
    Verify();
    EXPECT_EQ(ui->TakeToasts(), (Toasts{"操作失败:身份证号码有误", "认证成功"}));
    EXPECT_FALSE(ui->IsShown("UI/Dialog/ShiMingDialog"));
    Boot();
    EXPECT_FALSE(ui->IsShown("UI/Dialog/ShiMingDialog"));
    // Looks for the digits of the birth date, which any stored form of the plain number would
    // contain.
    EXPECT_THAT(Files::Read(dataDir.path + "/settings.ini"), Not(HasSubstr("19491231")));
}

TEST_F(AccountDialogsTest, ACharacterIsBoundInOneFolderAndRestoredInAnother) {
    StartFromSave([] { MakeLateGame(); });
    const std::string uid = User().UID;
    const std::string name = Global::heroModel->GetLead().name;
    Util::SendRankInfo();
    OpenMenuEntry("CloudSave");
    Shot("login");
    ui->Tap(login + "Bottom/Register");
    const std::string signUp = Panel("RegisteDialog");
    for (const char* field : {"Account", "Password", "PasswordConfirm"})
        ui->Type(signUp + "Content/" + field, "player");
    Shot("register");
    ui->Tap(signUp + "Bottom/Register");
    LogIn("wrong");
    LogIn("player");
    // The one button has two uses: it binds a character that is not bound yet, and then offers to
    // restore it.
    ui->Tap(chara + "Op");
    EXPECT_EQ(ui->Text(chara + "Op"), "恢复");
    EXPECT_THAT(ui->Text(chara + "Info/Time"), testing::MatchesRegex("2026-01-0. ..:.."));

    ui->Tap(cloud + "Bottom/ChangePassword");
    const std::string change = Panel("ChangePasswordDialog");
    ui->Type(change + "Content/OldPassword", "player");
    ui->Type(change + "Content/NewPassword", "better");
    ui->Type(change + "Content/NewPasswordRepeat", "better");
    Shot("change-password");
    ui->Tap(change + "Bottom/Submit");
    // One toast for each step since the registration, the failed login included; the successful
    // login shows none.
    EXPECT_EQ(ui->TakeToasts(), (Toasts{"注册成功~", "操作失败:账号或密码错误", "绑定成功", "变更密码成功"}));
    ui->Tap(cloud + "Top/Close");
    OpenMenuEntry("CloudSave");
    EXPECT_FALSE(ui->IsShown("UI/Dialog/LoginDialog"));
    ui->Wait(4);
    Shot("cloud-save");
    ui->Tap(cloud + "Bottom/Exit");
    EXPECT_TRUE(ui->IsShown("UI/Dialog/LoginDialog"));

    // An empty folder, so the game starts as if newly installed and asks for the real name again.
    const TempDir second;
    options.dataDir = second.path;
    Boot();
    Verify();
    ui->Tap(Panel("TakeNameDialog") + "Bottom/Cloud");
    ui->Tap(login + "Bottom/Register");
    // From the name dialog there is no character yet: logging in is possible, registering is not.
    EXPECT_EQ(ui->TakeToasts().back(), "进入游戏后才能注册云存档账号~");
    LogIn("better");
    EXPECT_EQ(ui->Text(chara + "Info/Nickname"), name);
    ui->Tap(chara + "Op");
    Confirm();
    EXPECT_TRUE(ui->HasQuit());

    // The restore ends by quitting, and this start loads the character it brought.
    Boot();
    EXPECT_EQ(User().UID, uid);
    EXPECT_EQ(Global::heroModel->GetLead().name, name);
    // `second` is destroyed before the fixture's members, so the game that uses the folder has to
    // close first.
    ui.reset();
}

} // namespace
