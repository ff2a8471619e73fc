/*
 * Ties a button's usability to one request at a time.
 */
#include "online/ui/Submit.h"

#include "core/Prompter.h"

void Submit(const Button& button, const ServerAction& action, std::function<void()> onSuccess) {
    const Outcome sent = action([button, onSuccess](const Outcome& reply) {
        button.SetInteractable(true);
        // Report comes first, so the reply is toasted even when the button has gone.
        if (Util::Report(reply) && button.IsAlive())
            onSuccess();
    });
    // A refused action never gets a reply, so the button stays usable.
    button.SetInteractable(!Util::Report(sent));
}

void SubmitOnClick(const Button& button, ServerAction action, std::function<void()> onSuccess) {
    button.OnClick([=] { Submit(button, action, onSuccess); });
}
