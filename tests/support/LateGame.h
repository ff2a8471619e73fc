#pragma once

#include <cstdint>

struct LateGame {
    int32_t round = 40;
    int32_t heroes = 12; // the lead included
    int32_t bagItems = 60;
    /// Every hero strikes at the shortest interval.
    bool isAtTopSpeed = false;
};

/// Turns the game that has been started into a rich late one, for tests, benchmarks and screenshots.
///
/// The lead wears four epic items, and the others in turn the lava set, the fury set and epic items. Names
/// are long, every currency, resource and blessing is plentiful, the bag has room to spare, and the frontier
/// boss stands halfway through the round. It announces nothing, so a screen should be opened afterwards.
void MakeLateGame(const LateGame& shape = {});

/// A late party at the top speed replaying the first round, which fells a boss as soon as it has spawned and
/// goes on to the next, with every drop-finding skill of the party at `dropSkillLevel`.
void MakeFarm(int32_t dropSkillLevel);
