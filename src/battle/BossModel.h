#pragma once

#include "battle/Boss.h"
#include "core/Define.h"
#include "equipment/Equipment.h"

#include <map>
#include <optional>
#include <vector>

/// What kills of a boss drop. Past what the player could keep, pieces are counted rather than rolled, and
/// each of them decomposes for what a set piece of its slot and round gives on average.
struct SetDrops {
    std::vector<Equipment> pieces; // rolled, in the order they dropped
    int64_t countedPieces = 0;
    int64_t countedStones = 0;
};

/// What a refresh does to the skills of the boss that was being fought: it keeps half of them and draws the
/// other half anew, and the halves change places for the next refresh.
class SkillFilter {
public:
    void Clean() { *this = SkillFilter(); }
    void Serialize(Archive& archive);

    int32_t round = 0;
    int32_t id = 0; // the boss, or 0 for none
    std::vector<int32_t> excludeSkills;
    std::vector<int32_t> includeSkills;
    /// What the last refresh gave the boss, which its round's seed alone would not give again.
    std::vector<SkillModelItem> recordSkills;
};

/// How far the player has come and which boss is being fought. Saved under "boss".
///
/// Every boss of the rounds below the profile's `round` is open. In that top round the bosses up to the
/// frontier are, and beating the frontier boss moves it on. A new BossModel is that of a new game.
class BossModel {
public:
    using RoundSkills = std::map<Define::BossID, std::vector<SkillModelItem>>;

    /// The boss's row of the game data; nothing for an id that has none.
    static const Boss* FindRow(int32_t bossID);
    /// The equipment that the boss list shows under a boss.
    static std::vector<Equipment> ListedDrops(int32_t bossID);

    /// A fresh copy of the chosen boss of the round being fought.
    Boss NewBoss();
    Boss NewBoss(int32_t bossID, int32_t round);
    /// Rolls the round if that has not been done yet. The round is 1 or more.
    std::vector<SkillModelItem> GetBossSkills(int32_t round, Define::BossID bossID);
    /// Rolls from the round's stored seed, or from a new one that it stores.
    RoundSkills GenRoundBossSkills(int32_t chooseRound);

    // These choose a boss; the caller spawns it.
    void ChangeRound(int32_t round);
    void ChangeBoss(int32_t bossID);
    void NextBoss();

    bool IsOpen(int32_t round, int32_t bossID) const;
    /// Whether beating curBossInfo moves the frontier.
    bool IsFightingFrontier() const;
    /// Moves the frontier past curBossInfo, and gives the rewards of a first victory.
    void NextProcess(bool isShowSellInfo);
    void NewRound();
    /// Spawns the next boss in place of one that was saved in the countdown after its kill, whose rewards
    /// have been given.
    void RespawnRewardedBoss();

    /// The set pieces that `times` kills of the boss drop, for BagModel::PickDrops. However great the
    /// bonus, no more than the bag's free places and a few more for each kill are rolled one by one; the
    /// others are counted, each at a threshold of its own as if it were rolled.
    SetDrops BossDrop(const Boss& boss, int32_t times) const;

    /// Throws std::runtime_error for a state that could not be played.
    void Validate() const;
    void Serialize(Archive& archive);

    int32_t processBossID = 1;   // the frontier
    int32_t curChooseBossID = 1; // being fought, or the next to spawn
    /// Missing only until the main scene has started. A beaten boss stays until the next one spawns.
    std::optional<Boss> curBossInfo;
    SkillFilter skillFilter;
    int32_t bossCount = Define::BossesPerRound;
};
