/*
 * Shows the waiting heroes that pass the filters in a list of reused rows and runs the free and
 * the paid refresh. Reflush is the one place that rebuilds shownRecruits and reloads the list, and
 * notices, refreshes and page openings all lead to it. A one-second tick looks for a due free
 * refresh, counts down the paid button's cooldown and updates the timer. Start must run before the
 * rest, as it attaches the list and finds the button they use.
 */
#include "heroes/ui/RecruitView.h"

#include "core/Format.h"
#include "core/Global.h"
#include "heroes/HeroFormulas.h"
#include "heroes/RecruitModel.h"
#include "heroes/Recruiting.h"
#include "heroes/ui/HeroCard.h"
#include "heroes/ui/HeroInfoDialog.h"
#include "heroes/ui/RecruitFilterDialog.h"
#include "platform/ui/RecyclingList.h"

namespace {

constexpr int32_t RefreshCoolDownTicks = 1;

/// One waiting hero, with the button that hires it. The list reuses it for other heroes.
class RecruitItem final : public View {
public:
    static constexpr std::string_view Template = "Prefabs/RecruitItem";

    // The row keeps only the hero's id and looks the hero up at each use, because a hero may stop
    // waiting while its row is still on screen.
    void SetData(int32_t recruitID) {
        heroID = recruitID;
        if (Hero* hero = Waiting()) {
            hero->Recalculate();
            Util::BindHeroBaseInfo(Root(), *hero, true);
            ShowPrice();
        }
    }

private:
    void Awake() override {
        recruitBtn = Find<Button>("Recruit");
        // The id is read when the button is pressed, not when the handler is set, so one handler
        // serves every hero the row is reused for.
        recruitBtn.OnClick([this] { Util::Report(Recruiting::Hire(heroID)); });
        Root().As<Button>().OnClick([this] {
            if (const Hero* hero = Waiting())
                DialogView::OpenHeroInfoDialog(*hero, Define::HeroInfoEntryType::RecruitView);
        });
    }

    void FixedUpdate(float deltaTime) override {
        if (priceChecks.Reaches(deltaTime))
            ShowPrice();
    }

    // Null when no waiting hero has this id, so callers check before use.
    Hero* Waiting() const { return Global::recruitModel->GetWaiting(heroID); }

    // The button stays usable, so that it can say why the hero cannot be hired.
    void ShowPrice() const {
        if (const Hero* hero = Waiting())
            recruitBtn.SetText("费用:" + Util::ToChinaNumber(Util::QueryHeroCost(*hero)));
        recruitBtn.Set("canHire", Recruiting::CanHire(heroID).isOk);
    }

    int32_t heroID = 0;
    Button recruitBtn;
    Interval priceChecks{1};
};

} // namespace

void RecruitView::Start() {
    recruitHeroList =
        &Attach<RecyclingList<RecruitItem>>(Find("RecruitList"), [this](RecruitItem& row, int index) {
            // The index is valid because Reflush reloads the list with the size of this same
            // vector; the two must change together.
            row.SetData(shownRecruits.at(static_cast<size_t>(index)));
        });
    flushBtn = Find<Button>("Top/Reflush/ReflushBtn");
    flushBtn.OnClick([this] { OnPaidRefresh(); });
    DialogView::OpenOnClick<RecruitFilterDialog>(Find<Button>("Top/Filter"));
    Observe(Define::NoticeType::RecruitHero, [this] { Reflush(); });
    Observe(Define::NoticeType::RecruitFilterSettingChange, [this] { Reflush(); });
    ReloadRecuritTimesInfo();
}

// The round, the party and the hour may all have moved on while the page was hidden.
void RecruitView::OnShown() {
    ShowMultipliers();
    Tick();
    Reflush();
}

void RecruitView::FixedUpdate(float deltaTime) {
    if (ticks.Reaches(deltaTime))
        Tick();
}

// When a free refresh has just happened the list is rebuilt and the button text waits for the next
// tick.
void RecruitView::Tick() {
    if (Recruiting::RefreshIfDue())
        ShowNewRecruits();
    else
        ReloadRecuritTimesInfo();
    Find<Label>("Bottom/ColdDown/Text")
        .SetText(Format::HoursMinutesSeconds(Global::recruitModel->SecondsToFreeRefresh()));
    Util::BindPartySize(Find("Bottom/Number"));
}

void RecruitView::OnPaidRefresh() {
    if (!Util::Report(Recruiting::PaidRefresh()))
        return;
    ShowNewRecruits();
    // The cooldown must be set before the button is relabelled, since later ticks read it to
    // decide whether to enable the button again.
    btnColdown = RefreshCoolDownTicks;
    flushBtn.SetInteractable(false);
    flushBtn.SetText(fmt::format("冷却({})", btnColdown));
}

void RecruitView::ShowMultipliers() {
    const std::vector<int32_t> recuritTimes = Recruiting::Multipliers();
    std::vector<std::string> options;
    for (const int32_t times : recuritTimes)
        options.push_back(std::to_string(times));

    const auto chooser = Find<Dropdown>("Top/Reflush/Dropdown");
    chooser.SetVisible(options.size() > 1);
    chooser.SetOptions(options);
    // The dropdown works with positions, not multipliers: with options 1, 10 and 100 and a current
    // multiplier of 10, the value set is 1.
    chooser.SetValue(static_cast<int>(std::ranges::find(recuritTimes, Global::recruitModel->recruitTimes) -
                                      recuritTimes.begin()));
    // The handler keeps its own copy of the multipliers, so that an index still means the option
    // that was on display.
    chooser.OnChange([this, recuritTimes](int index) {
        Global::recruitModel->recruitTimes = recuritTimes.at(static_cast<size_t>(index));
        ReloadRecuritTimesInfo();
    });
}

void RecruitView::ReloadRecuritTimesInfo() {
    // The count drops before it is shown. From 1, the next call shows 0 and leaves the button
    // disabled, and the call after that enables it.
    if (btnColdown > 0)
        return flushBtn.SetText(fmt::format("冷却({})", --btnColdown));
    flushBtn.SetInteractable(true);
    flushBtn.SetText(fmt::format("{}x刷新\n({}次)", Global::recruitModel->recruitTimes,
                                 Recruiting::AffordableRefreshes()));
}

void RecruitView::ShowNewRecruits() {
    Reflush();
    // New heroes are shown from the top, whereas a plain Reflush after hiring or filtering does
    // not move the list here.
    Find<ScrollView>("RecruitList").SetScrollPosition(0);
}

void RecruitView::Reflush() {
    shownRecruits = Recruiting::ShownRecruits();
    recruitHeroList->ReloadData(static_cast<int>(shownRecruits.size()));
    Find("Empty").SetVisible(shownRecruits.empty());
    Util::BindPartySize(Find("Bottom/Number"));
}
