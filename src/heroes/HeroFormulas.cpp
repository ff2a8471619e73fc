#include "heroes/HeroFormulas.h"

#include "battle/BossModel.h"
#include "core/Formulas.h"
#include "core/Global.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Tables.h"
#include "core/Text.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"

#include <cmath>

namespace Util {
namespace {

using Define::PropType;

constexpr int64_t AttackPerLevel = 50;

constexpr int64_t BaseLevelPrice = 500;
/// A level's price is multiplied by the number of whole tiers in it.
constexpr int64_t LevelsPerPriceTier = 1'000'000;
/// Each level beyond this one also costs the fifth power of the excess.
constexpr int64_t SurchargeLevel = 150'000'000;

/// A roll of 0 to 99 above this shortens a given name to its first character.
constexpr int32_t ShortNameRoll = 70;
constexpr int32_t RoundsPerPartyPlace = 5;

/// What the points of a base prop beyond the free ones add to a recruit's price, in tenths of the base price.
struct PropPremium {
    PropType prop;
    int32_t freePoints;
    int32_t tenthsPerPoint;
};
constexpr PropPremium PropPremiums[] = {
    {PropType::SpeedLevel, 10, 1}, {PropType::Crit, 5, 2}, {PropType::CritHurt, 10, 1}};
constexpr int64_t PremiumPerSkill = 2;

/// 1^4 + 2^4 + … + n^4.
BigInt SumOfFourthPowers(const BigInt& n) {
    const BigInt pronic = n * (n + 1);
    return pronic * (n * 2 + 1) * (pronic * 3 - 1) / 30;
}

/// 1^5 + 2^5 + … + n^5.
BigInt SumOfFifthPowers(const BigInt& n) {
    const BigInt pronic = n * (n + 1);
    return pronic * pronic * (pronic * 2 - 1) / 12;
}

BigInt SurchargeUpTo(int64_t level) {
    return level > SurchargeLevel ? SumOfFifthPowers(level - SurchargeLevel) : 0;
}

} // namespace

int64_t QueryLevelAttack(int64_t level) {
    const double gained = static_cast<double>(level) - 1;
    return SaturatingAdd(Saturate<int64_t>(gained * gained), SaturatingMultiply(level, AttackPerLevel));
}

BigInt QueryUpgradeNeedMoney(int64_t level) {
    return QueryUpgradeNeedMoney(SaturatingAdd(level, -1), 1);
}

// The step to level k costs ((k - 1)^4 + 500) × its tier, plus the surcharge. The sums have closed forms.
BigInt QueryUpgradeNeedMoney(int64_t level, int32_t times) {
    const int64_t last = SaturatingAdd(level, times);
    BigInt price = SurchargeUpTo(last) - SurchargeUpTo(level);
    for (int64_t from = level, to; from < last; from = to) {
        const int64_t tier = std::max<int64_t>(1, (from + 1) / LevelsPerPriceTier);
        to = std::min(last, SaturatingAdd(tier * LevelsPerPriceTier, LevelsPerPriceTier - 1));
        const BigInt powers = SumOfFourthPowers(BigInt(to) - 1) - SumOfFourthPowers(BigInt(from) - 1);
        price += (powers + (to - from) * BaseLevelPrice) * tier;
    }
    return price;
}

float QueryAttackInterval(int32_t speedLevel) {
    if (speedLevel < 1)
        return Define::BaseSpeed;
    const double interval = Define::BaseSpeed / (1 + speedLevel * 0.01);
    return static_cast<float>(std::max<double>(interval, Define::MinInterval));
}

std::string randomName(Define::Sex sex) {
    const auto& givenNames = sex == Define::Sex::Male ? Define::lastMaleNameList : Define::lastFemaleNameList;
    const std::string_view surname = Define::surnameList[RandomIndex(Define::surnameList)];
    std::string_view given = givenNames[RandomIndex(givenNames)];
    if (Text::Length(given) > 1 && HundredRand() > ShortNameRoll)
        given = Text::FirstCharacter(given);
    return std::string(surname).append(given);
}

int32_t QueryRecruitCount() {
    const int32_t round = Global::userModel->round;
    if (round != 0)
        return round / RoundsPerPartyPlace + Define::MaxRecruitCount;
    return Global::bossModel->processBossID + Define::BaseRecruitCount;
}

Decimal QueryHeroCost(const Hero& hero) {
    Decimal premium = PremiumPerSkill * std::ssize(hero.heroSkills);
    for (const auto& [prop, freePoints, tenthsPerPoint] : PropPremiums)
        premium += std::max<Decimal>(ValueOrZero(hero.baseProp, prop) - freePoints, 0) * tenthsPerPoint / 10;
    const Decimal base = QueryRecruitCost(static_cast<int32_t>(Global::heroModel->heroList.size()));
    return (premium * base + base) * Decimal::FromDouble(std::pow(10.0, static_cast<int>(hero.qualify)));
}

} // namespace Util
