/*
 * Fills two dialogs with the fixed texts kept here. Each runs BaseDialog::Start before its own
 * work, then sets its labels and wires its close button by path.
 */
#include "shell/ui/Notices.h"

#include "BuildSettings.h"
#include "platform/Machine.h"

namespace {

// The colour tags are part of the text. The version in the heading is typed by hand and does not
// follow Define::Version, which the menu page shows.
constexpr std::string_view Notice = "<color=orange>游戏背景：</color>\r\n"
                                    "某一天世界忽然遭到魔王维塔斯的进攻，不久整个世界濒临破灭，在最后的关头某"
                                    "位圣者牺牲自己禁锢了所有恶魔的攻击能力，勇士，请组建军团击败魔王吧！\r\n"
                                    "\r\n"
                                    "<color=orange>1.6.9(2022/7/6)</color>\r\n"
                                    "    再次优化离线算法;\r\n"
                                    "    调整了默认的屏幕设置;";

// The licences of the pictures and fonts require these lines; CREDITS.md has them in full.
constexpr std::string_view Thanks =
    "感谢一直支持我们的家人，感谢开源软件的作者们，感谢给了我们灵感的放置游戏，更感谢每一位守望余烬的玩家。\n"
    "\n"
    "<color=orange>美术</color>\n"
    "魔王、装备、技能与图标改绘自 Game-icons.net\n"
    "Lorc、Delapouite 及其他作者（CC BY 3.0）\n"
    "头像改绘自 Lorelei\n"
    "Lisa Wischofsky（CC0 1.0）\n"
    "\n"
    "<color=orange>字体</color>\n"
    "文泉驿微米黑（Apache 2.0）\n"
    "得意黑，atelierAnchor（SIL OFL 1.1）\n"
    "\n"
    "        敬礼";

} // namespace

void Gonggao::Start() {
    BaseDialog::Start();
    const Node content = Find("Panel/Scroll/Viewport/Content");
    // Without a group ID the whole row disappears, button included, so the label and the handler
    // below can be set in either case.
    content.Find("QQ").SetVisible(!Define::QQGroupID.empty());
    content.Find<Label>("QQ/Desc/Text").SetText(Define::QQGroupID);
    content.Find<Button>("QQ/Button").OnClick([] {
        Machine::Current().OpenUrl(BuildSettings::ChatGroupUrl);
    });
    content.Find<Label>("Notice").SetText(Notice);
    CloseOnClick("Panel/Bottom/CloseBtn");
}

void ThanksView::Start() {
    BaseDialog::Start();
    // The required credit lines reach the player through this one label, so a renamed node must be
    // renamed here too.
    Find<Label>("Panel/Scroll/Viewport/Content/Notice").SetText(Thanks);
    CloseOnClick("Panel/Bottom/CloseBtn");
}
