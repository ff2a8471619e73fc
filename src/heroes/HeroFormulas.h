#pragma once

#include "core/BigInt.h"
#include "core/Decimal.h"
#include "core/Enums.h"

#include <string>

class Hero;

// What a hero's level is worth and costs, what a recruit is called and costs, and how many may join.
namespace Util {

/// The base attack that a level gives.
int64_t QueryLevelAttack(int64_t level);
/// The gold for the level-up that ends at `level`.
BigInt QueryUpgradeNeedMoney(int64_t level);
/// The gold for the `times` level-ups that follow `level`. It takes no longer for many than for one.
BigInt QueryUpgradeNeedMoney(int64_t level, int32_t times);
/// The seconds between two hits.
float QueryAttackInterval(int32_t speedLevel);

std::string randomName(Define::Sex sex);
/// The largest party, the lead included.
int32_t QueryRecruitCount();
/// The gold that hiring this hero costs the party as it is now.
Decimal QueryHeroCost(const Hero& hero);

} // namespace Util
