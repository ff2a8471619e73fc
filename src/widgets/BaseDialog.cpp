/*
 * Gives dialogs their scale and their ways to close. The mask, the close button and CloseAndRun
 * all go through the virtual Close, so an override of it catches each of them.
 */
#include "widgets/BaseDialog.h"

#include "core/Global.h"
#include "core/UserModel.h"

void BaseDialog::Start() {
    ApplyDialogScale(Root().TryFind("Panel"));
    if (isClickMaskClose)
        CloseOnClick("Mask");
    Root().TryFind<Button>("Panel/Top/Close").OnClick([this] { Close(); });
}

void BaseDialog::Close() {
    Root().Destroy();
}

void BaseDialog::CloseOnClick(std::string_view buttonPath) {
    Find<Button>(buttonPath).OnClick([this] { Close(); });
}

void BaseDialog::CloseAndRun(const std::function<void()>& action) {
    Close();
    if (action)
        action();
}

void ApplyDialogScale(const Node& panel) {
    // Without a profile the panel keeps its template's scale.
    if (Global::userModel)
        panel.SetScale(Global::userModel->dialogScale);
}
