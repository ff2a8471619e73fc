#pragma once

#include "core/Outcome.h"
#include "heroes/Hero.h"
#include "heroes/HeroFormulas.h"

#include <vector>

/// The party, and the game-wide bonuses that its skills add up to. Saved under "hero".
class HeroModel {
public:
    /// Throws std::out_of_range before a new game has made its lead.
    Hero& GetLead() { return heroList.at(0); }
    const Hero& GetLead() const { return heroList.at(0); }
    Hero* GetHero(int32_t heroID);
    const Hero* GetHero(int32_t heroID) const;

    /// Refused while the party is full.
    Outcome CanJoin() const;
    /// Takes in a hired or mailed hero, and announces RecruitHero. A hero whose id is in use gets a new one.
    Outcome Join(Hero hero);
    /// The hero's items leave with it.
    void RemoveHero(int32_t heroID);

    /// Adds up the game-wide bonuses afresh, from the party's skills, its items' skills and the blessings.
    void RecaculateSkill() const;
    void RecalculateHeroes();
    /// Both of the above, for whenever the team's bonuses, the lead's or the blessings have changed.
    void RebuildBonuses();

    /// Adds `times` growths of the learning skill to the lead's base attack, and returns what they came to.
    Decimal GrowLeadAttack(int64_t times);
    /// One growth, as the main loop makes it: it is announced to the team page.
    void TickLearnSkill();

    void Serialize(Archive& archive);
    /// Throws std::runtime_error for a party that could not be played.
    void Validate() const;

    /// The lead comes first.
    std::vector<Hero> heroList;
};

namespace Util {

bool IsInGroupHero(int32_t heroID);
/// The lead first, then the highest key first. Heroes with equal keys keep their order.
void SortHero(std::vector<Hero>& heroes, Define::HeroOrderType type);

} // namespace Util
