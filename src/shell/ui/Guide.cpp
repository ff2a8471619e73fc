/*
 * Walks the player through a table of steps with a single index, curStep. A report of a finished
 * step ends in OnDone, which accepts it only for the current step and then calls NextStep or
 * FinishGuide. Update looks the control up again each frame and moves the hole over it.
 */
#include "shell/ui/Guide.h"

#include "widgets/DialogView.h"

#include <array>

namespace {

struct GuideStep {
    /// Below "UI"; empty when a page names the control.
    std::string_view target;
    GuideController::Spotlight spotlight;
};

constexpr GuideController::Spotlight Sliding(GuideType type) {
    return {.guideType = type,
            .scale = 2,
            .transTime = 0.5f,
            .translateType = TranslateType::Slow,
            .moveTime = 0.3f};
}

// Define::GuideStep is cast to an index into this table, so the order here, in that enum and among
// the hints must agree. The second step has no path and uses givenTarget.
constexpr std::array<GuideStep, 5> Steps = {{
    {"Layout/Boss/ClickArea", {}},
    {"", Sliding(GuideType::Rect)},
    {"Layout/BottomMenu/ShowBagTab", Sliding(GuideType::Circle)},
    {"Layout/TabContent/BagTab/Controller/Viewport/Content/Cell_0", Sliding(GuideType::Rect)},
    {"Dialog/ItemInfoDialog/Panel/Main/Bottom/Equip", Sliding(GuideType::Rect)},
}};

bool IsUnderADialog(Node item) {
    const std::vector<Node> dialogs = DialogView::dialogContailner().Children();
    if (dialogs.empty())
        return false;
    // Climbs from the control towards the root. Meeting the last dialog means that the control
    // lies inside it and can be used; running out of parents means that the dialog covers it. A
    // control in an earlier dialog counts as covered too.
    while (item && item != dialogs.back())
        item = item.Parent();
    return !item;
}

} // namespace

void Guide::Awake() {
    controller = GuideController(Find("Mask"));
    steps = Find("Mask/Steps").Children();
    Observe(Define::NoticeType::HeroUpgrade, [] { Done(Define::GuideStep::Upgrade); });
    Observe(Define::NoticeType::EquipItem, [] { Done(Define::GuideStep::ClickEquip); });
    NextStep(0);
}

void Guide::Update(float deltaTime) {
    // The mask steps aside while its control is out of reach, or the player could never answer the dialog
    // that is in the way.
    const Node target = Target();
    const bool isInReach = target.IsShown() && !IsUnderADialog(target);
    Find("Mask").SetVisible(isInReach);
    if (isInReach)
        controller.Update(target.CanvasRect(), deltaTime);
}

void Guide::OnDone(Define::GuideStep step, const Node& nextTarget) {
    // An item equipped during step 0 must not skip ahead, so a report for another step is dropped.
    if (!isGuiding || static_cast<size_t>(step) != curStep)
        return;
    givenTarget = nextTarget;
    if (curStep + 1 < Steps.size())
        NextStep(curStep + 1);
    else
        FinishGuide();
}

void Guide::NextStep(size_t stepID) {
    curStep = stepID;
    // at() throws if the prefab holds fewer hints than there are steps.
    for (const Node& hint : steps)
        hint.SetVisible(hint == steps.at(curStep));
    controller.Guide(Steps.at(curStep).spotlight);
}

void Guide::FinishGuide() {
    isGuiding = false;
    Root().Destroy();
}

Node Guide::Target() const {
    const std::string_view path = Steps.at(curStep).target;
    return path.empty() ? givenTarget : Stage::Current().Scene().TryFind(path);
}
