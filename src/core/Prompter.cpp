/*
 * Passes toasts and dialogs from the rules to whichever Prompter is installed, and drops them
 * while there is none.
 */
#include "core/Prompter.h"

#include "core/Global.h"
#include "platform/Machine.h"

namespace Util {

void ShowFloatMsg(const std::string& content) {
    if (Global::prompter)
        Global::prompter->ShowFloatMsg(content);
}

void ShowFloatMsgInQueue(const std::string& content) {
    if (Global::prompter)
        Global::prompter->ShowFloatMsgInQueue(content);
}

void OpenConfirmDialog(Confirmation confirmation) {
    if (Global::prompter)
        Global::prompter->OpenConfirmDialog(std::move(confirmation));
}

bool Report(const Outcome& outcome) {
    if (!outcome.message.empty())
        ShowFloatMsg(outcome.message);
    return outcome.isOk;
}

void StopGame(Confirmation notice) {
    // Set directly on the machine, so time stops even when no prompter is there to show the
    // notice.
    Machine::Current().timeScale = 0;
    notice.isNotify = true;
    OpenConfirmDialog(std::move(notice));
}

} // namespace Util
