#pragma once

#include "core/Decimal.h"
#include "core/Outcome.h"

/// Rolling the skills of every boss anew. A refresh uses up one of the stored times, which come back one by
/// one up to a cap. It is free while the store is full; otherwise it also costs diamonds or a video.
namespace BossRefresh {

/// The seconds in which one time comes back.
int64_t ColdDown();
int32_t Cap();
bool IsFull();
/// Adds the times that have come back since the last call.
void CalculateTimes();

/// Refused while no time is stored.
Outcome CanRefresh();
Outcome DiamondPay();
/// The refresh itself, once it has been paid for. It needs a running Battle, which respawns the boss.
Outcome ReflushBoss();

bool IsExpandOffered();
Decimal ExpandCost();
/// Whether the cap can rise any further, whatever that costs.
Outcome CanExpand();
/// Raises the cap by one, for diamonds.
Outcome Expand();

} // namespace BossRefresh
