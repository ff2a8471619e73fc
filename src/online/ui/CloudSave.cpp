/*
 * Lists the account's characters and gives each row one action, to recover or to bind. A row is
 * built at once, while its upload time is filled in by a query of its own. A successful bind
 * rebuilds the whole list.
 */
#include "online/ui/CloudSave.h"

#include "core/Sprites.h"
#include "online/Account.h"
#include "online/CloudSaveService.h"
#include "online/ui/AccountDialogs.h"
#include "platform/Machine.h"

namespace {

std::string WithoutSeconds(GameTime time) {
    const std::string text = time.ToString();
    // "12:34:56" becomes "12:34"; a text without a colon stays whole.
    return text.substr(0, text.rfind(':'));
}

} // namespace

void CloudSave::Start() {
    BaseDialog::Start();
    DialogView::OpenOnClick<ChangePasswordDialog>(Find<Button>("Panel/Bottom/ChangePassword"));
    Find<Button>("Panel/Bottom/Exit").OnClick([this] {
        // Logging out has to come first, as LoginDialog sends a device that is still logged in
        // straight back here.
        Account::LogOut();
        CloseAndRun(LoginDialog::Create);
    });
    Find<Label>("Panel/Content/Info/AccountName/Text").SetPlainText(Account::Name());
    Find<Label>("Panel/Content/Info/DeviceID/Text").SetPlainText(Machine::Current().deviceID);
    charaContainer = Find("Panel/Content/CharaList");
    ReloadChara();
}

void CloudSave::ReloadChara() {
    // Old queries go before the rows whose labels they would write to.
    timeQueries.Clear();
    charaContainer.CleanAllChild();
    for (const CloudChara& chara : Account::Charas())
        showChara(chara);
}

void CloudSave::showChara(const CloudChara& chara) {
    const Node row = charaContainer.Instantiate("Prefabs/CloudSave/CloudCharaItem");
    row.Find<Image>("Avatar/Mask/Image").SetSprite(Util::AvatarPathOfHeadID(chara.headImgID));
    row.Find<Label>("Info/Nickname").SetName(chara.nickname);
    Util::QueryCloudSave(
        chara.uid,
        [label = row.Find<Label>("Info/Time")](GameTime time) { label.SetText(WithoutSeconds(time)); },
        timeQueries);

    const auto op = row.Find<Button>("Op");
    if (Account::IsRecoverable(chara)) {
        op.SetText("恢复");
        op.OnClick(Account::Recover);
        return;
    }
    // Only the reload is guarded: the result of a bind is toasted even if the dialog has been
    // closed.
    const OnReply onBound = [reload = Guarded([this] { ReloadChara(); })](const Outcome& outcome) {
        if (Util::Report(outcome))
            reload();
    };
    op.SetText("绑定");
    op.OnClick([chara, onBound] { Util::Report(Account::AskToBind(chara, onBound)); });
}
