#pragma once

#include "core/Outcome.h"
#include "core/ZhuFu.h"

/// Where blessings are raised with Titan stones, and reset for diamonds.
namespace Temple {

/// A refusal has no message: the row only hides its button.
Outcome CanUpgrade(ZhuFuType type);
Outcome Upgrade(ZhuFuType type);

/// In diamonds. It grows with every reset, up to a limit.
int32_t ResetCost();
Outcome CanReset();
/// Takes every blessing back to level 0 and returns all the stones that were paid for them.
Outcome Reset();

} // namespace Temple
