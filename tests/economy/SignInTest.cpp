/*
 * Checks the order and the daily limit of sign-in claims by moving the clock held in
 * TimeManager::WebTime.
 */
#include "economy/SignIn.h"

#include "core/TimeManager.h"
#include "support/RulesTest.h"

namespace {

using SignInTest = RulesTest;

TEST_F(SignInTest, OnlyTheNextDayCanBeClaimedAndOnlyOnceADay) {
    EXPECT_EQ(RefusalOf(SignIn::Claim(1)), "还不能领取这天的签到奖励哦");
    EXPECT_EQ(SignIn::Claim(0).message, "成功领取今日奖励的1000钻石");
    TimeManager::WebTime = *GameTime::Parse("2026-01-05 23:59:59");
    EXPECT_FALSE(SignIn::Claim(1));

    // One second past 23:59:59 is a new day, and its 2000 diamonds bring the 1000 already paid to
    // 3000.
    TimeManager::WebTime = TimeManager::WebTime + 1;
    EXPECT_FALSE(SignIn::Claim(0));
    EXPECT_TRUE(SignIn::Claim(1));
    EXPECT_EQ(User().diamond2.Get(), 3000);
}

TEST_F(SignInTest, TheSameDayOfAnotherMonthIsAnotherDay) {
    User().lastDailyRewardTime = *GameTime::Parse("2025-12-05 12:00:00");
    EXPECT_TRUE(SignIn::Claim(0));
}

} // namespace
