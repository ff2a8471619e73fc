/*
 * Runs a chest that opens after a wait: Open rolls a reward into the profile, and Take or the
 * doubling video pays it later. The roll waiting in treasureRandomReward ties these steps
 * together, since TakeTreasure pays only for a matching number and then clears it. The day's count
 * of takes selects the wait, the reward limit and the sprite.
 */
#include "economy/Chest.h"

#include "BuildSettings.h"
#include "core/Dispatcher.h"
#include "core/Format.h"
#include "core/Global.h"
#include "core/Prompter.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"

#include <algorithm>

namespace Chest {
namespace {

constexpr int32_t Doubled = 2;
constexpr std::string_view NotReady = "当前还不能领取哦~";

/// Today's place in a table whose last entry stands for every later take.
size_t Tier(const std::vector<int>& table) {
    // With a table of 5 entries, the seventh take of the day, at count 6, still uses index 4. The
    // table must not be empty.
    return std::min(Saturate<size_t>(Global::userModel->todayTreatureTimes), table.size() - 1);
}

GameTime UnlockTime() {
    return Global::userModel->lastTreasureTime + getInterval();
}

Outcome TakeTreasure(int32_t rewardNum, int32_t multiple) {
    UserModel& user = *Global::userModel;
    // A payout sets the waiting roll to 0, so a second call with the same number is refused.
    if (rewardNum <= 0 || user.treasureRandomReward != rewardNum)
        return Outcome::Refused(std::string(NotReady));
    const int64_t num = int64_t{rewardNum} * multiple;
    user.treasureRandomReward = 0;
    // The next wait is looked up with this raised count, and runs from the time set below.
    user.todayTreatureTimes = SaturatingAdd(user.todayTreatureTimes, 1);
    user.lastTreasureTime = TimeManager::WebTime;
    user.adNum = SaturatingAdd(user.adNum, 1);
    user.addDiamond(num);
    Dispatcher::Instance().EventEnqueue(Define::NoticeType::TakeTreasureReward);
    return Outcome::Ok(fmt::format("获得了钻石宝箱奖励{}钻石", num));
}

} // namespace

int32_t getInterval() {
    return Define::TreasureTimeList[Tier(Define::TreasureTimeList)];
}

bool canTakeTreasure() {
    return UnlockTime() < TimeManager::WebTime;
}

std::string remainTime() {
    return Format::MinutesSeconds(UnlockTime() - TimeManager::WebTime);
}

std::string SpritePath() {
    return fmt::format("Texture/Common/Loot_10{}", Tier(Define::TreasureReward));
}

Outcome Open() {
    if (!canTakeTreasure())
        return Outcome::Refused(std::string(NotReady));
    int32_t& reward = Global::userModel->treasureRandomReward;
    // A roll that has not been taken is kept, so opening the chest again cannot draw a better one.
    if (reward <= 0) {
        const int32_t limit = Define::TreasureReward[Tier(Define::TreasureReward)];
        reward = Util::RandomRange(limit / 2, limit);
    }
    return Outcome::Ok();
}

Outcome Take(int32_t rewardNum) {
    return TakeTreasure(rewardNum, Global::userModel->isVIP ? Doubled : 1);
}

MyRewardAd DoublingVideo(int32_t rewardNum, std::function<void(bool isSuccess)> onReport) {
    return {BuildSettings::AdSlotTreasure,
            [rewardNum, onReport = std::move(onReport)](bool isSuccess, const std::string& message) {
                // Pays twice the roll whether or not the player is a VIP. It passes the same match
                // as Take, so a roll that was taken during the video is refused here too.
                Util::Report(isSuccess ? TakeTreasure(rewardNum, Doubled) : Outcome::Refused(message));
                onReport(isSuccess);
            }};
}

} // namespace Chest
