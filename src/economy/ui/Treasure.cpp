/*
 * Runs the chest button and the dialog that pays out its diamonds. A click opens the chest through
 * Chest::Open and shows the amount found in the profile; the dialog then pays by a plain button or
 * by a video. A timer and a notice keep the button, countdown, picture and shake in step with
 * Chest, which decides when it is ready.
 */
#include "economy/ui/Treasure.h"

#include "core/Global.h"
#include "core/UserModel.h"
#include "economy/Chest.h"
#include "platform/ui/Tween.h"
#include "widgets/BaseDialog.h"

#include <fmt/core.h>

namespace {

// One cycle of the shake is two hops, the second lower, and a rest.
constexpr double ShakeStrength = 20;
// Two hops of two moves each take 4 * 0.2 = 0.8 seconds, leaving 1.2 for the rest. The moves must
// stay shorter than the cycle, or the wait turns negative.
constexpr float ShakeSeconds = 2;
constexpr float HalfHopSeconds = 0.2f;

class TreasureDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/TreasureDialog";

    explicit TreasureDialog(int32_t num) : rewardNum(num) {}

private:
    void Start() override {
        BaseDialog::Start();
        normalBtn = Find<Button>("Panel/Bottom/Button");
        videoBtn = Find<Button>("Panel/Bottom/VideoButton");

        const bool isVIP = Global::userModel->isVIP;
        Find<Image>("Panel/Chest").SetSprite(Chest::SpritePath());
        Find<Label>("Panel/Content")
            .SetText(fmt::format("从宝箱中发现了<color=red>{}</color>钻石,{}", rewardNum,
                                 isVIP ? "尊贵的vip直接领取双倍~" : "观看视频可获得双倍奖励哦~"));
        if (isVIP)
            normalBtn.SetText("<color=Yellow>VIP双倍</color>");
        videoBtn.SetVisible(!isVIP);

        normalBtn.OnClick([this] { CloseAndRun([this] { Util::Report(Chest::Take(rewardNum)); }); });
        // A successful video closes the dialog; otherwise both buttons come back on for another
        // try.
        MyRewardAd video = Chest::DoublingVideo(
            rewardNum, Guarded([this](bool isSuccess) { isSuccess ? Close() : OpBtn(true); }));
        videoBtn.OnClick([this, video]() mutable {
            // Both buttons go off before the video loads, so that the other one cannot be pressed
            // meanwhile.
            OpBtn(false);
            video.Load();
        });
    }

    void OpBtn(bool isOn) const {
        normalBtn.SetInteractable(isOn);
        videoBtn.SetInteractable(isOn);
    }

    const int32_t rewardNum;
    Button normalBtn;
    Button videoBtn;
};

} // namespace

void DialogView::OpenTreasureDialog(int32_t num) {
    CreateDialog<TreasureDialog>(num);
}

void Treasure::Start() {
    treasureBtn = Find<Button>("Cheast");
    treasureBtn.OnClick([] {
        if (Util::Report(Chest::Open()))
            DialogView::OpenTreasureDialog(Global::userModel->treasureRandomReward);
    });
    // The picture changes on the notice at once rather than on the next tick.
    Observe(Define::NoticeType::TakeTreasureReward, [this] { SetCheatDispear(); });
    Reflush();
}

void Treasure::FixedUpdate(float deltaTime) {
    if (checkDeltaTime.Reaches(deltaTime))
        Reflush();
}

void Treasure::Reflush() {
    const bool isReady = Chest::canTakeTreasure();
    treasureBtn.SetInteractable(isReady);
    SetShaking(isReady);
    Find("ColdDown").SetVisible(!isReady);
    if (!isReady)
        Find<Label>("ColdDown/Text").SetText(Chest::remainTime());
    // A new day makes it the smallest chest again, and posts no notice.
    SetCheatDispear();
}

void Treasure::SetShaking(bool isShaking) {
    // The old state is compared as it is replaced, so the repeated calls from Reflush() do not
    // restart a running shake.
    if (std::exchange(isShake, isShaking) == isShaking)
        return;
    Tween::StopAll(treasureBtn);
    // Stopping may leave the button in mid-hop, so it is put back on the ground.
    treasureBtn.Set("lift", 0.0);
    if (!isShaking)
        return;
    Tween shake(treasureBtn);
    for (const double height : {ShakeStrength, ShakeStrength / 2})
        shake.To("lift", height, HalfHopSeconds).To("lift", 0, HalfHopSeconds, Tween::Ease::InOut);
    shake.Wait(ShakeSeconds - 4 * HalfHopSeconds).Loop().Play();
}

void Treasure::SetCheatDispear() const {
    treasureBtn.As<Image>().SetSprite(Chest::SpritePath());
}
