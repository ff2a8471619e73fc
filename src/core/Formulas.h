#pragma once

#include "core/Decimal.h"

// The formulas that several features share.
namespace Util {

/// From this round on the gold bonus has no cap.
inline constexpr int32_t UncappedGoldRound = 30;

/// The percent of extra gold that a hit pays.
int32_t GetGoldMuiltiple();
/// The videos a day that skills add.
int32_t GetMaxExtraAdNum();
/// The seconds between two timed searches in a round, before skills shorten them.
double BaseFindInterval(int32_t round);
/// The seconds between two timed searches.
float QueryFindInterval();
/// The base of a recruit's price in a party of this size.
Decimal QueryRecruitCost(int32_t nowHeroCount);

} // namespace Util
