/*
 * Runs the bag page by marking it stale and redrawing it later. Actions and notices change or sort
 * the models and then set isStale, and Update turns any number of such marks into one reload of
 * both grids per frame. The grids pull their entries from the models by index through the
 * callbacks given in Start. The sort key lives in the user model; choosing a word or a skill takes
 * a detour through a dialog, whose answer comes back as a notice. The search progress is drawn
 * apart from this, on each update.
 */
#include "equipment/ui/BagView.h"

#include "core/Format.h"
#include "core/Formulas.h"
#include "core/Global.h"
#include "core/Saturate.h"
#include "core/UserModel.h"
#include "equipment/BagActions.h"
#include "equipment/BagModel.h"
#include "equipment/ui/BagDialogs.h"
#include "equipment/ui/Combine.h"
#include "heroes/HeroModel.h"
#include "widgets/Tutorial.h"

using Define::BagOrderType;
using Define::NoticeType;

void BagView::Start() {
    // The callback of the hero list below reads this pointer, so the panel has to be attached
    // before that list loads.
    heroEquip = &Attach<HeroEquipView>(Find("Top/HeroEquip"));
    // A list may scroll between a change and the frame that reloads it, and so ask for an entry that has
    // gone.
    bagController =
        &Attach<RecyclingList<ItemWithNameView>>(Find("Controller"), [](ItemWithNameView& cell, int index) {
            if (const auto& items = Global::bagModel->equipmentList; index < std::ssize(items))
                cell.SetData(items[index], Define::ItemInfoEntryType::Package);
        });
    heroController =
        &Attach<RecyclingList<HeroBaseView>>(Find("Top/Controller"), [this](HeroBaseView& card, int index) {
            // The chosen hero is recognised by address, not by id, so hero() has to return the
            // very element of heroList and not a copy.
            if (const auto& heroes = Global::heroModel->heroList; index < std::ssize(heroes))
                card.SetData(heroes[index], &heroes[index] == &heroEquip->hero());
        });
    searchProcessImg = Find<Bar>("Package/SearchProcess/Image");
    BindButtons();
    OfferSortKeys();
    ObserveChanges();
}

void BagView::OnShown() {
    // The page may have missed changes while it was hidden, so it reloads whenever it is shown.
    isStale = true;
    Tutorial::Done(Define::GuideStep::SwitchBag);
}

void BagView::BindButtons() {
    DialogView::OpenOnClick<Combine>(Find<Button>("Package/Ops/Left/Combine"));
    DialogView::OpenOnClick<ResourceDialog>(Find<Button>("Package/Ops/Left/Resource"));
    Find<Button>("Package/Ops/Right/Expand").OnClick([this] { AskToExpand(); });
    Find<Button>("Package/Ops/Right/SellAll").OnClick([] {
        if (Util::Report(BagActions::CanDecomposeAll()))
            DialogView::CreateDialog<SellAllDialog>();
    });
}

void BagView::OfferSortKeys() {
    const auto keys = Find<DropdownEx>("Package/Ops/Left/Sort");
    // An option's position is cast to BagOrderType and back, so the order here must match the
    // values of that enum.
    keys.SetOptions({"序号", "等级", "强化", "攻击", "攻速", "爆伤", "品质", "词条", "技能"});
    // The saved key is restored before the handler is attached; otherwise opening the page could
    // sort the bag or open a dialog.
    keys.SetValue(static_cast<int>(Global::userModel->bagOrderType));
    keys.OnChange([this](int index) {
        // The key is stored at once, even for a word or a skill. In those two cases the items stay
        // as they are until the dialog submits its choice.
        const BagOrderType key = Global::userModel->bagOrderType = BagOrderType{index};
        if (key == BagOrderType::Word)
            DialogView::CreateDialog<OrderEquipWordDialog>();
        else if (key == BagOrderType::Skill)
            DialogView::CreateDialog<OrderEquipSkillDialog>();
        else
            BagActions::Sort(key);
        isStale = true;
    });
}

void BagView::ObserveChanges() {
    // These two notices tell of items coming into the bag, so the list is sorted again before the
    // redraw. The long list of changes further down marks the page stale without sorting.
    for (const NoticeType arrival : {NoticeType::AddItem, NoticeType::UnEquipItem}) {
        Observe(arrival, [this] {
            BagActions::Sort(Global::userModel->bagOrderType);
            isStale = true;
        });
    }
    Observe(NoticeType::SortEquipWord, [this](const Notification& notice) {
        BagActions::SortByWord(notice.Msg<Define::WordID>());
        isStale = true;
    });
    Observe(NoticeType::SortEquipSkill, [this](const Notification& notice) {
        BagActions::SortBySkill(notice.Msg<Define::SkillID>());
        isStale = true;
    });
    using enum NoticeType;
    for (const NoticeType change :
         {EquipItem, EnhanceItem, SellItem, ReflushEquipInBag, DeleteItem, PackageFlush, ReflushAllEquip,
          FireHero, RecruitHero, HeroSort, ChangeBagHero, ReflushFightView})
        Observe(change, [this] { isStale = true; });
}

void BagView::AskToExpand() {
    // The price in the question is the one at the moment of asking; Expand reports its own outcome
    // after the player confirms.
    DialogView::OpenConfirmDialog(
        {.title = "背包升级",
         .content =
             fmt::format("是否花费{}钻石扩充背包10个栏位", Util::ToChinaNumber(BagActions::ExpandCost())),
         .onConfirm = Guarded([this] { isStale |= Util::Report(BagActions::Expand()); })});
}

void BagView::Update(float) {
    // The flag is cleared before the reload, so a notice that arrives during it marks the next
    // frame instead of being lost.
    if (std::exchange(isStale, false))
        ReloadData();
    ShowSearch();
}

void BagView::ReloadData() const {
    const int count = Saturate<int>(Global::bagModel->equipmentList.size());
    Find<Label>("Package/Ops/Middle/ItemCount").SetText(fmt::format("{}/{}", count, Util::GetBagGridCount()));
    bagController->ReloadData(count);
    heroController->ReloadData(Saturate<int>(Global::heroModel->heroList.size()));
}

// With an interval of 30 and 12 seconds elapsed, the bar is filled to 12 / 30 = 0.4 and the label
// reads (18).
void BagView::ShowSearch() {
    const float interval = Util::QueryFindInterval();
    const float elapsed = Global::bagModel->findDeltaTime;
    searchProcessImg.SetFill(elapsed / interval);
    const auto secondsLeft = Saturate<int32_t>(interval - elapsed);
    // The text is set when the number of seconds changes, not on each frame. shownSearchTime
    // starts empty, which differs from every number, so the first call writes the label.
    if (std::exchange(shownSearchTime, secondsLeft) != secondsLeft)
        Find<Label>("Package/Ops/Left/Resource/Time").SetText(fmt::format("({})", secondsLeft));
}
