/*
 * Builds the main scene in Awake by attaching a component to each named node of the layout. It
 * passes itself to Main as a MainScreen, and Main asks through that interface for the tutorial,
 * the announcement, the sign-in and the offline reward. The methods for these only open the
 * matching view.
 */
#include "shell/ui/MainScene.h"

#include "battle/ui/BossView.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "economy/ui/OfflineReward.h"
#include "economy/ui/Qiandao.h"
#include "economy/ui/ShopView.h"
#include "economy/ui/TitleDialog.h"
#include "economy/ui/Treasure.h"
#include "equipment/ui/BagView.h"
#include "heroes/ui/FightView.h"
#include "heroes/ui/RecruitView.h"
#include "online/ui/AssistWidget.h"
#include "online/ui/MailWidget.h"
#include "online/ui/RankDialog.h"
#include "shell/ui/Bars.h"
#include "shell/ui/Guide.h"
#include "shell/ui/MenuTab.h"
#include "shell/ui/Notices.h"
#include "widgets/FloatMsg.h"
#include "widgets/Sound.h"
#include "widgets/StandInAds.h"

// Needs no MainScene object, so the display dialog can call it while a slider moves. It changes
// the layout alone, and storing the values is up to the caller: 0.5 insets an edge by half of
// Define::MaxScreenValue.
void MainScene::SetInsets(float upScreenPos, float downScreenPos) {
    const Node layout = FindInScene("UI/Layout");
    layout.Set("topInset", double{Define::MaxScreenValue * upScreenPos});
    layout.Set("bottomInset", double{Define::MaxScreenValue * downScreenPos});
}

void MainScene::Awake() {
    Attach<FloatMsg>(Find("FloatArea"));
    Attach<StandInAds>(Root());
    // Starts the game before the battle, the pages and the bars are attached, so that their own
    // start code does not run ahead of it.
    game.Start();
    SetInsets(Global::userModel->upScreenPos, Global::userModel->downScreenPos);
    Attach<BossView>(Find("Layout/Boss"));
    AttachPages();
    AttachBars();
    SoundMusicController::PlayMusic();
}

// BottomMenu switches between the children of this same node, so a page added here also needs a
// toggle named "Show" plus the page's name.
void MainScene::AttachPages() {
    const Node pages = Find("Layout/TabContent");
    Attach<FightView>(pages.Find("FightTab"));
    Attach<RecruitView>(pages.Find("RecruitTab"));
    Attach<BagView>(pages.Find("BagTab"));
    Attach<ShopView>(pages.Find("ShopTab"));
    Attach<MenuTab>(pages.Find("MenuTab"));
}

void MainScene::AttachBars() {
    Attach<TopBarView>(Find("Layout/TopBar"));
    Attach<BottomMenu>(Find("Layout/BottomMenu"));
    Attach<Treasure>(Find("Layout/LeftSideBar/Treasure"));
    Attach<AssistWidget>(Find("Layout/LeftSideBar/Assist"));
    Attach<MailWidget>(Find("Layout/LeftSideBar/Mail"));
    Attach<RightSizeBar>(Find("Layout/RightSideBar"));
    Attach<RankButton>(Find("Layout/RightSideBar/Rank"));
    Attach<TitleWidget>(Find("Layout/RightSideBar/Title"));
}

// The guide goes under the scene's root and not among the dialogs, where it would count as a
// dialog covering its own target.
void MainScene::StartTutorial() {
    Spawn<Guide>(Root());
}

void MainScene::ShowAnnouncement() {
    DialogView::CreateDialog<Gonggao>();
}

void MainScene::ShowSignIn() {
    DialogView::CreateDialog<Qiandao>();
}

void MainScene::ShowOfflineReward(const std::vector<std::string>& lines,
                                  const std::vector<Equipment>& items) {
    DialogView::CreateDialog<OfflineReward>(lines, items);
}
