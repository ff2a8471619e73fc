/*
 * Forwards prompts to the widgets. The toast component is looked up on each call rather than kept,
 * so no pointer outlives its scene.
 */
#include "widgets/ScreenPrompter.h"

#include "widgets/DialogView.h"
#include "widgets/FloatMsg.h"

void ScreenPrompter::ShowFloatMsg(const std::string& content) {
    if (FloatMsg* toasts = FindComponent<FloatMsg>())
        toasts->Show(content);
}

void ScreenPrompter::ShowFloatMsgInQueue(const std::string& content) {
    if (FloatMsg* toasts = FindComponent<FloatMsg>())
        toasts->Enqueue(content);
}

void ScreenPrompter::OpenConfirmDialog(Confirmation confirmation) {
    DialogView::OpenConfirmDialog(std::move(confirmation));
}
