/*
 * Checks what an absence brings: gold, attack, fallen bosses, equipment and diamonds. Most tests
 * give the lead a known attack and speed, then call BeAway, which moves the last save back and
 * runs offlineHandle at once; others go through Restart, or through Resume and an answered time
 * request. Results are read from the global models and from what `screen` recorded. Most gold sums
 * rest on 333 a second, from 1000 a hit and 0.333 hits a second.
 */
#include "shell/OfflineProgress.h"
#include "core/API.h"
#include "core/Formulas.h"
#include "core/TimeManager.h"
#include "platform/Markup.h"
#include "support/GameTest.h"
#include "support/LateGame.h"

#include <gmock/gmock.h>

namespace {

using Define::PropType;
using Define::QualityType;
using testing::Contains;
using testing::ElementsAre;

class OfflineProgressTest : public GameTest {
protected:
    OfflineProgressTest() {
        SetLead(1000, 0);
        // Drops what the first start showed, so that the tests see only what they cause.
        screen.shown.clear();
    }

    /// A lead who never crits, so that the one sampled hit is known.
    static void SetLead(int64_t attack, int32_t speed) {
        // The whole map is replaced, so properties that are not listed here are gone as well.
        Lead().baseProp = {{PropType::Attack, attack},
                           {PropType::SpeedLevel, speed},
                           {PropType::Crit, 0},
                           {PropType::CritHurt, 0}};
    }

    static void AddCompanion(Define::SkillID skill, int32_t level) {
        Hero& hero = Party().heroList.emplace_back(Hero::NewHero());
        // Without attack the companion adds only its skill, and the expected sums stay simple.
        hero.baseProp[PropType::Attack] = 0;
        hero.heroSkills.push_back({.id = static_cast<int32_t>(skill), .level = level, .maxLevel = level});
        // The skill was put straight into the list, so the party's bonuses have to be built again
        // to include it.
        Party().RebuildBonuses();
    }

    void BeAway(int64_t seconds) {
        // Negative seconds put the last save into the future, as after a clock that was set back.
        User().lastSaveTime2 = TimeManager::WebTime - seconds;
        offlineHandle(screen);
    }

    void AnswerTime(GameTime now) {
        // The appended zeros turn seconds into the milliseconds of the reply. The second time
        // service fails, so this answer alone decides.
        http.Answer(Define::timeAPI, R"({"data": {"t": ")" + std::to_string(now.ToUnix()) + R"(000"}})");
        http.Fail(Define::timeAPI2);
    }
};

TEST_F(OfflineProgressTest, AStartPaysForTheTimeSinceTheSaveAndReportsIt) {
    Lead().name = "<color=red>";
    Restart(600);

    // 199800 in all, which the report shows as 19.98万. The gold is reckoned with the attack of
    // 1000 from before the absence, not with the 120 gained in it.
    EXPECT_EQ(User().money2, 333 * 600) << "1000 a hit, 0.333 hits a second";
    EXPECT_EQ(Lead().attack(), 1000 + 120);
    EXPECT_THAT(screen.shown, ElementsAre("offline"));
    ASSERT_GE(screen.offlineLines.size(), 3u);
    EXPECT_EQ(screen.offlineLines[0], "离线时间: 10分钟");
    EXPECT_EQ(screen.offlineLines[1], "获得金币: 19.98万");
    // The name looks like markup but must survive Strip, so the report has to show it as plain
    // text.
    EXPECT_EQ(Markup::Strip(screen.offlineLines[2]), "[<color=red>]离线期间攻击力增加了120");

    const auto report = FromJson<API::OfflineTimeRequest>(http.Fail("/offline").body);
    EXPECT_EQ(report.uid, User().UID);
    EXPECT_EQ(report.offlineSecond, 600);
    EXPECT_EQ(report.offlineTime, StartTime().ToUnix());
}

TEST_F(OfflineProgressTest, AnAbsenceCountsFromOneSecondToTenHours) {
    for (const auto& [away, paid] : {std::pair{-500, 0}, {0, 0}, {1, 1}, {36000, 36000}, {72000, 36000}}) {
        // Absences raise the lead's attack, so each case has to set it back to keep 333 a second
        // true.
        SetLead(1000, 0);
        User().money2 = 0;
        screen.shown.clear();
        BeAway(away);
        EXPECT_EQ(User().money2, 333 * paid) << away;
        EXPECT_EQ(screen.shown.empty(), paid == 0);
    }
}

TEST_F(OfflineProgressTest, OnlyWholeHundredsOfTheGoldBonusCount) {
    // The factor is one plus the whole hundreds: 99 gives 1, 150 gives 2 and 2900 gives 30.
    for (const auto& [bonus, factor] : {std::pair{99, 1}, {100, 2}, {150, 2}, {2900, 30}}) {
        User().money2 = 0;
        Global::goldMultiple = bonus;
        BeAway(1);
        EXPECT_EQ(User().money2, 333 * factor) << bonus;
    }
}

TEST_F(OfflineProgressTest, AResumeIsPaidAfterAMinuteAndOnlyOnce) {
    game->Pause();
    game->Resume();
    // Exactly 60 seconds are not paid yet. From 61 on the whole absence is paid, not just the part
    // beyond the minute.
    AnswerTime(StartTime() + 60);
    EXPECT_THAT(screen.shown, ElementsAre());

    game->Resume();
    // Two resumes ask for the time twice, but only the first answer may pay.
    game->Resume();
    AnswerTime(StartTime() + 61);
    AnswerTime(StartTime() + 62);
    EXPECT_THAT(screen.shown, ElementsAre("offline"));
    EXPECT_EQ(User().money2, 333 * 61);

    game->Resume();
    game.reset();
    AnswerTime(StartTime() + 1000);
    EXPECT_EQ(screen.shown.size(), 1u) << "the scene has gone";
}

TEST_F(OfflineProgressTest, BossesFallOnlyToALeadWhoStrikesEverySecondWithAutoNextOn) {
    const struct {
        bool isAutoNext;
        int32_t away, speed;
        double timeline;
        int32_t frontier;
    } cases[] = {
        {false, 61, 200, 300, 1}, {true, 60, 200, 300, 1}, {true, 61, 199, 300, 1},  {true, 61, 200, 0.9, 1},
        {true, 61, 200, 99, 1},   {true, 100, 200, 99, 1}, {true, 100, 200, 100, 2},
    };
    for (const auto& [isAutoNext, away, speed, timeline, frontier] : cases) {
        Bosses() = BossModel();
        // A case may have moved the frontier, so each begins with a new model and a new boss,
        // whose limit and health are set afterwards.
        Bosses().curBossInfo = Bosses().NewBoss();
        CurrentBoss().timeline = timeline;
        // Without the limit that a case sets, the boss would fall: in one second, or in exactly a hundred.
        SetLead(timeline > 1 && timeline < 300 ? 1000 : 100'000, speed);
        // At speed 200 the lead strikes once a second, so 1000 a hit needs 100 seconds: a limit of
        // 99 saves the boss and one of 100 does not.
        CurrentBoss().hp2 = 100'000;
        User().isAutoNextBoss = isAutoNext;
        BeAway(away);
        EXPECT_EQ(Bosses().processBossID, frontier) << away << " s, speed " << speed << ", " << timeline;
        EXPECT_EQ(CurrentBoss().id, frontier);
    }
}

TEST_F(OfflineProgressTest, AnAdvanceStopsAfterTenRoundsAndMovesNoFrontierInOlderOnes) {
    User().isAutoNextBoss = true;
    User().round = 12;
    Bosses().processBossID = 5;
    SetLead(0, 100'000);
    // SetLead takes an int64_t, which cannot hold 10^30. With this attack health is no obstacle,
    // and only the limit on rounds ends the advance.
    Lead().baseProp[PropType::Attack] = Dec("1000000000000000000000000000000");

    BeAway(36000);

    // Ten rounds of 26 bosses.
    EXPECT_THAT(screen.offlineLines, Contains("通关了<color=Yellow>260</color>个魔王"));
    EXPECT_EQ(User().curRound, 10);
    EXPECT_EQ(User().round, 12);
    EXPECT_EQ(Bosses().processBossID, 5);
}

TEST_F(OfflineProgressTest, TheLavaSetBurnsForGoldAndWearsDownABoss) {
    MakeLateGame({.round = 1, .heroes = 2});
    Party().heroList[1].heroSkills.clear();
    Lead().equipments.clear();
    SetLead(1, 200);
    Party().RebuildBonuses();
    Global::goldMultiple = 0;
    // So large that the party's own hits vanish beside the burn.
    CurrentBoss().maxHP2 = BigInt::Pow(10, 40);
    User().money2 = 0;
    BeAway(1);
    // 0.8 × 0.15 × 0.003 is 0.00036, and of 10^40 that is 3.6 × 10^36. The division leaves 3600000
    // and cuts off the small share of the party's hits.
    EXPECT_EQ(User().money2 / BigInt::Pow(10, 30), 3'600'000) << "0.8 × 15 % × 0.3 %";

    // The lead's 10^9 a second alone would need 104 seconds.
    Lead().heroSkills.clear();
    User().zhufu = NewBlessings();
    SetLead(1'000'000'000, 200);
    User().isAutoNextBoss = true;
    CurrentBoss().bossBuff.clear();
    CurrentBoss().hp2 = 104'000'000'000;
    const int32_t fought = CurrentBoss().id;
    // The hits take 103 of the 104 billion, so the boss falls only if the burn takes the rest.
    BeAway(103);
    EXPECT_EQ(CurrentBoss().id, fought + 1);
}

TEST_F(OfflineProgressTest, TheBestWantedFindsFillTheBagAndTheRestAreSold) {
    // Leaves three free places, so only three finds can be kept.
    Bag().equipmentList.resize(Util::GetBagGridCount() - 3, Bag().equipmentList.front());
    // With Legend unwanted, the best finds that may stay are of Master quality.
    User().settingQuality[QualityType::Legend] = false;
    // A stock to begin with shows that finds are added to it and do not replace it.
    User().taiTanShiNum = "7";

    BeAway(36000);

    ASSERT_EQ(screen.offlineItems.size(), 3u);
    for (const Equipment& item : screen.offlineItems) {
        EXPECT_EQ(item.qualityLevel, QualityType::Master);
        EXPECT_TRUE(Bag().HasItem(item.serial));
    }
    const auto counted = [&](std::string_view label) {
        for (const std::string& line : screen.offlineLines)
            if (line.starts_with(label))
                return std::stoi(Markup::Strip(line).substr(label.size()));
        // A missing line counts as 0, which the checks for more than 0 then report.
        return 0;
    };
    EXPECT_GT(counted("出售装备获得强化石:"), 0);
    EXPECT_GT(counted("获得刷新券:"), 0);
    EXPECT_EQ(Bag().Amount(Define::ResourceType::ShuaXinQuan), counted("获得刷新券:"));
    EXPECT_GT(counted("获得泰坦石"), 0);
    EXPECT_EQ(User().TaiTanShi(), 7 + counted("获得泰坦石"));
    EXPECT_EQ(Bag().Amount(Define::ResourceType::JiNengZhuanHuanShi), counted("获得技能转换石:"));
}

TEST_F(OfflineProgressTest, MinersStopAtTheDailyLimitWhichANewDayLifts) {
    AddCompanion(Define::SkillID::DiamondMiner, 1);
    const int32_t limit = Global::maxDailyDiamond.Get();
    ASSERT_LE(limit, 360) << "the least that ten hours can bring";
    // Room for five more: the first absence fills it and the second brings nothing.
    User().todayMinerDiamond = limit - 5;

    BeAway(36000);
    EXPECT_EQ(User().diamond2.Get(), 5);
    BeAway(36000);
    EXPECT_EQ(User().diamond2.Get(), 5);

    // A day later the count starts afresh. Ten paid hours are enough for the whole limit, which
    // comes on top of the first five.
    Restart(GameTime::Day);
    EXPECT_THAT(screen.shown, ElementsAre("sign-in", "offline"));
    EXPECT_EQ(User().diamond2.Get(), 5 + limit);
    Play(2);
    EXPECT_EQ(User().todayMinerDiamond, limit) << "the main loop does not begin the day again";
}

} // namespace
