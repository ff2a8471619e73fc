#pragma once

#include "core/BigInt.h"
#include "core/Enums.h"
#include "core/Outcome.h"

#include <string>
#include <vector>

/// What the player does to the heroes of the party. An action on a hero who has left is refused.
namespace HeroActions {

/// Sorts the party, remembers the key and announces HeroSort.
void SortParty(Define::HeroOrderType type);

struct UpgradeQuote {
    int32_t times = 0;
    BigInt cost;
};

/// What the chosen step buys from `level` on. MAX always leaves some gold, so it may buy no level at all.
UpgradeQuote CalcMuiltyUpgradeCost(int64_t level);
/// Chooses the step that follows the present one among `steps`, or else their first, and announces HeroFlush.
void NextUpgradeStep(const std::vector<Define::UpgradeBtnType>& steps);
Outcome CanLevelUp(int32_t heroID);
Outcome LevelUp(int32_t heroID);

/// Whether the hero may be fired, promoted, renamed and numbered: any in the party but the lead.
bool IsEditable(int32_t heroID);

Outcome Fire(int32_t heroID);

/// All that a promotion needs but its diamonds, which count only once the player has confirmed.
Outcome CanPromote(int32_t heroID);
/// `from` is the quality whose price the player has agreed to.
Outcome Promote(int32_t heroID, Define::HeroQualify from);
Define::HeroQualify NextQuality(Define::HeroQualify quality);

Outcome CanRename(int32_t heroID);
Outcome Rename(int32_t heroID, std::string name);

Outcome CanRenumber(int32_t heroID);

} // namespace HeroActions
