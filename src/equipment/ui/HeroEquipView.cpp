/*
 * Draws the hero cards and carries out moves of items between the bag and the chosen hero. A tap
 * on a card broadcasts the hero, and the panel stores its id and redraws. The item dialog sends
 * requests rather than moving anything itself; the panel answers them for its current hero,
 * redraws, labels the damage and closes the dialog. The observers are added each time the panel is
 * shown and removed when it is hidden, so they do not pile up.
 */
#include "equipment/ui/HeroEquipView.h"

#include "core/Format.h"
#include "core/Global.h"
#include "equipment/ItemActions.h"
#include "equipment/ui/ItemInfoDialog.h"
#include "equipment/ui/ItemViews.h"
#include "heroes/HeroModel.h"
#include "heroes/ui/HeroCard.h"
#include "heroes/ui/HeroInfoDialog.h"

#include <algorithm>

using Define::NoticeType;

namespace {

void LoadData(const Node& card, const Hero& hero) {
    Util::BindHeroAvatar(card.Find("Avatar"), hero);
    card.Find<Label>("Info/Name").SetName(hero.name);
    card.Find<Label>("Info/Attack").SetText(Util::ToChinaNumber(hero.attack()));
}

} // namespace

void HeroBaseView::SetData(const Hero& hero, bool isChosen) const {
    LoadData(Root(), hero);
    Root().Set("isChosen", isChosen);
    // The handler keeps the id and looks the hero up at the tap, since the hero may have left
    // since the card was drawn. In that case the tap does nothing.
    Root().As<Button>().OnClick([id = hero.id] {
        if (const Hero* tapped = Global::heroModel->GetHero(id))
            Dispatcher::Instance().BroadEvent(NoticeType::ChangeBagHero, *tapped);
    });
}

const Hero& HeroEquipView::hero() const {
    // heroID is left as it is when its hero has gone; the lead merely stands in, so callers get a
    // valid hero without a check.
    const Hero* chosen = Global::heroModel->GetHero(heroID);
    return chosen ? *chosen : Global::heroModel->GetLead();
}

void HeroEquipView::Start() {
    Find<Button>("Content/SmallHeroInfo").OnClick([this] {
        DialogView::OpenHeroInfoDialog(hero(), Define::HeroInfoEntryType::BagView);
    });
}

void HeroEquipView::OnShown() {
    Observe(NoticeType::RequestEquipItem, [this](const Notification& notice) {
        // The notice carries a whole Equipment, of which the serial alone is used: the action
        // finds the current item by it.
        AfterMove(ItemActions::Equip(hero().id, notice.Msg<Equipment>().serial));
    });
    Observe(NoticeType::RequestUnEquipItem, [this](const Notification& notice) {
        AfterMove(ItemActions::UnEquip(notice.Msg<Equipment>().serial));
    });
    Observe(NoticeType::ChangeBagHero, [this](const Notification& notice) {
        // The bag page hears this notice too but reloads in its Update, by which time the new id
        // is set, whichever observer runs first.
        heroID = notice.Msg<Hero>().id;
        Reflush();
    });
    // A worn item that is decomposed comes off its hero, whose card then tells the damage as after any move.
    Observe(NoticeType::SellItem, [this](const Notification& notice) {
        // This must be read before Reflush, which rebuilds shownItems from what the hero wears now
        // and so forgets the item that was taken off.
        const bool wasShown = std::ranges::count(shownItems, notice.Msg<Equipment>().serial) > 0;
        Reflush();
        if (wasShown)
            ShowDamage();
    });
    for (const NoticeType change :
         {NoticeType::EnhanceItem, NoticeType::ReflushEquipInBag, NoticeType::ReflushAllEquip,
          NoticeType::FireHero, NoticeType::ReflushFightView})
        Observe(change, [this] { Reflush(); });
    Reflush();
}

void HeroEquipView::Reflush() {
    LoadData(Find("Content/SmallHeroInfo"), hero());
    ShowWornItems(Find("Content/Equips"), hero().equipments, Define::ItemInfoEntryType::HeroEquipment);
    // The list is rebuilt together with the slots, so it matches what is on the screen.
    shownItems.clear();
    for (const auto& [slot, item] : hero().equipments)
        shownItems.push_back(item.serial);
}

void HeroEquipView::ShowDamage() const {
    Find<Label>("Content/SmallHeroInfo/Info/Attack").SetText("伤害:" + Util::ToChinaNumber(hero().attack()));
}

void HeroEquipView::AfterMove(const Outcome& outcome) {
    // A refused move leaves the panel as it was and the item dialog open, so the player can try
    // something else.
    if (!Util::Report(outcome))
        return;
    Reflush();
    // Reflush writes the bare attack into the same label, so the labelled damage has to come after
    // it.
    ShowDamage();
    DialogView::CloseItemInfoDialog();
}
