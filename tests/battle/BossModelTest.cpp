/*
 * Checks how bosses are built, how the frontier moves and what kills drop, then how boss skills
 * act in a running battle. The model cases call Bosses() and Bag() directly and compare with
 * worked numbers; random drops are held to bounds or compared with a plain loop that draws one
 * threshold at a time. The skill cases add a skill to the current boss and read its state at once
 * or after Fight.
 */
#include "BattleTest.h"

#include "core/Random.h"
#include "core/SqliteService.h"

#include <gmock/gmock.h>

#include <set>

using Define::BossID;
using Define::BossSkillID;
using Define::PropType;
using testing::ElementsAre;

namespace {

using BossModelTest = BattleTest;
using BossSkillTest = BattleTest;

// Copies the field chosen by the member pointer, in list order. The name is also that of a gmock
// matcher, which is therefore written testing::Each below.
std::vector<int32_t> Each(const std::vector<SkillModelItem>& skills, int32_t SkillModelItem::*field) {
    std::vector<int32_t> values;
    for (const SkillModelItem& skill : skills)
        values.push_back(skill.*field);
    return values;
}

} // namespace

TEST(BossHitPoints, FollowTheFormulaThroughEveryTier) {
    struct Case {
        int32_t level, round, bossID;
        const char* hp;
    };
    // The figures are strings because the upper tiers go far past 64 bits. Level 10 gives the
    // 100,000 hit points that other tests expect of the first boss.
    for (const Case& c : {
             Case{1, 0, 1, "0"},
             Case{2, 0, 1, "10000"},
             Case{10, 0, 1, "100000"},
             Case{270, 1, 10, "3920590840000"},
             Case{7835, 30, 26, "18600554390183354800000"},
             Case{7830, 30, 3, "2317655180774222800000"},
             Case{7840, 30, 4, "4665004757397236900000"},
             Case{18210, 70, 1, "151001412727357373299020000"},
             Case{44220, 170, 2, "139306609823539700912412572400"},
             Case{91030, 350, 3, "2631314820320146003799745341502920"},
             Case{133380, 512, 26, "753506281495643636941322890797751642272"},
         })
        EXPECT_EQ(Util::QueryBossHP(c.level, c.round, c.bossID), Big(c.hp)) << "round " << c.round;
    EXPECT_EQ(Boss().HpFraction(), 0);
}

TEST_F(BossModelTest, TheFirstRoundAndBeatenFirstBossesHaveNoSkills) {
    // The frontier is boss 1 of round 3, so that boss still has its three skills, while boss 1 of
    // round 2 counts as beaten and has none. An id of 0 is taken as boss 1.
    Reach(3, 1);
    EXPECT_EQ(Bosses().NewBoss(0, 3).id, 1);
    EXPECT_EQ(Bosses().NewBoss(1, 3).bossSkills.size(), 3u);
    EXPECT_EQ(Bosses().NewBoss(1, 2).bossSkills.size(), 0u);
    EXPECT_EQ(Bosses().NewBoss(2, 2).bossSkills.size(), 2u);
    EXPECT_EQ(Bosses().NewBoss(2, 0).bossSkills.size(), 0u);
    Bosses().processBossID = 2;
    EXPECT_EQ(Bosses().NewBoss(1, 3).bossSkills.size(), 0u);
}

TEST_F(BossModelTest, ARoundSharesItsLevelsAmongDistinctSkills) {
    // Levels are spread over at most four skills, and the remainder goes to the first ones: 5 = 4
    // + 1 gives 2, 1, 1, 1. Round 101 shares out 3 * 101 = 303 levels, 75 each with 3 left over.
    const std::map<int32_t, std::vector<int32_t>> levelsByRound = {
        {1, {1}}, {3, {1, 1, 1}}, {5, {2, 1, 1, 1}}, {100, {25, 25, 25, 25}}, {101, {76, 76, 76, 75}}};
    for (const auto& [round, levels] : levelsByRound) {
        const BossModel::RoundSkills rolled = Bosses().GenRoundBossSkills(round);
        EXPECT_EQ(rolled.size(), 26u);
        for (const auto& [boss, skills] : rolled) {
            const std::vector<int32_t> ids = Each(skills, &SkillModelItem::id);
            EXPECT_EQ(Each(skills, &SkillModelItem::level), levels);
            EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
            EXPECT_THAT(ids, testing::Each(testing::Lt(9008)));
        }
    }
}

// Saves hold only the seed: if this changes, every player's bosses change with it.
TEST_F(BossModelTest, AStoredSeedGivesTheSameSkillsOnEveryMachine) {
    User().bossSkillSeed[7] = 20260105;
    // The order is compared too, since a skill's level depends on its place in the list.
    const auto idsOf = [](BossID boss) { return Each(Bosses().GetBossSkills(7, boss), &SkillModelItem::id); };
    EXPECT_THAT(idsOf(BossID::LieQuan), ElementsAre(9003, 9001, 9006, 9002));
    EXPECT_THAT(idsOf(BossID::KuLouWeiShi), ElementsAre(9002, 9001, 9004, 9005));
    EXPECT_THAT(idsOf(BossID::WeiTaSi), ElementsAre(9002, 9001, 9005, 9003));
}

TEST_F(BossModelTest, AFilterThatDoesNotFitItsBossIsIgnored) {
    // Round first, boss second, the reverse of NewBoss. This filter lists two skills where round 1
    // gives one; the next lists seven where round 4 gives four. The usual number comes out both
    // times.
    Bosses().skillFilter = {1, 2, {9001, 9002}, {9003, 9004}, {}};
    EXPECT_EQ(Bosses().NewBoss(2, 1).bossSkills.size(), 1u);
    Bosses().skillFilter = {4, 2, {9001, 9002, 9003, 9004, 9005, 9006, 9007}, {}, {}};
    EXPECT_EQ(Bosses().NewBoss(2, 4).bossSkills.size(), 4u);
}

TEST_F(BossModelTest, NextBossStopsAtTheFrontier) {
    struct Case {
        int32_t frontier, round, boss, nextRound, nextBoss;
    };
    // The top round is 2, and there the choice stops at the frontier, even at boss 26. In round 1
    // the frontier's boss number is no limit, and 26 leads on to boss 1 of round 2.
    for (const Case& c : {Case{5, 2, 4, 2, 5}, Case{5, 2, 5, 2, 5}, Case{5, 1, 5, 1, 6}, Case{5, 1, 26, 2, 1},
                          Case{26, 2, 26, 2, 26}}) {
        Reach(2, c.frontier);
        User().curRound = c.round;
        Bosses().curChooseBossID = c.boss;
        Bosses().NextBoss();
        EXPECT_EQ(std::pair(User().curRound, Bosses().curChooseBossID), std::pair(c.nextRound, c.nextBoss));
    }
}

TEST_F(BossModelTest, AFirstVictoryFindsAWeaponAndFromRoundTwentyGrowsTheLead) {
    Bag().equipmentList.clear();
    Reach(19, 25);
    Bosses().NextProcess(false);
    EXPECT_EQ(Bag().equipmentList.at(0).type, Define::EquipmentType::Weapon);
    EXPECT_EQ(Lead().heroSkills.size(), 1u);

    // Beating boss 26 of round 19 opens round 20 and brings skill 1002 with a maximum of 19 - 18 =
    // 1. Round 24 raises the maximum of that same entry to 6 instead of adding another.
    for (const int32_t round : {19, 24}) {
        Reach(round, 26);
        Bosses().NextProcess(false);
        ASSERT_EQ(Lead().heroSkills.size(), 2u);
        EXPECT_EQ(Lead().heroSkills[1], (SkillModelItem{.id = 1002, .level = 1, .maxLevel = round - 18}));
    }
    EXPECT_EQ(prompts->dialogs.back().content, Define::PassString.back());
}

TEST_F(BossModelTest, SetPiecesDropWhenTheKillsPassTheThreshold) {
    Reach(50, 2);
    EXPECT_TRUE(Bosses().BossDrop(Bosses().NewBoss(1, 50), 100'000).pieces.empty());
    EXPECT_EQ(Bag().dropFactor, 0);

    // A 50% bonus makes a kill worth 1.5. A hundred kills reach 150, which does not pass the
    // threshold of 150; one more makes 151.5, drops a piece and leaves 1.5.
    Bag().dropRand = 150;
    Global::dropMultiple = 50;
    EXPECT_TRUE(Bosses().BossDrop(CurrentBoss(), 100).pieces.empty());
    const std::vector<Equipment> drops = Bosses().BossDrop(CurrentBoss(), 1).pieces;
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].qualityLevel, Define::QualityType::Suit);
    EXPECT_EQ(Bag().dropFactor, 1.5);
    const SetDrops many = Bosses().BossDrop(CurrentBoss(), 19'000);
    // 19,000 kills add 28,500. Even at the highest threshold, 1899, fifteen pieces use up only
    // 28,485, so at least fifteen must fall.
    EXPECT_GE(many.pieces.size(), 15u);
    EXPECT_EQ(many.countedPieces, 0);
}

/// At the largest bonus a kill is worth some twenty thousand pieces. Those that the bag can take and four
/// more are rolled; the rest are counted and pay the stones that they would have decomposed for.
TEST_F(BossModelTest, AHugeBonusRollsNoMoreThanTheBagCanTakeAndCountsTheRest) {
    Reach(50, 2);
    Global::dropMultiple = INT32_MAX;
    const double perKill = 1 + INT32_MAX * 0.01;
    const std::vector<Equipment> rows =
        Global::db->Query<Equipment>("select * from equipment where suitID != 0 and minRound <= 50");
    int64_t cheapest = INT64_MAX;
    int64_t dearest = 0;
    // Works on a copy, so rows keeps its items as they were read. The extremes found here bound
    // what the counted pieces may pay.
    for (Equipment row : rows) {
        row.InitPrepare();
        cheapest = std::min(cheapest, Util::QueryRecycle(row));
        dearest = std::max(dearest, Util::QueryRecycle(row));
    }

    struct Case {
        bool isSuitKept;
        int32_t bagItems;
        size_t rolled;
    };
    // The bag holds 50, and the number rolled is the free room plus four: 50 - 20 + 4 = 34. When
    // set pieces are not kept, the room does not count and four remain.
    for (const Case& c : {Case{false, 0, 4}, Case{true, 20, 34}, Case{true, 50, 4}, Case{true, 0, 54}}) {
        SCOPED_TRACE(testing::Message() << c.isSuitKept << " " << c.bagItems);
        User().settingQuality[Define::QualityType::Suit] = c.isSuitKept;
        Bag().equipmentList.assign(static_cast<size_t>(c.bagItems), rows.front());
        // A remainder or threshold from the previous case would otherwise carry over into this
        // one.
        Bag().dropFactor = 0;
        Bag().dropRand = 1000;

        const SetDrops drops = Bosses().BossDrop(CurrentBoss(), 1);
        EXPECT_EQ(drops.pieces.size(), c.rolled);
        // Every threshold is 999.5 on average.
        const double total = static_cast<double>(drops.pieces.size() + drops.countedPieces);
        EXPECT_NEAR(total, perKill / 999.5, perKill / 999.5 * 0.02);
        EXPECT_GE(drops.countedStones, cheapest * drops.countedPieces);
        EXPECT_LE(drops.countedStones, dearest * drops.countedPieces);
        EXPECT_LE(Bag().dropFactor, Bag().dropRand);
        EXPECT_GE(Bag().dropRand, 100);
    }

    // A whole absence at that bonus rolls a thousand more at the most.
    const SetDrops absence = Bosses().BossDrop(CurrentBoss(), 12'000);
    // The last case left the bag empty with set pieces kept, so the room of 50 and the extra
    // thousand make 1,050.
    EXPECT_EQ(absence.pieces.size(), 1050u);
    // Each is an item of its own, even when two come from the same row.
    std::set<ItemSerial> serials;
    for (const Equipment& piece : absence.pieces)
        serials.insert(piece.serial);
    EXPECT_EQ(serials.size(), absence.pieces.size());
    EXPECT_NEAR(static_cast<double>(absence.countedPieces), 12'000 * perKill / 999.5,
                12'000 * perKill / 999.5 * 0.01);
}

/// A long absence at the luck blessing's last level drops some two thousand pieces, of which a thousand are
/// rolled. The others are counted, and yet each absence drops as many as one whose pieces were all drawn one
/// threshold at a time: the same on average, and spread as widely.
TEST_F(BossModelTest, CountedPiecesOfAnAbsenceAreSpreadAsTheDrawnOnesWouldBe) {
    Reach(50, 2);
    for (int level = 0; level < User().zhufu.at(ZhuFuType::XingYunZhuFu)->MaxLevel(); ++level)
        User().zhufu.at(ZhuFuType::XingYunZhuFu)->Upgrade();
    Global::heroModel->RebuildBonuses();
    ASSERT_EQ(Global::dropMultiple.Get(), 16'780);
    constexpr int32_t Kills = 12'000;
    // Each absence rolls a thousand pieces, so the loop, which rolls none, runs ten times as many.
    constexpr int Absences = 1'000;
    constexpr int DrawnAbsences = 10 * Absences;

    struct Spread {
        int count = 0;
        double sum = 0;
        double squares = 0;
        void Add(int64_t pieces) {
            ++count;
            sum += static_cast<double>(pieces);
            squares += static_cast<double>(pieces) * static_cast<double>(pieces);
        }
        double Mean() const { return sum / count; }
        double Deviation() const { return std::sqrt(squares / count - Mean() * Mean()); }
    };
    Spread dropped;
    // The bag carries its remainder and threshold from one absence to the next, just as factor and
    // threshold below outlive an iteration.
    for (int absence = 0; absence < Absences; ++absence) {
        const SetDrops drops = Bosses().BossDrop(CurrentBoss(), Kills);
        dropped.Add(std::ssize(drops.pieces) + drops.countedPieces);
    }
    // Every slot has set rows by this round, so each threshold passed is a piece.
    Spread drawn;
    double factor = 0;
    int32_t threshold = Util::RangeRight(100, 1899);
    for (int absence = 0; absence < DrawnAbsences; ++absence) {
        // One absence is worth 12,000 * (1 + 167.8) = 2,025,600, or about 2,027 pieces at 999.5
        // each.
        factor += Kills + Global::dropMultiple.Get() * 0.01 * Kills;
        int64_t pieces = 0;
        for (; factor > threshold; ++pieces) {
            factor = std::max(0.0, factor - threshold);
            threshold = Util::RangeRight(100, 1899);
        }
        drawn.Add(pieces);
    }
    const auto figures = testing::Message() << "pieces " << dropped.Mean() << " ± " << dropped.Deviation()
                                            << ", drawn " << drawn.Mean() << " ± " << drawn.Deviation();
    EXPECT_NEAR(dropped.Mean(), drawn.Mean(), drawn.Mean() * 0.05) << figures;
    // Equal means are not enough: if the counted pieces were simply set to their average, the
    // check above would still pass, and the spread would come out too small here.
    EXPECT_NEAR(dropped.Deviation(), drawn.Deviation(), drawn.Deviation() * 0.05) << figures;
}

TEST_F(BossModelTest, CountedPiecesPayTheirStonesWithOneToast) {
    Reach(50, 2);
    const int64_t before = Bag().Amount(Define::ResourceType::QiangHuaShi);
    SetDrops drops;
    drops.countedPieces = 21'000;
    drops.countedStones = 123'456'789;
    // No pieces were rolled, so stones and toast come from the counts alone: 21,000 / 10,000 is
    // 2.1万, and 123,456,789 / 100,000,000 is 1.23亿. The second argument governs the toast; the
    // stones are paid either way.
    Bag().PickDrops(drops, true);
    EXPECT_EQ(Bag().Amount(Define::ResourceType::QiangHuaShi), before + 123'456'789);
    EXPECT_EQ(prompts->toasts,
              (std::vector<std::string>{"自动分解2.1万件套装获得<color=red>1.23亿</color>强化石"}));

    Bag().PickDrops(drops, false);
    EXPECT_EQ(Bag().Amount(Define::ResourceType::QiangHuaShi), before + 2 * 123'456'789);
    EXPECT_EQ(prompts->toasts.size(), 1u);
}

TEST_F(BossModelTest, AStateThatCouldNotBePlayedIsRejected) {
    // A throw from the parsing counts as well as one from Validate. Missing fields are no reason
    // to refuse, as the last check shows by passing with just two zeros.
    for (const char* json :
         {R"({"bossCount":27})", R"({"curChooseBossID":27})", R"({"curBossInfo":{"id":0}})",
          R"({"processBossID":99,"curBossInfo":{"id":1}})",
          R"({"curBossInfo":{"id":1,"bossSkills":[{"id":9010}]}})",
          R"({"curBossInfo":{"id":1,"bossDebufs":{"1":{"class":"Frost"}}}})",
          R"({"skillFilter":{"includeSkills":[1]}})", R"({"skillFilter":{"recordSkills":[{}]}})"})
        EXPECT_THROW(FromJson<BossModel>(json).Validate(), std::runtime_error) << json;
    EXPECT_NO_THROW(FromJson<BossModel>(R"({"processBossID":0,"curChooseBossID":0})").Validate());
}

TEST_F(BossSkillTest, EachDoesAtSpawnWhatItsTooltipSays) {
    struct Case {
        BossSkillID id;
        int32_t level;
        double (*effect)(const Boss&);
        double value;
        const char* desc;
    };
    const auto weakening = [](const Boss& boss) { return boss.Reduction(PropType::Attack); };
    const auto hitPoints = [](const Boss& boss) { return boss.hp2.ToDouble(); };
    const auto seconds = [](const Boss& boss) { return boss.timeline; };
    // Must be in place before GiveSkill, because the effect that Init sets up already has the
    // defence taken off: 99 - 5.5 = 93.5 at level 20, while level 1 does not get past 5.5 and ends
    // at 0.
    Global::defenceBossSkill = {
        {BossSkillID::WeakSkill, 5.5}, {BossSkillID::CritHurtDownSkill, 2.0}, {BossSkillID::TimeDown, 10.0}};
    // INT32_MAX shows that a huge level ends at the cap instead of overflowing. 42 levels of 12%
    // would be 504% and stop at 500%. The 65% of lost time fits a cap of 75 less the defence of
    // 10, and leaves 300 * 0.35 = 105 s.
    for (const Case& c : {
             Case{BossSkillID::WeakSkill, 20, weakening, 93.5, "英雄们对魔王的伤害降低93.5%"},
             Case{BossSkillID::WeakSkill, 1, weakening, 0, "英雄们对魔王的伤害降低0.0%"},
             Case{BossSkillID::SpeedDownSkill, 8,
                  [](const Boss& boss) { return boss.Reduction(PropType::SpeedLevel); }, 40,
                  "英雄们受到魔王的影响,攻击速度降低40%"},
             Case{BossSkillID::CritDownSkill, INT32_MAX,
                  [](const Boss& boss) { return boss.Reduction(PropType::Crit); }, 99,
                  "英雄们受到魔王的影响,暴击机率总值降低99%"},
             Case{BossSkillID::CritHurtDownSkill, 2,
                  [](const Boss& boss) { return boss.Reduction(PropType::CritHurt); }, 8,
                  "英雄们受到魔王的影响,暴击伤害总值百分比降低8.0%"},
             Case{BossSkillID::HpMuiltible, 1, hitPoints, 112'000, "魔王格外强壮,血量增加了12%(最大500%)"},
             Case{BossSkillID::HpMuiltible, 42, hitPoints, 600'000, "魔王格外强壮,血量增加了500%(最大500%)"},
             Case{BossSkillID::TimeDown, 80, seconds, 105, "魔王扭曲了时间,挑战时间减少65%"},
             Case{BossSkillID::TimeDown, 9, seconds, 300, "魔王扭曲了时间,挑战时间减少0%"},
             Case{BossSkillID::Dodge, 95, [](const Boss& boss) { return 1.0 * boss.dodge; }, 90,
                  "魔王速度很快,有95%的几率闪避攻击"},
         }) {
        // Each case needs a new boss, or the previous skill's effect would still be on it. In
        // round 0 the boss brings no skills of its own.
        Reach(0, 1);
        const SkillModelItem& skill = GiveSkill(c.id, c.level);
        EXPECT_EQ(c.effect(CurrentBoss()), c.value) << c.desc;
        EXPECT_EQ(IBossSkill::Of(skill).SkillDesc(skill), c.desc);
    }
}

TEST_F(BossSkillTest, TheHealRestoresAShareOfTheLossAndNeverOverfills) {
    Lead().lastAttckDeltaTime = -100;
    SkillModelItem& skill = GiveSkill(BossSkillID::HpRecovery, 25);
    CurrentBoss().hp2 = 20'000;
    Fight(29.9f);
    EXPECT_EQ(CurrentBoss().hp2, 20'000);
    Fight(0.2f);
    // A quarter of the missing 80,000 has come back.
    EXPECT_EQ(CurrentBoss().hp2, 40'000);
    skill.level = 300;
    // 300% of the missing 60,000 would be 180,000, but the heal stops at the full 100,000.
    Fight(30.1f);
    EXPECT_EQ(CurrentBoss().hp2, 100'000);
}

TEST_F(BossSkillTest, TheShieldRisesAfterEveryTenOpenSeconds) {
    GiveSkill(BossSkillID::FangYuLiChang, 35);
    // In total seconds the shield is up at 10.1 and 12.9, down at 13.2 and 22.8, and up again at
    // 23.2. It lasts about 3 s, and the next ten seconds count from its fall, not from its rise.
    for (const auto& [seconds, isShielded] :
         {std::pair{9.9f, false}, {0.2f, true}, {2.8f, true}, {0.3f, false}, {9.6f, false}, {0.4f, true}}) {
        Fight(seconds);
        EXPECT_EQ(CurrentBoss().wudiDeltaTime > 0, isShielded) << "after another " << seconds;
    }
}
