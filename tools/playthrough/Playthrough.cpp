/*
 * Plays a seeded game day by day and reports the bosses beaten. PlayDay restarts the session on
 * every day but the first, then steps game and battle through the sitting, with regular looks
 * around by the Player. RecordVictories compares the progress with a count that is kept between
 * days, so no boss is reported twice.
 */
#include "playthrough/Playthrough.h"

#include "battle/Battle.h"
#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "support/TestMachine.h"

#include <cmath>

namespace {

constexpr int32_t SecondsBetweenLooks = 10;

/// The seed has to be in place before the new game rolls its starter weapon.
TestMachine& Seeded(TestMachine& machine, int32_t seed) {
    Util::SetSeed(seed);
    return machine;
}

} // namespace

Playthrough::Playthrough(TestMachine& machine, int32_t seed)
    : session(Seeded(machine, seed)), firstSitting(TimeManager::WebTime) {
    Global::userModel->isAutoNextBoss = true;
}

std::vector<Victory> Playthrough::PlayDay(int32_t sittingSeconds) {
    // Measured from the first sitting, so the days do not drift: if the first one took an hour of
    // game time, the absence is 23 hours.
    if (day > 0)
        session.Restart(firstSitting + day * GameTime::Day - TimeManager::WebTime);
    ++day;
    std::vector<Victory> victories;
    RecordVictories(0, victories);

    Battle battle;
    battle.isPress = true;
    // Only the save on quitting is ever read, and the others would take most of the time.
    Global::dontSave = true;
    for (int32_t second = 1; second <= sittingSeconds; ++second) {
        // Rounded, so that a quotient just below a whole number does not lose a step.
        for (long step = std::lround(1 / FixedDeltaTime); step > 0; --step) {
            session.game->FixedUpdate(FixedDeltaTime);
            battle.FixedUpdate(FixedDeltaTime);
        }
        RecordVictories(second, victories);
        if (second % SecondsBetweenLooks == 0)
            player.LookAround();
    }
    Global::dontSave = false;
    return victories;
}

void Playthrough::RecordVictories(int32_t playedSeconds, std::vector<Victory>& victories) {
    const int32_t frontier =
        Global::userModel->round * Define::BossesPerRound + Global::bossModel->processBossID;
    // If a round had ten bosses, standing at round 2 boss 4 would give a frontier of 24, and the
    // last entry, made at a count of 22, would be round 2 boss 3.
    for (; beatenBosses + 1 < frontier; ++beatenBosses) {
        victories.push_back({.round = beatenBosses / Define::BossesPerRound,
                             .bossID = beatenBosses % Define::BossesPerRound + 1,
                             .day = day,
                             .playedSeconds = playedSeconds});
    }
}
