/*
 * A new day is a change of calendar date, not 24 hours gone by, and a date that moved backwards
 * counts too. IsNewDay stays true after the reset until lastEnterTime moves.
 */
#include "shell/NewDay.h"

#include "core/Formulas.h"
#include "core/Global.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

#include <algorithm>

namespace {

constexpr int32_t LastSignInStep = 6;

} // namespace

bool IsNewDay() {
    return TimeManager::WebTime.Date() != Global::userModel->lastEnterTime.Date();
}

void handleNewDay() {
    UserModel& user = *Global::userModel;
    user.todayTreatureTimes = 0;
    user.dailyFlushBossTimes = 0;

    // A reward taken yesterday gives 1 and keeps the step; one from two days ago gives 2 and
    // starts again at 0.
    const bool hasMissedADay = TimeManager::WebTime.Date() - user.lastDailyRewardTime.Date() > 1;
    user.dailyRewardStep = hasMissedADay ? 0 : std::min(user.dailyRewardStep, LastSignInStep);

    user.todayFreeVideoTimes2 = Define::BaseFreeVideoCount;
    user.todayWatchVideoTimes = Util::GetMaxExtraAdNum() + Define::BaseDailyVideoCount;
    user.todayMinerDiamond = 0;
    user.freeDoubleAttackTimes = 1;
    user.freeAutoAttackTimes = 1;
    user.jiNengShangXianShiRecord = UserModel::NoDrops();
    user.jiNengShangZhuanHuanShiRecord = UserModel::NoDrops();
}
