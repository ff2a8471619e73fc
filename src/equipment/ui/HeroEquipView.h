#pragma once

#include "widgets/View.h"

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

    void Reflush() const;
    void AfterMove(const Outcome& outcome) const;

    int32_t heroID = Define::LeadHeroID;
};
