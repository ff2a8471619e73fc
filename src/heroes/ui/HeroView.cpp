/*
 * Runs one row of the team list: it shows a hero, sells levels and floats texts over gains. The
 * row is reused for different heroes, so SetData swaps the id and all later work looks the hero up
 * by it. Notices reach every row, and each handler drops those for another hero. Figures and the
 * upgrade button are redrawn by Reflush, on notices and on a timer, while flushSkill redraws the
 * whole card. Floating texts are tracked in risingTexts so that an opening dialog can end them
 * early.
 */
#include "heroes/ui/HeroView.h"

#include "core/Format.h"
#include "core/Global.h"
#include "heroes/HeroActions.h"
#include "heroes/HeroModel.h"
#include "heroes/ui/HeroCard.h"
#include "heroes/ui/HeroInfoDialog.h"
#include "platform/ui/Tween.h"
#include "widgets/Buttons.h"
#include "widgets/DialogView.h"
#include "widgets/Tutorial.h"

#include <cmath>
#include <utility>

namespace {

using Define::NoticeType;

/// How a text rises and then fades: by one of `screenParts` parts of the screen's height.
struct Rise {
    // A divisor, so a larger number means a shorter rise.
    int screenParts;
    float seconds;
    float fadeSeconds;
};
constexpr Rise LevelUpRise = {.screenParts = 7, .seconds = 2, .fadeSeconds = 1};
constexpr Rise GrowthRise = {.screenParts = 20, .seconds = 1, .fadeSeconds = 2};

/// Keeps the text of a level-up clear of the finger.
constexpr double PointerClearance = 30;

Label AddText(const Node& parent, const std::string& content) {
    auto text = parent.Instantiate("Prefabs/UpgradeText").As<Label>();
    text.SetText(content);
    return text;
}

void Float(const Node& text, Point start, Rise rise) {
    text.SetPosition(start);
    // Smaller y is higher up. On a screen 1080 high, 7 parts give floor(154.28), a rise of 154.
    // The text destroys itself at the end of the tween.
    Tween(text)
        .To("y", start.y - std::floor(Util::GetScreenSize().height / rise.screenParts), rise.seconds)
        .To("opacity", 0, rise.fadeSeconds)
        .OnComplete([text] { text.Destroy(); })
        .Play();
}

} // namespace

void HeroView::Awake() {
    upgradeBtn = Find<Button>("Upgrade/Button");
    auto& presses = Attach<LongPressButton>(upgradeBtn);
    // A click and a long press buy through the same handler.
    presses.onClick = presses.onLongPress = [this] { OnHeroUpgradeBtn(); };
    Root().As<Button>().OnClick([this] {
        if (const Hero* hero = ShownHero())
            DialogView::OpenHeroInfoDialog(*hero, Define::HeroInfoEntryType::FightView);
    });

    Observe(NoticeType::HeroUpgrade,
            [this](const Notification& notice) { OnHeroUpgrade(notice.Msg<Define::HeroUpgradeInfo>()); });
    Observe(NoticeType::HeroFlush, [this](const Notification& notice) {
        // A notice without a hero is meant for every row. Holds must be tested before Msg reads
        // the hero.
        if (!notice.Holds<Hero>() || notice.Msg<Hero>().id == heroID)
            Reflush();
    });
    Observe(NoticeType::ShowHeroPropUpgrade, [this](const Notification& notice) {
        ShowHeroUpgrade(notice.Msg<Define::ShowHeroPropUpgradeInfo>());
    });
    Observe(NoticeType::FlushSkill, [this] { flushSkill(); });
}

void HeroView::SetData(const Hero& hero) {
    // The id must change first, because both calls below look the hero up by it.
    heroID = hero.id;
    flushSkill();
    Reflush();
}

void HeroView::FixedUpdate(float deltaTime) {
    // CanLevelUp can change its answer without a notice to this row, so the button is checked
    // again at intervals.
    if (checkUpgradeDeiltaTime.Passes(deltaTime))
        Reflush();
}

void HeroView::Update(float /*deltaTime*/) {
    // Forgets texts that have finished and destroyed themselves, leaving those still on screen.
    std::erase_if(risingTexts, [](const Node& text) { return !text.IsShown(); });
    if (!risingTexts.empty() && DialogView::IsAnyOpen())
        EndRisingTexts();
}

void HeroView::EndRisingTexts() {
    // The exchange empties the member before anything is destroyed, so no handle to a dead text
    // stays behind.
    for (const Node& text : std::exchange(risingTexts, {}))
        text.Destroy();
}

const Hero* HeroView::ShownHero() const {
    // Null for a hidden row as well as for a hero who has left, which lets the callers skip both
    // cases with one test.
    return Root().IsShown() ? Global::heroModel->GetHero(heroID) : nullptr;
}

void HeroView::Reflush() {
    const Hero* hero = ShownHero();
    if (!hero)
        return;
    Util::BindHeroFigures(Root(), *hero);
    const auto [times, cost] = HeroActions::CalcMuiltyUpgradeCost(hero->level);
    Find<Label>("Upgrade/Text")
        .SetText(times == 0
                     ? "不能升级"
                     : fmt::format("{}级\n{}金币", Util::ToChinaNumber(times), Util::ToChinaNumber(cost)));
    // Looks at the result without reporting it, or each redraw would show the player a refusal.
    const bool isAffordable = HeroActions::CanLevelUp(heroID).isOk;
    upgradeBtn.SetInteractable(isAffordable);
    // Reached at every redraw with the button enabled, so Done is called repeatedly for the same
    // step.
    if (isAffordable)
        Tutorial::Done(Define::GuideStep::Attack, upgradeBtn);
}

void HeroView::flushSkill() {
    if (const Hero* hero = ShownHero())
        Util::BindHeroBaseInfo(Root(), *hero, false);
}

void HeroView::OnHeroUpgradeBtn() {
    Util::Report(HeroActions::LevelUp(heroID));
}

// The text of a level-up lies over everything but the toasts, so it must not start under a dialog.
void HeroView::OnHeroUpgrade(const Define::HeroUpgradeInfo& upgrade) {
    if (upgrade.heroID != heroID || !ShownHero())
        return;
    if (!DialogView::IsAnyOpen()) {
        const Label text = AddText(FindInScene("UI/FloatArea"),
                                   fmt::format("+{}基础攻击力", Util::ToChinaNumber(upgrade.increceAttack)));
        const Point pointer = Stage::Current().PointerPosition();
        // Places the text up and to the left of the pointer: with the pointer at (400, 300) and a
        // text of 100 by 20 it starts at (270, 280).
        Float(text, {pointer.x - PointerClearance - text.Width(), pointer.y - text.Height()}, LevelUpRise);
        risingTexts.push_back(text);
    }
    // Outside the condition, because the new level and cost must be drawn even when a dialog
    // suppresses the text.
    Reflush();
}

void HeroView::ShowHeroUpgrade(const Define::ShowHeroPropUpgradeInfo& growth) {
    if (growth.heroID != heroID || !ShownHero())
        return;
    const Node avatar = Find("HeroBase/Content/Avatar");
    const Label text =
        AddText(avatar, fmt::format("          +{}基础攻击力", Util::ToChinaNumber(growth.num)));
    // Centred on the avatar at its lower edge: an avatar 120 wide and a text 80 wide give x = 20.
    // The position is relative to the avatar, which is the text's parent.
    Float(text, {(avatar.Width() - text.Width()) / 2, avatar.Height() - text.Height()}, GrowthRise);
    risingTexts.push_back(text);
}
