/*
 * Shows the shared upgrade step and advances it on a tap; the label is redrawn on the HeroFlush
 * notice, not by the tap handler itself.
 */
#include "heroes/ui/UpgradeStepButton.h"

#include "core/Global.h"
#include "core/Tables.h"
#include "core/UserModel.h"
#include "heroes/HeroActions.h"

void UpgradeStepButton::Start() {
    Root().As<Button>().OnClick([this] { HeroActions::NextUpgradeStep(steps); });
    Observe(Define::NoticeType::HeroFlush, [this] { ShowStep(); });
    ShowStep();
}

void UpgradeStepButton::ShowStep() const {
    // Indexed by the numeric value of UpgradeBtnType, so the texts must keep that enum's order.
    constexpr std::string_view btnTextMap[] = {"X1", "X10", "X100", "X1000", "MAX"};
    Root().As<Button>().SetText(ClampedAt(btnTextMap, static_cast<int>(Global::userModel->upgradeBtnType)));
}
