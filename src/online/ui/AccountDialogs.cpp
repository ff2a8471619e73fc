/*
 * Wires the account forms to Account. Each submit handler reads the fields when it is clicked, so
 * the request carries what they hold then, and SubmitOnClick toasts the result. A success closes
 * the form, and LoginDialog goes on to CloudSave.
 */
#include "online/ui/AccountDialogs.h"

#include "online/Account.h"
#include "online/ui/CloudSave.h"
#include "online/ui/Submit.h"

std::string FormDialog::Input(std::string_view field) const {
    return Find("Panel/Content").Find<InputField>(field).Text();
}

void LoginDialog::Start() {
    BaseDialog::Start();
    Find<Button>("Panel/Bottom/Register").OnClick([] {
        if (Util::Report(Account::CanRegister()))
            RegisteDialog::Create();
    });
    const auto logIn = [this](OnReply done) {
        return Account::Login(Input("Account"), Input("Password"), done);
    };
    // The bare `this` relies on Submit, which skips the success callback once the button has gone.
    SubmitOnClick(Find<Button>("Panel/Bottom/Login"), logIn, [this] { PassOn(); });
    if (Account::IsLoggedIn())
        PassOn();
}

void LoginDialog::PassOn() {
    CloseAndRun(CloudSave::Create);
}

void RegisteDialog::Start() {
    BaseDialog::Start();
    CloseOnClick("Panel/Bottom/Back");
    const auto signUp = [this](OnReply done) {
        return Account::Register(Input("Account"), Input("Password"), Input("PasswordConfirm"), done);
    };
    SubmitOnClick(Find<Button>("Panel/Bottom/Register"), signUp, [this] { Close(); });
}

void ChangePasswordDialog::Start() {
    // Set before BaseDialog::Start, so that the base finds it already in place when it sets up the
    // dialog.
    isClickMaskClose = false;
    BaseDialog::Start();
    const auto change = [this](OnReply done) {
        return Account::ChangePassword(Input("OldPassword"), Input("NewPassword"), Input("NewPasswordRepeat"),
                                       done);
    };
    SubmitOnClick(Find<Button>("Panel/Bottom/Submit"), change, [this] { Close(); });
}
