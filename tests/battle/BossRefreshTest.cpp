/*
 * Checks the store of boss-skill refreshes: how it fills with time, what a refresh or a higher cap
 * costs, and which skills a boss has afterwards. The tests call BossRefresh directly, or through
 * an event, and read the outcome from User() and the current boss, which are shared state that the
 * fixture's constructor sets before each test. Skills are compared by id, in order where the order
 * matters.
 */
#include "battle/BossRefresh.h"

#include "BattleTest.h"
#include "core/TimeManager.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::Not;

namespace {

class BossRefreshTest : public BattleTest {
protected:
    BossRefreshTest() {
        Reach(8, 5);
        BossRefresh::CalculateTimes();
        User().diamond2 = Decimal(0);
    }

    static int32_t& Times() { return User().normalReflushWorldTimes; }

    static std::vector<int32_t> SkillIDs() {
        std::vector<int32_t> ids;
        for (const SkillModelItem& skill : CurrentBoss().bossSkills)
            ids.push_back(skill.id);
        return ids;
    }

    // The rolled skills and the ids are copied before Restart, so that the comparison does not
    // lean on state the restart rebuilds. The lookup with at() throws unless the round already has
    // an entry.
    void ExpectTheSameSkillsAfterARestart() {
        const auto rolled = Global::roundBossSkills.at(User().curRound);
        const std::vector<int32_t> ids = SkillIDs();
        Restart();
        EXPECT_EQ(Bosses().GenRoundBossSkills(User().curRound), rolled);
        Bosses().curBossInfo = Bosses().NewBoss();
        EXPECT_EQ(SkillIDs(), ids);
    }
};

} // namespace

TEST_F(BossRefreshTest, StoredTimesCatchUpToTheCap) {
    struct Case {
        int32_t percentOff, minutesOverdue, times, minutesToNext;
    };
    EXPECT_EQ(Times(), 5) << "a new game starts with a full store";
    // With nothing off, a refresh falls due every 120 minutes: 300 overdue covers those at 0, 120
    // and 240 and leaves 60 to the next. One due exactly now is not added yet. On reaching the cap
    // the wait starts afresh, 120 instead of the remaining 100. 10 percent off makes 108 minutes,
    // but 75 works out as 60, or 48 minutes.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{0, 60, 1, 60}, Case{0, 300, 3, 60}, Case{0, 500, 5, 120},
                          Case{10, 8, 1, 100}, Case{75, 100, 3, 44}}) {
        Global::bossSkillReflushTime = c.percentOff;
        Times() = 0;
        User().nextAddReflushWorldTimes = TimeManager::WebTime - c.minutesOverdue * GameTime::Minute;
        BossRefresh::CalculateTimes();
        EXPECT_EQ(Times(), c.times);
        EXPECT_EQ(User().nextAddReflushWorldTimes - TimeManager::WebTime, c.minutesToNext * GameTime::Minute);
    }
}

TEST_F(BossRefreshTest, IsFreeAtTheCapAndOtherwiseCostsDiamonds) {
    CurrentBoss().hp2 = 1;
    EXPECT_EQ(BossRefresh::DiamondPay().message, "魔王们的技能已经刷新");
    EXPECT_EQ(CurrentBoss().hp2, CurrentBoss().maxHP2);

    // The free refresh left 4 of 5 in the store, so the price of 1200 now applies.
    User().addDiamond(1199);
    EXPECT_EQ(RefusalOf(BossRefresh::DiamondPay()), "钻石不足，无法刷新Boss技能哦");
    User().addDiamond(1201);
    EXPECT_TRUE(BossRefresh::DiamondPay());
    EXPECT_EQ(Times(), 3);

    // The 1200 diamonds left would pay, but an empty store refuses, and a refusal neither charges
    // nor counts.
    Times() = 0;
    EXPECT_EQ(RefusalOf(BossRefresh::DiamondPay()), "对不起,当前没有次数了~");
    EXPECT_EQ(User().diamond2.Get(), 1200);
    EXPECT_EQ(User().totalBossReflushTimes, 2);
}

TEST_F(BossRefreshTest, AWatchedVideoRefreshesButNeverLeavesADebt) {
    Times() = 0;
    Dispatcher::Instance().BroadEvent(Define::NoticeType::FlushBossVideoReward);
    EXPECT_EQ(User().dailyFlushBossTimes, 1);
    EXPECT_EQ(Times(), 0);
}

TEST_F(BossRefreshTest, TheHalvesOfTheFoughtBossTakeTurns) {
    std::vector<int32_t> before = SkillIDs();
    for (int refresh = 0; refresh < 20; ++refresh) {
        ASSERT_TRUE(BossRefresh::ReflushBoss());
        const std::vector<int32_t> after = SkillIDs();
        ASSERT_EQ(after.size(), 4u);
        // Skills a b c d become e f a b, then g h e f: the new pair goes in front and the former
        // front pair moves back.
        EXPECT_THAT(before, AllOf(Not(testing::Contains(after[0])), Not(testing::Contains(after[1])),
                                  testing::Contains(after[2]), testing::Contains(after[3])));
        if (refresh > 0) {
            EXPECT_EQ(std::pair(after[2], after[3]), std::pair(before[0], before[1]));
        }
        before = after;
    }
}

TEST_F(BossRefreshTest, ARefreshSurvivesARestart) {
    for (const int32_t round : {1, 2, 3, 3, 4}) {
        Reach(round, 5);
        ASSERT_TRUE(BossRefresh::ReflushBoss());
        ExpectTheSameSkillsAfterARestart();
    }
}

TEST_F(BossRefreshTest, DuringTheCountdownItIsForTheBossThatComesNext) {
    // Without the automatic advance boss 5 returns; with it 6 follows, and 26 wraps round to 1.
    for (const auto& [bossID, isAutoNext, next] : {std::tuple{5, false, 5}, {5, true, 6}, {26, true, 1}}) {
        Reach(8, bossID);
        User().isAutoNextBoss = isAutoNext;
        Kill();
        ASSERT_TRUE(BossRefresh::ReflushBoss());
        AwaitRespawn();
        EXPECT_EQ(CurrentBoss().id, next);
        ExpectTheSameSkillsAfterARestart();
    }
}

TEST_F(BossRefreshTest, TheCapRisesSevenTimesAtARisingPrice) {
    EXPECT_FALSE(BossRefresh::IsExpandOffered());
    User().round = 10;
    EXPECT_TRUE(BossRefresh::IsExpandOffered());
    User().addDiamond(19'999);
    EXPECT_EQ(RefusalOf(BossRefresh::Expand()), "对不起,钻石不够");

    User().addDiamond(1'000'001);
    // The first raise costs 20,000; steps of 20,000 up to 140,000 add up to the 560,000 below.
    for (int raise = 0; raise < 7; ++raise)
        EXPECT_TRUE(BossRefresh::Expand());
    EXPECT_EQ(RefusalOf(BossRefresh::Expand()), "对不起,当前刷新次数已经达到最大");
    EXPECT_EQ(BossRefresh::Cap(), 12);
    EXPECT_EQ(User().diamond2.Get(), 1'020'000 - 560'000);
    EXPECT_FALSE(BossRefresh::IsExpandOffered());
}
