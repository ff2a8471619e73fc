/*
 * Hands out the daily diamonds in order, with dailyRewardStep serving as both the number of
 * claimed days and the index of the next one.
 */
#include "economy/SignIn.h"

#include "core/Global.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

#include <fmt/core.h>

namespace SignIn {

bool IsClaimed(int32_t day) {
    return day < Global::userModel->dailyRewardStep;
}

Outcome CanClaim(int32_t day) {
    const UserModel& user = *Global::userModel;
    // The range check protects reward[day] in Claim. After the seventh claim the step is 7, which
    // no valid index matches, so every day is refused.
    const bool isNext = day == user.dailyRewardStep && day >= 0 && day < std::ssize(reward);
    if (!isNext || user.lastDailyRewardTime.Date() == TimeManager::WebTime.Date())
        return Outcome::Refused("还不能领取这天的签到奖励哦");
    return Outcome::Ok();
}

Outcome Claim(int32_t day) {
    if (Outcome check = CanClaim(day); !check)
        return check;
    UserModel& user = *Global::userModel;
    user.lastDailyRewardTime = TimeManager::WebTime;
    ++user.dailyRewardStep;
    user.addDiamond(reward[day]);
    return Outcome::Ok(fmt::format("成功领取今日奖励的{}钻石", reward[day]));
}

} // namespace SignIn
