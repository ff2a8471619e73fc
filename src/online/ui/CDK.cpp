/*
 * Connects a button and an input field to Redemption, which toasts the server's reply itself; the
 * Report here covers the sending.
 */
#include "online/ui/CDK.h"

#include "online/Redemption.h"

void CDK::RedeemOnClick(std::string_view buttonPath, std::string_view inputPath, bool autoClose) {
    // Guarded, because a grant may arrive after the dialog has gone.
    const auto onGranted = Guarded([this, autoClose] {
        if (autoClose)
            Close();
    });
    Find<Button>(buttonPath).OnClick([input = Find<InputField>(inputPath), onGranted] {
        Util::Report(Redemption::Redeem(input.Text(), onGranted));
    });
}

void Fuli::Start() {
    CDK::Start();
    ApplyDialogScale(Find("Content"));
    CloseOnClick("Content/Button/Cancel");
    RedeemOnClick("Content/Button/Confirm", "Content/InputField", true);
}
