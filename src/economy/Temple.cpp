/*
 * Trades Titan stones for blessing levels, and diamonds for a full reset. Upgrade and Reset each
 * run their own check first, then change the profile, and rebuild the hero bonuses last so that
 * these follow the new levels.
 */
#include "economy/Temple.h"

#include "core/Global.h"
#include "core/Text.h"
#include "core/UserModel.h"
#include "heroes/HeroModel.h"

#include <algorithm>

namespace Temple {
namespace {

constexpr int32_t ResetCostStep = 100'000;
constexpr int64_t MaxResetCostSteps = 10;

} // namespace

Outcome CanUpgrade(ZhuFuType type) {
    const UserModel& user = *Global::userModel;
    const IZhuFu& blessing = *user.zhufu.at(type);
    if (user.TaiTanShi() < blessing.Cost() || blessing.Level() >= blessing.MaxLevel())
        return Outcome::Refused();
    return Outcome::Ok();
}

Outcome Upgrade(ZhuFuType type) {
    if (Outcome check = CanUpgrade(type); !check)
        return check;
    UserModel& user = *Global::userModel;
    IZhuFu& blessing = *user.zhufu.at(type);
    // Payment and counter both read Cost(), so they come before Upgrade() changes the blessing.
    ShenDianUtil::AddTaiTanShi(-blessing.Cost());
    Text::AddToCounter(user.consumeTaiTanShi, blessing.Cost());
    blessing.Upgrade();
    Global::heroModel->RebuildBonuses();
    return Outcome::Ok();
}

int32_t ResetCost() {
    const int64_t done = Text::ParseInt64(Global::userModel->shendianResetTimes).value_or(0);
    // With no resets done the price is 100,000, after three it is 400,000, and from nine on it
    // stays at 1,000,000. A counter that does not parse counts as 0.
    return ResetCostStep * static_cast<int32_t>(std::clamp<int64_t>(done, 0, MaxResetCostSteps - 1) + 1);
}

Outcome CanReset() {
    return Global::userModel->IsDiamondEnough(ResetCost()) ? Outcome::Ok() : Outcome::Refused("当前钻石不足");
}

Outcome Reset() {
    if (Outcome check = CanReset(); !check)
        return check;
    UserModel& user = *Global::userModel;
    // The price depends on the reset counter, so it is charged before the counter rises.
    user.addDiamond(-ResetCost());
    Text::AddToCounter(user.shendianResetTimes, 1);

    // The refund is worked out from the current levels, so it must precede NewBlessings().
    for (const auto& [type, blessing] : user.zhufu)
        ShenDianUtil::AddTaiTanShi(ShenDianUtil::GetTotalConsume(blessing->Type(), blessing->Level()));
    user.consumeTaiTanShi = std::to_string(0);
    user.zhufu = NewBlessings();
    Global::heroModel->RebuildBonuses();
    return Outcome::Ok();
}

} // namespace Temple
