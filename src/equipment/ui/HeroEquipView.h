#pragma once

#include "equipment/Equipment.h"
#include "widgets/View.h"

#include <vector>

class Hero;

/// A small hero card: portrait, name and attack.
class HeroBaseView final : public Component {
public:
    static constexpr std::string_view Template = "Prefabs/Bag/HeroCell";

    /// A tap makes this hero the chosen one of the bag page.
    void SetData(const Hero& hero, bool isChosen) const;
};

/// The chosen hero of the bag page, with its four slots. It answers the item dialog's requests to put an item
/// on or to take it off.
class HeroEquipView final : public View {
public:
    /// The lead, when the hero who was chosen has left the party.
    const Hero& hero() const;

private:
    void Start() override;
    void OnShown() override;
    void OnHidden() override { RemoveNotifications(); }

    void Reflush();
    /// After a move the card's attack is labelled; a redraw shows the bare number again.
    void ShowDamage() const;
    void AfterMove(const Outcome& outcome);

    int32_t heroID = Define::LeadHeroID;
    /// What the slots show, which a decomposition may take off before the card hears of it.
    std::vector<ItemSerial> shownItems;
};
