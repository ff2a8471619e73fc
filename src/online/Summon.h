#pragma once

#include "core/AssistInfo.h"
#include "core/Define.h"
#include "core/Interval.h"
#include "online/ServerReply.h"

/// The assist character: another player's, whom the server picks from the rank list. For five minutes it
/// fires a bullet a second at the boss. The profile holds it, as `tmpAssistInfo`.
namespace Summon {

/// The seconds that are left of the hour after the last summons; 0 or less once it is over.
int64_t ColdDownLeft();
Outcome CanCall();
/// The diamonds are spent only when somebody has answered.
Outcome Call(OnReply done);

/// Null unless one is helping now.
const AssistInfo* Helper();

/// Rolls the damage of a bullet into `attackNum`.
void CalculateHurt(AssistInfo& info);

/// Times the helper's bullets.
class Gun {
public:
    /// True on the step that fires one, whose damage has then been rolled. It waits while the boss is dead.
    bool Fires(float deltaTime);

private:
    Interval timeInterval{Define::AssistAttackInterval};
};

/// Queues the hit of a bullet that has reached the boss.
void LandBullet();

} // namespace Summon
