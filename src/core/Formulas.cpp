/*
 * Computes shared bonuses, intervals and prices from the arguments and the current values in
 * Global, and stores no result.
 */
#include "core/Formulas.h"

#include "core/Global.h"
#include "core/UserModel.h"

#include <algorithm>
#include <cmath>

namespace Util {

int32_t GetGoldMuiltiple() {
    const int32_t multiple = Global::goldMultiple.Get();
    const bool isCapped = Global::userModel->round < UncappedGoldRound;
    return isCapped ? std::min(multiple, Define::MaxGoldMuiltiple) : multiple;
}

int32_t GetMaxExtraAdNum() {
    // Two points of the total make one video and an odd one is lost: 7 gives 3.
    return std::min(Global::extraAdNum.Get() / 2, Define::MaxExtraAdNum);
}

double BaseFindInterval(int32_t round) {
    constexpr double SecondsPerRound = 10;
    // Grows until round 9, where 30 + 90 gives 120 seconds.
    return Define::FindInterval + std::min<double>(round * SecondsPerRound, Define::MaxTreasureFindTime);
}

float QueryFindInterval() {
    const double interval =
        BaseFindInterval(Global::userModel->curRound) - Global::treasureFindMultiple.Get();
    return static_cast<float>(std::max<double>(Define::MaxFindInterval, interval));
}

Decimal QueryRecruitCost(int32_t nowHeroCount) {
    // Ten heroes give 10^8 + 100,000 = 100,100,000.
    return Decimal::FromDouble(std::pow(nowHeroCount, 8)) + Decimal(nowHeroCount) * 10'000;
}

} // namespace Util
