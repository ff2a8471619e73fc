#pragma once

#include "core/MyRewardAd.h"
#include "core/Outcome.h"

#include <cstdint>

/// The treasure chest, which pays diamonds and then locks for longer with every take of the day.
namespace Chest {

/// The seconds that it stays locked after the last take.
int32_t getInterval();
bool canTakeTreasure();
/// "04:59".
std::string remainTime();
/// The chest looks richer as its rewards grow.
std::string SpritePath();

/// Rolls the profile's `treasureRandomReward`, unless one is waiting already.
Outcome Open();

/// Pays the reward that Open rolled, doubled for a VIP. Refused once that reward has been taken.
Outcome Take(int32_t rewardNum);
/// The video that doubles the reward. It pays and toasts by itself; `onReport` then learns whether the
/// viewing succeeded.
MyRewardAd DoublingVideo(int32_t rewardNum, std::function<void(bool isSuccess)> onReport);

} // namespace Chest
