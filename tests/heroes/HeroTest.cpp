/*
 * Checks a single hero from the plain formulas up to a finished hit. Base props, items, skills,
 * team bonuses and blessings are combined into totals by a recalculation, and Attack then works
 * from those totals, adding buffs, skill effects, the boss's resistances and doubling. Tests that
 * write to a hero's props or items directly therefore recalculate before they read or attack.
 * Where chance is involved, a test repeats the roll or picks chances that leave nothing open.
 */
#include "core/Text.h"
#include "heroes/HeroesTest.h"

namespace {

using Define::AttackSubType;
using Define::AttackType;
using Define::EquipmentType;
using Define::PropType;
using enum Define::SkillID;

using HeroTest = GameTest;

TEST(HeroFormulasTest, LevelsGiveAttackAndSpeedShortensTheInterval) {
    // The values fit (level - 1)^2 + 50 x level: level 50 gives 2,401 + 2,500 = 4,901. At four
    // billion the square no longer fits into 64 bits, and the result stays at the maximum.
    EXPECT_EQ(Util::QueryLevelAttack(1), 50);
    EXPECT_EQ(Util::QueryLevelAttack(2), 101);
    EXPECT_EQ(Util::QueryLevelAttack(50), 4901);
    EXPECT_EQ(Util::QueryLevelAttack(4'000'000'000), INT64_MAX);

    // The interval fits 300 / (100 + speed), so 50 gives 2 seconds. It is held between 3 and 0.05,
    // which also covers negative speeds and a speed to which 100 could not be added in 32 bits.
    const std::pair<int32_t, float> intervals[] = {{-5, 3},     {0, 3},        {50, 2},
                                                   {100, 1.5f}, {5900, 0.05f}, {INT32_MAX, 0.05f}};
    for (const auto& [speed, interval] : intervals)
        EXPECT_EQ(Util::QueryAttackInterval(speed), interval) << speed;
}

TEST(HeroFormulasTest, ManyLevelsCostTheSumOfTheirSteps) {
    // A reference for the price of one step, named by the level it leads to. Level 10 costs 9^4 +
    // 500 = 7,061. The factor grows with each full million from 2,000,000 on, and the fifth power
    // sets in above 150,000,000.
    const auto stepTo = [](int64_t level) {
        const BigInt surcharge = BigInt::Pow(std::max<int64_t>(0, level - 150'000'000), 5);
        return (BigInt::Pow(level - 1, 4) + 500) * std::max<int64_t>(1, level / 1'000'000) + surcharge;
    };
    EXPECT_EQ(Util::QueryUpgradeNeedMoney(2), 501);
    EXPECT_EQ(Util::QueryUpgradeNeedMoney(10), 7061);

    // Several starts lie just before a point where the formula changes, so the 24 steps cross it.
    // A closed sum that treats the whole range alike would fail there.
    for (const int64_t from :
         {0LL, 1LL, 999'990LL, 1'999'990LL, 1'999'999LL, 149'999'990LL, 5'000'000'000LL}) {
        BigInt sum;
        // The sum grows in the loop header, after the check, so it holds exactly the first `times`
        // steps and starts at 0 for none.
        for (int32_t times = 0; times < 25; sum += stepTo(from + ++times))
            ASSERT_EQ(Util::QueryUpgradeNeedMoney(from, times), sum) << from << " + " << times;
    }
}

// The heroes never join the party, yet their ids must differ. With 2,000 rolls both ends of the
// ranges 0 to 29 and 0 to 14 are practically sure to turn up, so the limits can be compared
// exactly.
TEST_F(HeroTest, NewHeroesAreRolledWithinTheirRanges) {
    constexpr int Count = 2000;
    int females = 0;
    std::set<int32_t> ids, speeds, crits;
    for (int number = 0; number < Count; ++number) {
        Hero hero = Hero::NewHero();
        females += hero.sex == Define::Sex::Female;
        ids.insert(hero.id);
        speeds.insert(hero.baseProp[PropType::SpeedLevel].ToInt32());
        crits.insert(hero.baseProp[PropType::Crit].ToInt32());
        ASSERT_EQ(hero.rawAttack(), 50);
        ASSERT_GE(Text::Length(hero.name), 2u);
    }
    EXPECT_NEAR(females, Count * 0.31, Count * 0.04);
    EXPECT_EQ(std::ssize(ids), Count);
    EXPECT_EQ(std::pair(*speeds.begin(), *speeds.rbegin()), std::pair(0, 29));
    EXPECT_EQ(std::pair(*crits.begin(), *crits.rbegin()), std::pair(0, 14));
}

TEST_F(HeroTest, EveryFiftiethLevelGivesASkillPoint) {
    Hero& hero = AddHero();
    // Level 2 adds the difference of the level formula, 101 - 50 = 51, to the base of 1,000.
    hero.upgrade(1);
    EXPECT_EQ(hero.attack(), 1051);
    // One large jump to level 149 passes 50 and 100 and must pay for both. The next level, 150,
    // brings the third point.
    hero.upgrade(147);
    EXPECT_EQ(hero.skillPoint, 2);
    EXPECT_EQ(hero.lastSkillPointLevel, 100);
    hero.upgrade(1);
    EXPECT_EQ(hero.skillPoint, 3);
}

// The lead starts at level 1, so the three calls end at 1,000,000, 1,000,001 and 2,000,000, with
// caps of 10, 11 and 12. Another hero with the same skill keeps its cap beyond two million.
TEST_F(HeroTest, OnlyTheLeadsLearningCapRisesWithItsLevel) {
    Lead().upgrade(999'999);
    EXPECT_EQ(Lead().GetSkill(LearnSkill)->maxLevel, 10);
    Lead().upgrade(1);
    EXPECT_EQ(Lead().GetSkill(LearnSkill)->maxLevel, 11);
    Lead().upgrade(999'999);
    EXPECT_EQ(Lead().GetSkill(LearnSkill)->maxLevel, 12);

    Hero& other = AddHero({Skill(LearnSkill, 1, 10)});
    other.upgrade(2'000'000);
    EXPECT_EQ(other.heroSkills[0].maxLevel, 10);
}

TEST_F(HeroTest, TotalsAreBuiltStageByStage) {
    AddHero({Skill(GroupHurtUP, 5), Skill(LeadHurtUP, 10), Skill(GroupCritUP, 2), Skill(LeadCritUP, 1)});
    // The fractions show that base and item are cut to whole numbers before they are added: 600 +
    // 400 gives 1,000, while 600.9 + 400.9 would give 1,001. The stages then multiply: 1,200,
    // 1,320, 1,452, 2,178 and 2,308.
    Lead().baseProp[PropType::Attack] = Dec("600.9");
    Lead().heroSkills = {Skill(GrowSkill, 2)};
    // The word is worth 20 % before it is rolled.
    Wear(Lead(), EquipmentType::Weapon, Dec("400.9"))
        .words2.push_back(WordSetting::insType.at(Define::WordID::HurtUpWord));
    User().zhufu.at(ZhuFuType::ZhanShenZhuFu)->Upgrade();
    Party().RebuildBonuses();

    // 600 + 400, then +20 % word, +10 % skill, +10 % team, +50 % lead and +6 % blessing.
    EXPECT_EQ(Lead().attack(), 2308);
    EXPECT_EQ(Lead().crit(), 10 + 4 + 5);
    // The other hero gets the team bonus and the blessing but not the lead's bonus: 1,000 x 1.1 x
    // 1.06 = 1,166.
    EXPECT_EQ(Party().heroList[1].attack(), 1166);
    EXPECT_EQ(Party().heroList[1].crit(), 4);
}

// The pieces have no attack of their own, so the gain comes from the set. Recalculating without
// them has to clear the set's skill and its count, or the bonus would outlive the items.
TEST_F(HeroTest, ASetSkillComesAndGoesWithTheLastPiece) {
    Hero& hero = AddHero();
    for (const EquipmentType slot : Define::EquipmentTypes)
        Wear(hero, slot, 0).suitID = static_cast<int32_t>(Define::SuitID::RongYanSuit);
    hero.Recalculate();
    EXPECT_EQ(hero.equipSkills.size(), 1u);
    EXPECT_GT(hero.attack(), 1000);

    hero.equipments.clear();
    hero.Recalculate();
    EXPECT_TRUE(hero.equipSkills.empty() && hero.suitCount.empty());
    EXPECT_EQ(hero.attack(), 1000);
}

TEST_F(HeroTest, SpeedAndCritBeyond32BitsSaturate) {
    Hero& hero = AddHero();
    // Cut to 32 bits, this number would become the most negative integer, giving the slowest
    // interval and no crit instead of the fastest and a certain one.
    hero.baseProp[PropType::SpeedLevel] = hero.baseProp[PropType::Crit] = Dec("6442450944");
    hero.Recalculate();
    EXPECT_EQ(hero.attackInterval(), Define::MinInterval);
    EXPECT_EQ(hero.Attack(AttackType::Auto).subType, AttackSubType::Crit);
}

// The effective crit chance is either 0 or at least 100, so all 300 hits must agree. Resistance to
// crit works as a percentage: 100 cancels even 900, where a subtraction would leave 800. In the
// last row the resistance eats up the whole gain, and the hit counts as Normal.
TEST_F(HeroTest, TheBossResistsCrits) {
    const struct {
        int32_t crit, critHurt;
        double lessCrit, lessCritHurt;
        int32_t damage;
    } cases[] = {
        {0, 0, 0, 0, 1000},     {100, 0, 0, 0, 3000},    {100, 50, 0, 0, 3500}, {200, 0, 50, 0, 3000},
        {900, 0, 100, 0, 1000}, {100, 200, 0, 50, 3000}, {100, 0, 0, 50, 1000},
    };
    Hero& hero = AddHero();
    for (const auto& [crit, critHurt, lessCrit, lessCritHurt, damage] : cases) {
        hero.baseProp[PropType::Crit] = crit;
        hero.baseProp[PropType::CritHurt] = critHurt;
        hero.Recalculate();
        CurrentBoss().bossBuff = {{PropType::Crit, lessCrit}, {PropType::CritHurt, lessCritHurt}};
        for (int roll = 0; roll < 300; ++roll) {
            const Define::AttackInfo hit = hero.Attack(AttackType::Auto);
            ASSERT_EQ(hit.num, damage) << crit << " " << critHurt;
            ASSERT_EQ(hit.subType, damage > 1000 ? AttackSubType::Crit : AttackSubType::Normal);
        }
    }
}

TEST_F(HeroTest, TheFirstSkillThatFiresCountsOrElseTheLast) {
    const auto damages = [](std::vector<SkillModelItem> skills) {
        Hero& hero = AddHero(std::move(skills));
        std::set<int32_t> seen;
        for (int roll = 0; roll < 300; ++roll) {
            const Define::AttackInfo hit = hero.Attack(AttackType::Click);
            EXPECT_EQ(hit.skillID, hit.subType == AttackSubType::SkillEffect ? 2001 : 0);
            seen.insert(hit.num.ToInt32());
        }
        return seen;
    };
    // The banker's total is 1,600: four fifths of the running total and four fifths of the base.
    EXPECT_EQ(damages({Skill(GoldSeacher)}), (std::set{1280}));
    // AddSpeed comes last and does not lower the hit, so its result replaces the banker's 1,280.
    EXPECT_EQ(damages({Skill(GoldSeacher), Skill(AddSpeed)}), (std::set{1600}));
    // When FatalSkill fires, the banker behind it no longer counts; when it does not, the banker's
    // reduced hit is used. The rolls have to show both outcomes.
    EXPECT_EQ(damages({Skill(FatalSkill, 2), Skill(GoldSeacher)}), (std::set{1280, 1600 * 201}));
}

// The 20 % penalty is taken from the total of 1,600 without the buff, which makes 320. The buff is
// added in full and the sum is doubled: 1,780 x 2 = 3,560.
TEST_F(HeroTest, AStatisticsRollLeavesOutBuffsSkillsAndDoubling) {
    Hero& hero = AddHero({Skill(Advertiser)});
    hero.buffProp[PropType::Attack] = 500;
    User().isDoubleAttack = true;
    EXPECT_EQ(hero.Attack(AttackType::Auto).num, (1600 + 500 - 320) * 2);
    EXPECT_EQ(hero.Attack(AttackType::Statistics).num, 1600);
}

TEST_F(HeroTest, DoubleAttackAlsoDoublesWhatABleedingHitPays) {
    Hero& hero = AddHero();
    Equipment& weapon = Wear(hero, EquipmentType::Weapon, 0);
    weapon.shishiWord.push_back(IEquipmentWord::Create("LiuXueWord"));
    weapon.shishiWord[0]->Init(weapon);
    CurrentBoss().bossSkills = {{.id = static_cast<int32_t>(Define::BossSkillID::HpMuiltible), .level = 10}};
    User().isDoubleAttack = true;

    const Define::AttackInfo hit = hero.Attack(AttackType::Auto);
    // The hero cannot crit, so the base is the doubled 1,000, and what exceeds it in num comes
    // from the bleeding word.
    EXPECT_EQ(hit.baseNum, 2000);
    EXPECT_GT(hit.num, 2000);
}

} // namespace
