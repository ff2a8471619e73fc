/*
 * Rolls the heroes who can be hired and tests them against the player's filters. A refresh throws
 * away the whole waiting list, then gives each new hero a quality, a number of skills, the skills
 * with their caps and finally the totals, each step building on those before it. The player's
 * round decides which qualities and skills can turn up. The filters judge a hero without touching
 * the list.
 */
#include "heroes/RecruitModel.h"

#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

#include <stdexcept>

namespace {

using Define::HeroQualify;
using Define::SkillID;

constexpr int32_t QualityRollLimit = 1000;

/// A recruit has the first of these qualities that the round allows and the roll does not exceed.
struct QualityOdds {
    HeroQualify quality;
    int32_t highestRoll;
};
// The order matters, since the first match wins. A roll of 30 is too high for Leader and gives
// Elite; if the round does not allow Elite yet, it falls through to Expert, and then to Normal.
constexpr QualityOdds QualitiesByRarity[] = {
    {HeroQualify::Leader, 5}, {HeroQualify::Elite, 50}, {HeroQualify::Expert, 100}};

bool IsOffered(SkillID skill, int32_t round) {
    switch (skill) {
    case SkillID::LearnSkill:
    // These two never turn up on a recruit, in whatever round.
    case SkillID::GrowSkill: return false;
    case SkillID::WeakDefence:
    case SkillID::CritHurtDefence: return round >= 1;
    case SkillID::ZhanXingShu: return round >= 5;
    // A skill without a case of its own is offered from round 0 on.
    default: return true;
    }
}

HeroQualify RollQuality(int32_t round) {
    const int32_t roll = Util::RandomRange(0, QualityRollLimit);
    for (const auto& [quality, highestRoll] : QualitiesByRarity) {
        if (roll <= highestRoll && round >= Define::heroQualifyNeedRound.at(quality))
            return quality;
    }
    return HeroQualify::Normal;
}

int32_t RollSkillCount(const std::map<int32_t, int32_t>& limits) {
    const int32_t roll = Util::HundredRand();
    // Goes from the largest number of skills down. With the default limits a roll of 3 gives four
    // skills, 12 gives three, 20 gives two and 30 gives one. The limits therefore overlap: three
    // skills come from the rolls 5 to 14, not from all 15 below the limit.
    const auto reached =
        std::find_if(limits.rbegin(), limits.rend(), [&](const auto& limit) { return roll < limit.second; });
    return reached == limits.rend() ? 1 : reached->first;
}

void RollSkills(Hero& hero, const std::vector<SkillID>& offered, int32_t count) {
    // Throws std::out_of_range for a number of skills without a range, so the table also needs an
    // entry for the 1 that RollSkillCount falls back to.
    const auto [lowestCap, highestCap] = Define::heroSingleSkillRange.at(count);
    for (const SkillID skill : Util::RandomChoose(offered, count)) {
        hero.heroSkills.push_back({.id = static_cast<int32_t>(skill),
                                   .level = 1,
                                   .maxLevel = Util::RangeRight(lowestCap, highestCap)});
    }
    // Comes after the loop, because the caps to be raised are those of the skills just added. The
    // points grow with the number behind the quality, and a quality of 0 brings none.
    hero.RaiseRandomCaps(Define::heroQualifySkillPoint.at(count) * static_cast<int32_t>(hero.qualify));
}

} // namespace

const std::map<int32_t, int32_t> RecruitModel::FirstRoundOfMultiplier = {{1, 0}, {10, 5}, {20, 15}, {50, 25}};

void RecruitModel::FlushRecruitHeros(int32_t num) {
    const int32_t round = Global::userModel->round;
    std::vector<SkillID> offered(Define::SkillIDs.begin(), Define::SkillIDs.end());
    std::erase_if(offered, [&](SkillID skill) { return !IsOffered(skill, round); });

    // Pointers from GetWaiting are invalid from here on.
    waitRecruitHeros.clear();
    lastUpdateTime = TimeManager::WebTime.ToUnix();
    // With zero or a negative number the list stays empty, though the refresh time has still been
    // set.
    for (; num > 0; --num) {
        Hero& hero = waitRecruitHeros.emplace_back(Hero::NewHero());
        const bool isMale = hero.sex == Define::Sex::Male;
        hero.headImgID = Util::RangeRight(1, isMale ? Define::MaleAvatarCount : Define::FamaleAvatarCount);
        // The quality has to be known before the skills are rolled, because it multiplies their
        // extra cap points.
        hero.qualify = RollQuality(round);
        RollSkills(hero, offered, RollSkillCount(skillNumProbility));
        hero.Recalculate();
    }
}

Hero* RecruitModel::GetWaiting(int32_t heroID) {
    const auto hero = std::ranges::find(waitRecruitHeros, heroID, &Hero::id);
    return hero == waitRecruitHeros.end() ? nullptr : &*hero;
}

bool RecruitModel::PassesFilters(const Hero& hero) const {
    const auto isWanted = [this](const SkillModelItem& skill) {
        return ValueOrZero(recuritAvalibleSkill, static_cast<SkillID>(skill.id));
    };
    const auto hasCap = [this](const SkillModelItem& skill) {
        return skill.maxLevel >= ValueOrZero(recuritAvalibleSkillLevel, static_cast<SkillID>(skill.id));
    };
    // One wanted skill is enough, but every skill has to reach its own lowest cap, wanted or not.
    // If A needs a cap of 10, a hero with A at 8 and a wanted B at 30 is turned down. While no
    // skill is ticked, nobody passes.
    return ValueOrZero(recruitFilterQualify, static_cast<int32_t>(hero.qualify)) &&
           ValueOrZero(recruitFilterSkillNum, static_cast<int32_t>(hero.heroSkills.size())) &&
           std::ranges::any_of(hero.heroSkills, isWanted) && std::ranges::all_of(hero.heroSkills, hasCap);
}

void RecruitModel::WantEverySkill() {
    for (const SkillID skill : Define::SkillIDs)
        recuritAvalibleSkill[skill] = true;
}

int64_t RecruitModel::SecondsToFreeRefresh() const {
    // With a last refresh at 1000, an interval of 3600 and a clock at 2500, this gives 1000 +
    // (3600 - 2500) = 2100. The initial time of 0 makes the refresh due at once.
    return SaturatingAdd(lastUpdateTime, Define::UpdateRecuitHero - TimeManager::WebTime.ToUnix());
}

void RecruitModel::Serialize(Archive& archive) {
    archive.Field("waitRecruitHeros", waitRecruitHeros);
    archive.Field("lastUpdateTime", lastUpdateTime);
    archive.Field("skillNumProbility", skillNumProbility);
    archive.Field("recruitTimes", recruitTimes);
    archive.Field("recruitFilterQualify", recruitFilterQualify);
    archive.Field("recruitFilterSkillNum", recruitFilterSkillNum);
    archive.Field("recuritAvalibleSkill", recuritAvalibleSkill);
    archive.Field("recuritAvalibleSkillLevel", recuritAvalibleSkillLevel);
}

void RecruitModel::Validate() const {
    // The multiplier has to be one of the keys 1, 10, 20 and 50. Whether the round has opened it
    // is not checked here.
    if (!FirstRoundOfMultiplier.contains(recruitTimes))
        throw std::runtime_error("the paid refresh has an unknown multiplier");
    // RollSkills looks these numbers up with at(), so an unknown one would otherwise throw in the
    // middle of a refresh, after the old list is gone.
    for (const auto& [count, limit] : skillNumProbility) {
        if (!Define::heroSingleSkillRange.contains(count))
            throw std::runtime_error("recruits would get an impossible number of skills");
    }
    for (const Hero& hero : waitRecruitHeros)
        hero.Validate();
}
