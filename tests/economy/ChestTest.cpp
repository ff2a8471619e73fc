/*
 * Opens, takes and doubles treasure chests while moving the clock by hand. Open rolls a reward and
 * stores it in the user, Take pays it and starts the next lock, and a watched video pays it twice
 * over. The stored reward is what makes payment happen once, since whichever route comes first
 * uses it up.
 */
#include "economy/Chest.h"

#include "core/TimeManager.h"
#include "support/RulesTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using TimeManager::WebTime;

class ChestTest : public RulesTest {
protected:
    MyRewardAd Video(int32_t rewardNum) {
        return Chest::DoublingVideo(rewardNum, [this](bool isSuccess) { reports.push_back(isSuccess); });
    }

    std::vector<bool> reports;
};

TEST_F(ChestTest, LocksForLongerAndPaysMoreWithEveryTake) {
    // The rewards and the sprite stop rising at the fourth take, the lock at the fifth.
    const struct {
        int32_t least, most;
        char sprite;
        int lockedFor;
        std::string shown;
    } takes[] = {{250, 499, '0', 60, "00:59"},     {500, 999, '1', 300, "04:59"},
                 {750, 1499, '2', 600, "09:59"},   {1000, 1999, '3', 1800, "29:59"},
                 {1000, 1999, '3', 3600, "59:59"}, {1000, 1999, '3', 3600, "59:59"}};
    int64_t total = 0;
    for (const auto& [least, most, sprite, lockedFor, shown] : takes) {
        EXPECT_EQ(Chest::SpritePath(), std::string("Texture/Common/Loot_10") + sprite);
        ASSERT_TRUE(Chest::Open());
        const int32_t rolled = User().treasureRandomReward;
        EXPECT_THAT(rolled, testing::AllOf(testing::Ge(least), testing::Le(most)));
        ASSERT_TRUE(Chest::Open());
        ASSERT_TRUE(Chest::Take(rolled)) << "opening it again does not roll again";
        // The running total grows inside the check; the macro evaluates its arguments once, so the
        // reward is added once.
        EXPECT_EQ(User().diamond2.Get(), total += rolled);

        WebTime = WebTime + 1;
        EXPECT_EQ(Chest::remainTime(), shown);
        // Brings the clock to exactly the end of the lock, where the chest is still refused. It
        // opens one second later, so a lock of 60 seconds ends at the 61st.
        WebTime = WebTime + (lockedFor - 1);
        EXPECT_EQ(RefusalOf(Chest::Open()), "当前还不能领取哦~");
        WebTime = WebTime + 1;
    }
}

TEST_F(ChestTest, AVipTakesDouble) {
    User().isVIP = true;
    // Stands in for an opened chest, with a known reward instead of a rolled one.
    User().treasureRandomReward = 700;
    EXPECT_EQ(Chest::Take(700).message, "获得了钻石宝箱奖励1400钻石");
    EXPECT_EQ(User().diamond2.Get(), 1400);
}

TEST_F(ChestTest, AFailedVideoKeepsTheRewardAndAWatchedOneDoublesIt) {
    User().treasureRandomReward = 700;
    Video(700).Load();
    EXPECT_EQ(ads.CloseEarly(), "treasure");
    EXPECT_EQ(User().diamond2.Get(), 0);

    // The reward outlived the failed video, so a second video can still double it to 1400.
    Video(700).Load();
    ads.Watch();
    EXPECT_EQ(User().diamond2.Get(), 1400);
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_THAT(prompts->toasts, ElementsAre("广告被关闭了，无法获取奖励", "获得了钻石宝箱奖励1400钻石"));
}

TEST_F(ChestTest, ARewardIsPaidOnce) {
    User().treasureRandomReward = 700;
    Video(700).Load();
    EXPECT_TRUE(Chest::Take(700));
    EXPECT_FALSE(Chest::Take(700));
    // The video was requested before the reward was taken by hand. Watching it to the end then
    // pays nothing and counts no second take, yet it still counts as a watched ad.
    ads.Watch();
    EXPECT_EQ(User().diamond2.Get(), 700);
    EXPECT_EQ(User().todayTreatureTimes, 1);
    EXPECT_EQ(User().adNum, 1);
}

} // namespace
