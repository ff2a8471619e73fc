/*
 * Sends the typed ID and name to RealName::Verify; only a successful reply closes the dialog, and
 * a refusal leaves it open for another try.
 */
#include "online/ui/RenZhengDialog.h"

#include "online/RealName.h"
#include "online/ui/Submit.h"

void RenZhengDialog::Start() {
    const auto verify = [this](OnReply done) {
        return RealName::Verify(Find<InputField>("Panel/Content/ID/InputField").Text(),
                                Find<InputField>("Panel/Content/Name/InputField").Text(), done);
    };
    SubmitOnClick(Find<Button>("Panel/Bottom/Confirm"), verify, [this] { Close(); });
}
