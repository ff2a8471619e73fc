#pragma once

#include "core/Outcome.h"

#include <cstdint>
#include <vector>

/// What the player does on the recruit page.
namespace Recruiting {

/// Brings new recruits if their hour has passed, and tells whether it has.
bool RefreshIfDue();

/// The multipliers of the paid refresh that the round allows, the smallest first.
std::vector<int32_t> Multipliers();
/// How many paid refreshes the tickets in the bag are good for.
int64_t AffordableRefreshes();
Outcome PaidRefresh();

/// The ids of the waiting heroes who pass the filters.
std::vector<int32_t> ShownRecruits();

Outcome CanHire(int32_t heroID);
Outcome Hire(int32_t heroID);

} // namespace Recruiting
