/*
 * Gives each menu entry one of three answers to a click: a dialog, a short message or a web page.
 * Start wires them once, while OnShown decides afresh at each showing whether the update entry is
 * visible.
 */
#include "shell/ui/MenuTab.h"

#include "BuildSettings.h"
#include "core/Global.h"
#include "economy/ui/Qiandao.h"
#include "online/ui/AccountDialogs.h"
#include "online/ui/CDK.h"
#include "online/ui/RankDialog.h"
#include "platform/Machine.h"
#include "shell/ui/Notices.h"
#include "shell/ui/Setting.h"

namespace {

// Only the pointer is captured, so the text must live as long as the button, as a string literal
// does.
void ToastOnClick(const Button& entry, const char* message) {
    entry.OnClick([message] { Util::ShowFloatMsg(message); });
}

// The view does not own its text either; the address must outlive the handler.
void BrowseOnClick(const Button& entry, std::string_view url) {
    entry.OnClick([url] { Machine::Current().OpenUrl(url); });
}

} // namespace

void MenuTab::Start() {
    using DialogView::OpenOnClick;
    // Entry searches below this node, so it has to be set before the first entry is wired.
    content = Find("Panel/MenuList/Viewport/Content");
    Find<Label>("Panel/Version/Code").SetText(Define::Version);

    OpenOnClick<Qiandao>(Entry("Qiandao"));
    OpenOnClick<Gonggao>(Entry("Gonggao"));
    OpenOnClick<Setting>(Entry("Setting"));
    OpenOnClick<ResolutionDialog>(Entry("Resolution"));
    OpenOnClick<ThanksView>(Entry("Thanks"));
    OpenOnClick<RankDialog>(Entry("Rank"));
    OpenOnClick<Fuli>(Entry("FuliDuihuan"));
    Entry("CloudSave").OnClick(LoginDialog::Create);

    ToastOnClick(Entry("BossTujian"), "对不起，暂未开放");
    ToastOnClick(Entry("ZhuangbeiTujian"), "对不起，暂未开放");
    ToastOnClick(Entry("Shuoming"), "请到论坛中查看大佬们写的精华帖,或者进入QQ群查看攻略");
    BrowseOnClick(Entry("HaoPing"), BuildSettings::ReviewUrl);
    BrowseOnClick(Entry("Update"), BuildSettings::DownloadUrl);
}

void MenuTab::OnShown() {
    // Equal versions hide the entry; only a strictly higher number shows it.
    Entry("Update").SetVisible(Global::curBundleVersion > Define::BundleVersionCode);
}
