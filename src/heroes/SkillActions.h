#pragma once

#include "core/Enums.h"
#include "core/Outcome.h"
#include "core/SkillModelItem.h"

#include <cstddef>
#include <optional>
#include <string_view>

class Hero;

/// One skill of a hero in the party, by its place in the hero's list.
struct SkillSlot {
    int32_t heroID = 0;
    size_t index = 0;

    /// Null once the hero has left.
    SkillModelItem* Find() const;
};

/// What the player does to the skills of the party. An action on a skill that has gone is refused.
namespace SkillActions {

/// Nothing while the player has not chosen.
using Choice = std::optional<Define::SkillID>;

/// Whether the skill is below its cap and its hero has any skill points; they may still be too few.
bool OffersUpgrade(SkillSlot slot);
/// Raises the skill one level for skill points.
Outcome Upgrade(SkillSlot slot);

/// Gives the skill the sort number that the player has typed, and announces FlushSkill.
Outcome Renumber(SkillSlot slot, std::string_view typed);

/// Only a hired hero of the top quality can have caps raised and skills converted.
Outcome CanOperate(SkillSlot slot);
/// The highest cap that stones give one skill of this hero.
int32_t CapLimit(const Hero& hero);
Outcome RaiseCap(SkillSlot slot);
/// The skill keeps its level, cap and number.
Outcome Convert(SkillSlot slot, Choice to);

/// The skills that a batch conversion would change: a hero who has `to` already is left out.
int32_t FromSkillCount(Define::SkillID from, Define::SkillID to);
/// All that a batch conversion needs but its stones, which count only once the player has confirmed.
Outcome CanConvertAll(Choice from, Choice to);
Outcome ConvertAll(Choice from, Choice to);

} // namespace SkillActions
