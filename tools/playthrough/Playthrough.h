#pragma once

#include "core/GameTime.h"
#include "playthrough/Player.h"
#include "support/TestGame.h"

#include <vector>

/// The first victory over one boss.
struct Victory {
    int32_t round = 0;
    int32_t bossID = 0;
    int32_t day = 0;           // from 1
    int32_t playedSeconds = 0; // of that day's sitting; 0 for a boss that fell during the absence before it
};

/// A new game in the hands of the Player, who sits down to it once a day and holds the screen throughout. In
/// between, the game is quit, and started from its save on the next day.
class Playthrough {
public:
    Playthrough(TestMachine& machine, int32_t seed);

    /// Plays the next day, and returns the bosses that fell for the first time.
    std::vector<Victory> PlayDay(int32_t sittingSeconds = GameTime::Hour);

    const Player& GetPlayer() const { return player; }

private:
    void RecordVictories(int32_t playedSeconds, std::vector<Victory>& victories);

    TestGame session;
    Player player;
    const GameTime firstSitting;
    int32_t day = 0;
    int32_t beatenBosses = 0; // over all rounds
};
