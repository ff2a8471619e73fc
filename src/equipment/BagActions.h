#pragma once

#include "core/Outcome.h"
#include "equipment/Equipment.h"

#include <set>

// What the player can do with the bag as a whole.
namespace BagActions {

/// Sorts the bag and remembers the key.
void Sort(Define::BagOrderType type);
void SortByWord(Define::WordID word);
void SortBySkill(Define::SkillID skill);

Decimal ExpandCost();
Outcome CanExpand();
Outcome Expand();

/// The items of one quality that are neither locked nor enhanced, as the player was shown them. A find that
/// arrives later is not among them, and so is never decomposed unseen.
struct SpareItems {
    Define::QualityType quality{};
    std::set<ItemSerial> items;
    int64_t stones = 0;

    /// Whether to ask before they go.
    bool IsPrecious() const { return quality >= Define::QualityType::Master; }
};

Outcome CanDecomposeAll();
SpareItems CollectSpare(Define::QualityType quality);
/// Decomposes those of them that are still spare, and pays for just these. Announces ReflushAllEquip.
Outcome DecomposeAll(const SpareItems& group);

} // namespace BagActions
