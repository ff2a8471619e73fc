/*
 * Plays simulated battles and checks what comes out of them: hits, money, boss state, kills,
 * toasts and rank requests. A case prepares the boss or the lead directly, lets time pass through
 * Fight, then compares the observer's records with the shared models. A kill starts a countdown,
 * so checks on the following boss wait for AwaitRespawn. Many durations fall just before or just
 * after an event, since time moves in fixed steps.
 */
#include "BattleTest.h"

#include "support/LateGame.h"

#include <gmock/gmock.h>

using Define::AttackSubType;
using Define::AttackType;
using Define::BossSkillID;
using Define::PropType;
using testing::ElementsAre;

TEST_F(BattleTest, TheLeadStrikesFasterWhileItIsDriven) {
    struct Case {
        bool isPress, isAuto;
        double slowing;
        float interval;
        AttackType type;
    };
    Lead().baseProp[PropType::SpeedLevel] = 100;
    Lead().Recalculate();
    // The intervals fit 3 s / (1 + speed / 100). Pressing adds 400 to the lead's 100, and slowing
    // takes its percentage off the sum: (100 + 400) * 0.6 = 300 gives 3 / 4 = 0.75 s, and 100 *
    // 0.5 = 50 gives 3 / 1.5 = 2 s.
    for (const Case& c :
         {Case{false, false, 0, 1.5f, AttackType::Auto}, Case{true, false, 0, 0.5f, AttackType::Click},
          Case{true, true, 0, 0.5f, AttackType::Auto}, Case{true, false, 40, 0.75f, AttackType::Click},
          Case{false, false, 50, 2, AttackType::Auto}}) {
        hits.clear();
        Lead().lastAttckDeltaTime = 0;
        battle.isPress = c.isPress;
        User().isAutoAttack = c.isAuto;
        CurrentBoss().bossBuff[PropType::SpeedLevel] = c.slowing;
        // The extra tenth lets the strike due at 30 s land. The five cases take 150.5 s and deal
        // 19,500 in total, so one boss outlasts them.
        Fight(30.1f);
        ASSERT_EQ(hits.size(), static_cast<size_t>(30 / c.interval));
        EXPECT_EQ(hits.back().type, c.type);
        EXPECT_EQ(hits.back().interval, c.interval);
    }
}

TEST_F(BattleTest, NothingRunsOutsideTheGame) {
    Global::curGameStauts = Define::GameStatus::Stop;
    Fight(10);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(CurrentBoss().timeline, 300);
}

TEST_F(BattleTest, AHitIsSoftenedTakenOffAndPaid) {
    const BigInt money = User().money2;
    // Takes 17.5% off and rounds the result up: 3 * 0.825 = 2.475 becomes 3, and 10,001 * 0.825 =
    // 8250.825 becomes 8251.
    CurrentBoss().bossBuff[PropType::Attack] = 17.5;
    battle.bossHurt(Hit(3));
    battle.bossHurt(Hit(10'001));
    EXPECT_EQ(CurrentBoss().hp2, 100'000 - 3 - 8251);
    EXPECT_EQ(User().money2, money + 3 + 8251);

    Define::AttackInfo bleeding = Hit(1'000'000);
    bleeding.type = AttackType::LiuXue;
    // Bleeding pays this amount, unsoftened, instead of the damage dealt.
    bleeding.baseNum = 7;
    Dispatcher::Instance().BroadEvent(Define::NoticeType::BossHurt, bleeding);
    // The boss is already dead, so this hit pays nothing and is not reported: hits stays at three.
    battle.bossHurt(Hit(500));
    EXPECT_EQ(CurrentBoss().hp2, 0);
    EXPECT_EQ(User().money2, money + 3 + 8251 + 7);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(BattleTest, MissesHurtNothingAndTheShieldOverridesADodge) {
    const BigInt money = User().money2;
    CurrentBoss().dodge = 100;
    battle.bossHurt(Hit(50));
    CurrentBoss().wudiDeltaTime = 1;
    battle.bossHurt(Hit(50));
    EXPECT_EQ(hits.at(0).subType, AttackSubType::Dodge);
    EXPECT_EQ(hits.at(1).subType, AttackSubType::Wudi);
    EXPECT_EQ(CurrentBoss().hp2, CurrentBoss().maxHP2);
    EXPECT_EQ(User().money2, money);
}

TEST_F(BattleTest, ABossThatOutlastsItsTimeRecovers) {
    Fight(299);
    EXPECT_LT(CurrentBoss().hp2, CurrentBoss().maxHP2);
    prompts->toasts.clear();
    Fight(1.4f);
    EXPECT_EQ(spawns, 1);
    EXPECT_GT(CurrentBoss().timeline, 299);
    EXPECT_EQ(CurrentBoss().hp2, CurrentBoss().maxHP2);
    EXPECT_THAT(prompts->toasts, ElementsAre("超过挑战时间, Boss恢复过来了."));
}

TEST_F(BattleTest, NeitherTheTimeOutNorAHealUndoesAKill) {
    // Makes the heal, the timeout and the killing strike due together: 30 s of healing delay are
    // over, no time is left and the lead's 3 s have passed. The kill has to win, and the second
    // step must not count it again.
    GiveSkill(BossSkillID::HpRecovery, 100).timeDelta = 31;
    CurrentBoss().timeline = 0;
    CurrentBoss().hp2 = 1;
    Lead().lastAttckDeltaTime = 3;
    Fight(2 * FixedDeltaTime);
    EXPECT_TRUE(CurrentBoss().isDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Bosses().processBossID, 2);
}

TEST_F(BattleTest, BeatingTheFrontierOpensTheNextBossAndTheSameOneReturns) {
    EXPECT_FALSE(battle.ChooseNextBoss());
    Kill();
    EXPECT_EQ(Bosses().processBossID, 2);
    EXPECT_EQ(http.pending.size(), 1u) << "the rank record";

    Fight(2.9f);
    EXPECT_TRUE(CurrentBoss().isDead());
    EXPECT_TRUE(hits.empty());
    Fight(0.2f);
    EXPECT_EQ(CurrentBoss().id, 1);
    EXPECT_FALSE(CurrentBoss().isDead());

    Kill();
    EXPECT_EQ(Bosses().processBossID, 2);
    EXPECT_EQ(http.pending.size(), 1u);
    EXPECT_TRUE(battle.ChooseNextBoss());
    EXPECT_TRUE(CurrentBoss().isDead()) << "the countdown goes on";
    AwaitRespawn();
    EXPECT_EQ(CurrentBoss().id, 2);
}

TEST_F(BattleTest, TheLastBossOpensTheNextRound) {
    for (const bool isAutoNext : {false, true}) {
        Reach(0, 26);
        User().isAutoNextBoss = isAutoNext;
        Kill();
        AwaitRespawn();
        EXPECT_EQ(User().round, 1);
        EXPECT_EQ(Bosses().processBossID, 1);
        EXPECT_EQ(User().curRound, isAutoNext ? 1 : 0);
        EXPECT_EQ(CurrentBoss().id, isAutoNext ? 1 : 26);
        EXPECT_EQ(Battle::CanChooseNextBoss().isOk, !isAutoNext);
        EXPECT_EQ(prompts->dialogs.back().content, Define::PassString.front());
    }
}

TEST_F(BattleTest, OnlyAKillInTheTopRoundMovesTheFrontier) {
    Reach(2, 5);
    EXPECT_FALSE(Battle::Challenge(2, 6));
    EXPECT_FALSE(Battle::Challenge(3, 1));
    EXPECT_TRUE(Battle::Challenge(1, 5));
    // Levels rise by 10 a boss and 260 a round: 5 * 10 + 1 * 260 = 310.
    EXPECT_EQ(CurrentBoss().level, 50 + 260);

    // Not even when the round is switched before a step has found the kill.
    CurrentBoss().hp2 = 0;
    // The frontier is boss 5 too, so a kill credited to the round chosen now, not the one it was
    // made in, would move it to 6.
    EXPECT_TRUE(Battle::Challenge(2, 5));
    AwaitRespawn();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Bosses().processBossID, 5);
    EXPECT_EQ(CurrentBoss().level, 50 + 520);
}

TEST_F(BattleTest, ARestartRewardsAKillOnceWhetherOrNotAStepHadFoundIt) {
    using Define::ResourceType;
    const auto stones = [] {
        return std::pair{Bag().Amount(ResourceType::JiNengShangXianShi),
                         Bag().Amount(ResourceType::JiNengZhuanHuanShi)};
    };
    User().isAutoNextBoss = true;
    for (const bool isFoundBeforeTheQuit : {true, false}) {
        SCOPED_TRACE(isFoundBeforeTheQuit ? "quit in the countdown" : "quit before a step found the kill");
        Reach(0, 2);
        // So long a fight makes both stones certain, and a second roll could not hide.
        CurrentBoss().maxTimeLine = 250'000;
        CurrentBoss().timeline = 50'000;
        const double dropFactor = Bag().dropFactor;
        const auto [capStones, conversionStones] = stones();
        battle.bossHurt(Hit(CurrentBoss().maxHP2));
        if (isFoundBeforeTheQuit)
            Fight(FixedDeltaTime);
        // The record goes out in the session that finds the kill, so the counts from before and
        // after the restart must add up to one.
        int rankRecords = http.Count("/rank_v2");

        Restart();
        Battle restarted(this);
        // Fight would drive the fixture's old battle. The new one gets as many steps as Kill and
        // AwaitRespawn take together.
        for (long step = std::lround(Define::BossReflushTime / FixedDeltaTime) + 2; step > 0; --step)
            restarted.FixedUpdate(FixedDeltaTime);
        rankRecords += http.Count("/rank_v2");
        EXPECT_EQ(Bag().dropFactor, dropFactor + 1);
        EXPECT_EQ(stones(), std::pair(capStones + 1, conversionStones + 1));
        EXPECT_EQ(Bosses().processBossID, 3);
        EXPECT_EQ(rankRecords, 1);
        EXPECT_EQ(CurrentBoss().id, 3);
        EXPECT_FALSE(CurrentBoss().isDead());
        EXPECT_FALSE(CurrentBoss().isKillPending);
    }
}

TEST_F(BattleTest, FuryStacksFiveTimesAndOutlivesTheBoss) {
    Buff::IBuff& fury = *(Lead().heroBuffs[10002] = Buff::BuffKuangNu(Lead().id));
    fury.Start();
    EXPECT_EQ(Lead().buffProp[PropType::Attack], 50);
    // Six starts with the one above, of which five count: 5 * 50 = 250% more attack makes a strike
    // 100 * 3.5 = 350.
    for (int trigger = 0; trigger < 5; ++trigger)
        fury.Start();

    Kill();
    AwaitRespawn();
    Fight(4.5f);
    EXPECT_EQ(hits.at(0).num, 350);
    Fight(2);
    EXPECT_EQ(hits.at(1).num, 100);
    EXPECT_TRUE(Lead().heroBuffs.empty());
}

TEST_F(BattleTest, ABurnTakesAShareOfWhatIsLeftEverySecond) {
    // Puts the lead's next strike some 103 s away, so that hits holds burns alone.
    Lead().lastAttckDeltaTime = -100;
    (CurrentBoss().bossDebufs[10001] = Debuf::RongYanZhuoShao(Lead().id))->Start();
    Fight(8);
    std::vector<BigInt> burns;
    for (const Define::AttackInfo& hit : hits)
        burns.push_back(hit.num);
    // The ticks fit 0.3% of the hit points left, without the fraction: 100,000 gives 300, then
    // 99,700 gives 299.1.
    EXPECT_THAT(burns, ElementsAre(300, 299, 298, 297, 296));
    EXPECT_TRUE(CurrentBoss().bossDebufs.empty());
    EXPECT_EQ(Util::GetDebufName(hits[0].debufID), "熔岩灼烧");
    EXPECT_EQ(Util::GetDebufName(1), "未知Debuf");
}

TEST_F(BattleTest, WornSetsStartTheirEffects) {
    MakeLateGame({.round = 400, .heroes = 3});
    bool hasBurnt = false;
    bool wasFurious = false;
    // Looks after each second, because the effects run out again and one check at the end could
    // miss them.
    for (int second = 0; second < 70; ++second) {
        Fight(1);
        hasBurnt |= !CurrentBoss().bossDebufs.empty();
        wasFurious |= !Party().heroList[2].heroBuffs.empty();
    }
    EXPECT_TRUE(hasBurnt);
    EXPECT_TRUE(wasFurious);
}
