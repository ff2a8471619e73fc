/*
 * Runs the team page: a recycling list of HeroView rows under buttons for sorting, team info and
 * further functions. Awake wires the controls and creates the list once; OnShown then sorts by the
 * stored order, which also fills the list. Sort and the observed notices both end in Reflush,
 * which recalculates the heroes before the rows are bound. The observers last until OnHidden
 * removes them.
 */
#include "heroes/ui/FightView.h"

#include "core/Global.h"
#include "core/UserModel.h"
#include "heroes/HeroActions.h"
#include "heroes/HeroModel.h"
#include "heroes/ui/HeroCard.h"
#include "heroes/ui/HeroView.h"
#include "heroes/ui/SkillDialogs.h"
#include "heroes/ui/TeamInfo.h"
#include "heroes/ui/UpgradeStepButton.h"
#include "platform/ui/RecyclingList.h"

namespace {

using Define::HeroOrderType;
using Define::NoticeType;

// Pairs the name of each button in SortPanel with its order. Awake uses the table to wire the
// buttons and Sort to mark the chosen one, so a new order needs an entry here and a child of that
// name.
constexpr std::pair<std::string_view, HeroOrderType> SortButtons[] = {
    {"Order", HeroOrderType::Order}, {"Level", HeroOrderType::Level}, {"Attack", HeroOrderType::Attack},
    {"Speed", HeroOrderType::Speed}, {"Crit", HeroOrderType::Crit},   {"CritHurt", HeroOrderType::CritHurt},
    {"Skill", HeroOrderType::Skill},
};

/// The team page's functions.
class GongnengDialog final : public BaseDialog {
public:
    static constexpr std::string_view Template = "Prefabs/Dialog/GongnengDialog";

private:
    void Start() override {
        BaseDialog::Start();
        Find<Button>("Panel/Content/PiLiangZhuanHuan").OnClick(DialogView::OpenPiLiangJiNengDialog);
        Attach<MuiltyUpgradeBtn>(Find("Panel/Content/LevelNum"));
        CloseOnClick("Panel/Bottom/Button");
    }
};

} // namespace

void FightView::Awake() {
    using enum Define::UpgradeBtnType;
    Attach<UpgradeStepButton>(Find("TopButton/LevelNum"), std::vector{Single, Ten, Hundred, Thousand, MAX});
    DialogView::OpenOnClick<TeamInfo>(Find<Button>("TopButton/TeamInfo/Button"));
    DialogView::OpenOnClick<GongnengDialog>(Find<Button>("TopButton/Gongneng"));

    sortContainer = Find("SortPanel");
    Find<Button>("TopButton/Order/Button").OnClick([this] {
        // The same button opens and closes the panel.
        sortContainer.SetVisible(!sortContainer.IsShown());
    });
    // The panel is itself a button, so a press on it closes it without sorting.
    sortContainer.As<Button>().OnClick([this] { sortContainer.SetVisible(false); });
    for (const auto& [name, type] : SortButtons)
        sortContainer.Find<Button>(name).OnClick([this, key = type] { Sort(key); });

    // The list asks for a row by index, and the row is given the hero now at that place in
    // heroList. The pointer is kept for Reflush, so this must run before the first Sort.
    listController = &Attach<RecyclingList<HeroView>>(Find("HeroList"), [](HeroView& row, int index) {
        // A hidden page hears of no dismissal, yet its list asks for more rows when the layout grows.
        if (const auto& heroes = Global::heroModel->heroList; index < std::ssize(heroes))
            row.SetData(heroes[index]);
    });
}

void FightView::OnShown() {
    Sort(Global::userModel->fightHeroOrder);
    // Registered at each showing, to match the removal in OnHidden; doing it in Awake would leave
    // the page deaf after its first hiding.
    for (const NoticeType notice :
         {NoticeType::RecruitHero, NoticeType::FireHero, NoticeType::ReflushFightView})
        Observe(notice, [this] { Reflush(); });
}

// Victories make room in the party while the page is open.
void FightView::FixedUpdate(float deltaTime) {
    if (sizeChecks.Reaches(deltaTime))
        Util::BindPartySize(Find("TopButton/Number"));
}

void FightView::Sort(HeroOrderType type) {
    HeroActions::SortParty(type);
    sortContainer.SetVisible(false);
    // Sets the flag on every button, which also clears the mark of the earlier choice.
    for (const auto& [name, key] : SortButtons)
        sortContainer.Find(name).Set("isChosen", key == type);
    Reflush();
}

void FightView::Reflush() {
    // Must come before ReloadData, or the rows would be bound to outdated figures.
    Global::heroModel->RecalculateHeroes();
    listController->ReloadData(static_cast<int>(Global::heroModel->heroList.size()));
    Util::BindPartySize(Find("TopButton/Number"));
}
