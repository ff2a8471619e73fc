/*
 * Lets the player page through the rounds, challenge a boss of the round on show, and pay for
 * skill refreshes or for room to store more of them. chooseRound holds the page, and Reflush
 * redraws the dialog from it and from the user model. The diamond, video and expansion routes all
 * end in AfterPaying, which redraws only when the outcome is good. Between those redraws a timer
 * keeps the refresh counter and its countdown current.
 */
#include "battle/ui/ChooseBoss.h"

#include "BuildSettings.h"
#include "battle/Battle.h"
#include "battle/BossModel.h"
#include "battle/BossRefresh.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/MyRewardAd.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

void ChooseBoss::Start() {
    BaseDialog::Start();
    // Rows count from 0 and bosses from 1, so row 0 stands for boss 1. The callback reads
    // chooseRound through `this` whenever a row is filled, so a reload after a page turn shows the
    // new round.
    list = &Attach<RecyclingList<BossListItem>>(
        Find("Panel/Scroll"), [this, tooltip = Find("Panel/Desc")](BossListItem& row, int index) {
            row.Show(chooseRound, index + 1, tooltip, [this, index] { AskToChallenge(index + 1); });
        });
    Find<Button>("Panel/Bottom/PreBtn").OnClick([this] { TurnPage(-1); });
    Find<Button>("Panel/Bottom/NextBtn").OnClick([this] { TurnPage(1); });
    Find<Button>("Panel/Bottom/Reflush").OnClick([this] { OpenConfirmDialog(); });
    Find<Button>("Panel/Notice/Expand").OnClick([this] { AskToExpand(); });

    confirmDialogGo = Find("Panel/ConfirmDialog");
    for (const std::string_view path : {"Mask", "Panel/Top/Close"})
        confirmDialogGo.Find<Button>(path).OnClick([this] { confirmDialogGo.SetVisible(false); });
    confirmDialogGo.Find<Button>("Panel/Bottom/Diamond").OnClick([this] {
        AfterPaying(BossRefresh::DiamondPay());
    });
    videoPayBtn = confirmDialogGo.Find<Button>("Panel/Bottom/Video");
    videoPayBtn.OnClick([this] { VideoPay(); });
    // The battle has heard this first, and has made the refresh.
    Observe(Define::NoticeType::FlushBossVideoReward, [this] { AfterPaying(Outcome::Ok()); });

    // The order matters: Reflush needs the round and the up-to-date refresh count, and the scroll
    // position is restored last, once the list has its rows.
    chooseRound = Global::userModel->curRound;
    BossRefresh::CalculateTimes();
    Reflush();
    list->Root().As<ScrollView>().SetScrollPosition(1 - Global::userModel->chooseBossScrollPos);
}

void ChooseBoss::OnHidden() {
    // Stored as the distance from 1, and turned back the same way in Start: a position of 0.75 is
    // kept as 0.25 and restored as 0.75. The two places must change together.
    Global::userModel->chooseBossScrollPos =
        static_cast<float>(1 - list->Root().As<ScrollView>().ScrollPosition());
}

void ChooseBoss::FixedUpdate(float deltaTime) {
    if (timeDelta.Passes(deltaTime)) {
        BossRefresh::CalculateTimes();
        checkColdDown();
    }
}

// Its button limits are what keep chooseRound between 0 and the top round. With a top round of 3,
// page 3 leaves only PreBtn active and page 0 only NextBtn.
void ChooseBoss::Reflush() {
    const int32_t topRound = Global::userModel->round;
    Find<Label>("Panel/Top/Round").SetText(fmt::format("(幻境{})", chooseRound));
    Find("Panel/Bottom").SetVisible(topRound != 0);
    Find<Button>("Panel/Bottom/PreBtn").SetInteractable(chooseRound > 0);
    Find<Button>("Panel/Bottom/NextBtn").SetInteractable(chooseRound < topRound);
    checkColdDown();

    const auto notice = Find<Label>("Panel/Notice");
    // The cast comes before the division so that a part of a minute survives: one and a half times
    // GameTime::Minute gives 1.5.
    const double minutes = static_cast<double>(BossRefresh::ColdDown()) / GameTime::Minute;
    notice.SetVisible(topRound > 0);
    notice.SetText(fmt::format("每{}分钟增加1次刷新次数\n当前最大储存次数:{}", Format::Plain(minutes),
                               BossRefresh::Cap()));
    notice.Find("Expand").SetVisible(BossRefresh::IsExpandOffered());
    list->ReloadData(Global::bossModel->bossCount);
}

void ChooseBoss::checkColdDown() const {
    const UserModel& user = *Global::userModel;
    const auto refresh = Find<Button>("Panel/Bottom/Reflush");
    refresh.SetInteractable(BossRefresh::CanRefresh().isOk);
    refresh.Find<Label>("Times").SetText(fmt::format("({})", user.normalReflushWorldTimes));

    const auto time = refresh.Find<Label>("Time");
    time.SetVisible(!BossRefresh::IsFull());
    time.SetText(Format::HoursMinutesSeconds(user.nextAddReflushWorldTimes - TimeManager::WebTime));
}

// Does no range check of its own; it relies on Reflush having disabled the button that would leave
// the range.
void ChooseBoss::TurnPage(int32_t step) {
    chooseRound += step;
    Reflush();
}

void ChooseBoss::AskToChallenge(int32_t bossID) {
    DialogView::OpenConfirmDialog({.title = "确认选择",
                                   .content = "切换会让当前魔王的生命值回满,真的要切换吗?",
                                   .onConfirm = Guarded([this, round = chooseRound, bossID] {
                                       if (Util::Report(Battle::Challenge(round, bossID)))
                                           Close();
                                   })});
}

void ChooseBoss::AskToExpand() {
    if (!Util::Report(BossRefresh::CanExpand()))
        return;
    const std::string cost = Util::ToChinaNumber(BossRefresh::ExpandCost());
    DialogView::OpenConfirmDialog(
        {.title = "扩充刷新次数",
         .content = fmt::format("增加Boss刷新的最大次数1,本次操作将花费{}钻石", cost),
         .onConfirm = Guarded([this] { AfterPaying(BossRefresh::Expand()); })});
}

// A full stock of refreshes makes the next one free, so there is no need to offer a video.
void ChooseBoss::OpenConfirmDialog() const {
    const bool isFree = BossRefresh::IsFull();
    confirmDialogGo.Find<Button>("Panel/Bottom/Diamond")
        .SetText(isFree ? "免费" : std::to_string(Define::ReflushBossCost));
    videoPayBtn.SetVisible(!isFree);
    confirmDialogGo.SetVisible(true);
}

void ChooseBoss::VideoPay() {
    if (Global::userModel->isVIP) {
        AfterPaying(BossRefresh::ReflushBoss());
        Util::ShowFloatMsgInQueue("已经帮尊贵的Vip免去了广告");
        return;
    }
    // Stays disabled until the ad reports back, so that a second press cannot start another ad
    // meanwhile.
    videoPayBtn.SetInteractable(false);
    // The callback holds its own button handle and not `this`. Success travels as a notice, which
    // brings the dialog to AfterPaying through the observer set in Start.
    MyRewardAd(BuildSettings::AdSlotBossRefresh, [button = videoPayBtn](bool isSuccess,
                                                                        const std::string& message) {
        button.SetInteractable(true);
        if (isSuccess)
            Dispatcher::Instance().EventEnqueue(Define::NoticeType::FlushBossVideoReward);
        else
            Util::ShowFloatMsg(message);
    }).Load();
}

// A refusal leaves the confirm panel open, so the player can try the other way to pay.
void ChooseBoss::AfterPaying(const Outcome& outcome) {
    if (Util::Report(outcome)) {
        confirmDialogGo.SetVisible(false);
        Reflush();
    }
}
