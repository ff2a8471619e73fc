/*
 * Shows the mailbox as a list and one mail's heroes in a second dialog. Both draw from
 * Global::mailModel and rebuild all their rows when something changes, rather than patching single
 * ones. The list does so on notices, and the content dialog after each successful take.
 */
#include "online/ui/MailDialogs.h"

#include "core/Global.h"
#include "core/Sprites.h"
#include "heroes/ui/HeroInfoDialog.h"
#include "online/Mailbox.h"

namespace {

std::string AvatarOf(const API::ResponseCDK_HeroItem& hero) {
    return Util::AvatarPath(Define::Sex{hero.sex}, hero.headImgID);
}

// Keeps the mail's serial instead of a pointer and looks the mail up for each redraw, so a mail
// that has left the mailbox is noticed.
class MailContentDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/MailContentDialog";

    explicit MailContentDialog(int64_t serial) : mailSerial(serial) {}

private:
    void Start() override {
        BaseDialog::Start();
        attachContainer = Find("Panel/AttachList/Viewport/Content");
        Reflush();
    }

    void Reflush() {
        const Mail* mail = Global::mailModel->Find(mailSerial);
        // Taking the last item ends here, with the dialog closing itself.
        if (!mail || mail->items.empty()) {
            Close();
            return;
        }
        Find<Label>("Panel/Top/Title").SetPlainText(mail->title);
        Find<Label>("Panel/Text").SetPlainText(mail->content);
        attachContainer.CleanAllChild();
        for (size_t index = 0; index < mail->items.size(); ++index)
            if (mail->items[index].type == MaillItemType::Hero)
                AddRow(mail->items[index].hero, index);
    }

    void AddRow(const API::ResponseCDK_HeroItem& hero, size_t index) {
        const Node row = attachContainer.Instantiate("Prefabs/Mail/AttachItem");
        row.Find<Label>("Name").SetName(hero.name);
        row.Find<Image>("Icon").SetSprite(AvatarOf(hero));
        row.Find<Button>("Icon").OnClick([hero] {
            DialogView::OpenHeroInfoDialog(Mailbox::HeroOf(hero), Define::HeroInfoEntryType::MailView);
        });
        row.Find<Button>("Take").OnClick([this, index] {
            // After a take the rows are rebuilt, which renews the index each button holds. A
            // refusal leaves them as they are.
            if (Util::Report(Mailbox::Take(mailSerial, index)))
                Reflush();
        });
    }

    int64_t mailSerial;
    Node attachContainer;
};

} // namespace

void MailListDialog::Start() {
    CDK::Start();
    RedeemOnClick("Panel/CDK/Exchange", "Panel/CDK/Input", false);
    Reflush();
    Observe(Define::NoticeType::TakeMailAttachment, [this] { Reflush(); });
    Observe(Define::NoticeType::ReflushMaill, [this] { Reflush(); });
}

void MailListDialog::Reflush() {
    MailModel& mailbox = *Global::mailModel;
    // Empty mails are dropped first, so a mailbox that held nothing else counts as empty below.
    mailbox.DropEmptyMails();
    Find("Panel/Empty").SetVisible(mailbox.mailList.empty());
    const Node mailContailner = Find("Panel/MailList/Viewport/Content");
    mailContailner.CleanAllChild();
    for (const Mail& mail : mailbox.mailList) {
        const Node row = mailContailner.Instantiate("Prefabs/Mail/MailItem");
        row.Find<Label>("Title").SetPlainText(mail.title);
        // The handler holds a copy of the mail, as the list may change while the row stands.
        row.As<Button>().OnClick([mail] { DialogView::OpenMailContent(mail); });
        const Node avatars = row.Find("ItemList");
        for (const MailAttachment& item : mail.items)
            if (item.type == MaillItemType::Hero)
                avatars.Instantiate("Prefabs/Mail/MailListAttachItem")
                    .As<Image>()
                    .SetSprite(AvatarOf(item.hero));
    }
}

void DialogView::OpenMailContent(const Mail& mail) {
    CreateDialog<MailContentDialog>(mail.serial);
}
