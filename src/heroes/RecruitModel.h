#pragma once

#include "heroes/Hero.h"

#include <map>
#include <vector>

/// The heroes who wait to be hired, and the player's filters over them. Saved under "recruit".
class RecruitModel {
public:
    /// The multipliers of the paid refresh, each with the round that opens it.
    static const std::map<int32_t, int32_t> FirstRoundOfMultiplier;

    /// Replaces the waiting heroes by `num` new ones, and starts the free refresh's hour again.
    void FlushRecruitHeros(int32_t num);

    Hero* GetWaiting(int32_t heroID);
    bool PassesFilters(const Hero& hero) const;
    /// Ticks every skill as wanted.
    void WantEverySkill();

    /// Negative once the free refresh is due.
    int64_t SecondsToFreeRefresh() const;

    void Serialize(Archive& archive);
    /// Throws std::runtime_error for a state that could not be played.
    void Validate() const;

    std::vector<Hero> waitRecruitHeros;
    int64_t lastUpdateTime = 0; // Unix time of the last refresh
    /// By number of skills: the roll of 0 to 99 has to stay below this. The largest number is tried first.
    std::map<int32_t, int32_t> skillNumProbility = {{4, 5}, {3, 15}, {2, 30}};
    int32_t recruitTimes = 1; // multiplier of the paid refresh

    // The filters. A missing entry reads as false, or as 0.
    std::map<int32_t, bool> recruitFilterQualify = {{0, true}, {1, true}, {2, true}, {3, true}};
    std::map<int32_t, bool> recruitFilterSkillNum = {{1, true}, {2, true}, {3, true}, {4, true}};
    std::map<Define::SkillID, bool> recuritAvalibleSkill;
    std::map<Define::SkillID, int32_t> recuritAvalibleSkillLevel; // the lowest acceptable cap
};
