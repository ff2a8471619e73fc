#pragma once

#include "core/Outcome.h"

#include <array>
#include <cstdint>

/// The ladder of daily diamonds, one step for each calendar day. The new-day rules keep or break the streak.
namespace SignIn {

/// The diamonds of each day.
inline constexpr std::array<int32_t, 7> reward = {1000, 2000, 3000, 4000, 5000, 6000, 7000};

bool IsClaimed(int32_t day);
Outcome CanClaim(int32_t day);
Outcome Claim(int32_t day);

} // namespace SignIn
