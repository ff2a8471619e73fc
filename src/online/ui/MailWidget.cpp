/*
 * Polls the mailbox once a second and shows the count on a red point, hidden at zero. Start shows
 * it at once, without waiting for the first interval.
 */
#include "online/ui/MailWidget.h"

#include "core/Global.h"
#include "online/MailModel.h"
#include "online/ui/MailDialogs.h"

void MailWidget::Start() {
    DialogView::OpenOnClick<MailListDialog>(Find<Button>("Button"));
    ShowCount();
}

void MailWidget::FixedUpdate(float deltaTime) {
    if (checkTime.Reaches(deltaTime))
        ShowCount();
}

void MailWidget::ShowCount() const {
    const size_t count = Global::mailModel->mailList.size();
    Find("Button/RedPoint").SetVisible(count > 0);
    Find<Label>("Button/RedPoint/Num").SetText(std::to_string(count));
}
