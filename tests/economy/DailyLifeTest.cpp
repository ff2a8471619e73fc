/*
 * Lives through whole days of sign-ins, shop goods and chests to check that daily limits reset by
 * the calendar. LiveADay first expects untouched counters, then uses them up, so each call also
 * proves the reset since the one before. Days change in two ways: by playing through midnight, or
 * by restarting the game at a later time.
 */
#include "core/TimeManager.h"
#include "economy/Chest.h"
#include "economy/ShopModel.h"
#include "economy/SignIn.h"
#include "support/GameTest.h"

namespace {

using TimeManager::WebTime;

class DailyLifeTest : public GameTest {
protected:
    static GameTime At(std::string_view time) { return GameTime::Parse(time).value(); }

    void PlayThroughMidnight() {
        // Keeps the date, the first ten characters, and moves to its last second, so that three
        // seconds of play cross into the next day.
        WebTime = At(WebTime.ToString().substr(0, 10) + " 23:59:59");
        Play(3);
    }

    // Restart takes the seconds spent away, so the target time must lie after the current one.
    void ComeBackAt(std::string_view time) { Restart(At(time) - WebTime); }

    static void ExpectAFreshDay() {
        EXPECT_EQ(User().todayFreeVideoTimes2.Get(), 5);
        EXPECT_EQ(User().todayWatchVideoTimes, 12);
        EXPECT_EQ(User().freeAutoAttackTimes, 1);
        EXPECT_EQ(User().freeDoubleAttackTimes, 1);
        EXPECT_EQ(User().todayTreatureTimes, 0);
        EXPECT_EQ(User().todayMinerDiamond, 0);
        EXPECT_EQ(User().dailyFlushBossTimes, 0);
        EXPECT_EQ(User().jiNengShangXianShiRecord, UserModel::NoDrops());
        EXPECT_EQ(User().jiNengShangZhuanHuanShiRecord, UserModel::NoDrops());
    }

    /// Takes all that the day gives for free, and one video.
    void LiveADay(int32_t signInDay) {
        SCOPED_TRACE(WebTime.ToString());
        ExpectAFreshDay();
        const Decimal before = User().diamond2.Get();
        EXPECT_TRUE(SignIn::Claim(signInDay));

        const auto& goods = Global::shopModel->shopItem;
        // Goods 1 and 2 use their one free turn. Good 0 is bought six times: five free turns and
        // one video.
        for (const size_t good : {1, 2, 0, 0, 0, 0, 0, 0}) {
            // One second more than the 60 for which the diamond good cools down after each
            // purchase.
            WebTime = WebTime + 61;
            goods[good]->Init();
            EXPECT_TRUE(ShopModel::Buy(*goods[good]));
        }
        ads.Watch();
        EXPECT_TRUE(ads.requests.empty());

        EXPECT_TRUE(Chest::Open());
        const int32_t chest = User().treasureRandomReward;
        // Only the day's first chest pays this little, so the count of takes must have been reset.
        EXPECT_LT(chest, 500);
        EXPECT_TRUE(Chest::Take(chest));
        // Sign-in pays 1000 more with each day of the streak, and the six diamond purchases pay
        // 1000 each.
        EXPECT_EQ(User().diamond2.Get() - before, (signInDay + 1) * 1000 + 6000 + chest);

        // Spoils the counters that nothing above has touched, so that the next day's check can see
        // them reset.
        User().todayMinerDiamond = User().dailyFlushBossTimes = 3;
        User().jiNengShangXianShiRecord[Define::DropWay::BossDead] = 1;
        User().jiNengShangZhuanHuanShiRecord[Define::DropWay::Research] = 1;
    }
};

TEST_F(DailyLifeTest, CountersChestAndStreakFollowTheCalendar) {
    LiveADay(0);

    // A restart on the same day gives nothing back.
    Restart(10);
    EXPECT_FALSE(SignIn::CanClaim(1));
    EXPECT_EQ(Chest::remainTime(), "00:50");
    // Ten of the 60 seconds passed while the game was closed.
    EXPECT_EQ(ShopModel::CheckColdDown(*Global::shopModel->shopItem[0]), 50);
    EXPECT_EQ(User().todayFreeVideoTimes2.Get(), 0);
    EXPECT_EQ(User().todayWatchVideoTimes, 11);

    PlayThroughMidnight();
    LiveADay(1);
    // The eight waits add up to 488 seconds, so the day still ends before midnight. The next visit
    // comes only about 25 hours later but skips the 8th: calendar days decide, not hours.
    ComeBackAt("2026-01-07 23:00:00");
    LiveADay(2);

    // A missed day breaks the streak.
    ComeBackAt("2026-01-09 00:00:01");
    LiveADay(0);

    // It runs on over a month's end, and stays on its last step.
    ComeBackAt("2026-01-27 08:00:00");
    // The days run from January 27 to February 3. The seventh reaches step 6, and the eighth stays
    // there.
    for (const int32_t day : {0, 1, 2, 3, 4, 5, 6, 6}) {
        LiveADay(day);
        PlayThroughMidnight();
    }

    // A missed day at a month's end breaks it too, and so does a whole month.
    ComeBackAt("2026-02-27 08:00:00");
    LiveADay(0);
    // 2026 is not a leap year, so just February 28 was missed.
    ComeBackAt("2026-03-01 08:00:00");
    LiveADay(0);
    // The day of the month is the same as at the last sign-in, so the month has to be compared as
    // well.
    ComeBackAt("2026-04-01 08:00:00");
    LiveADay(0);
}

} // namespace
