/*
 * Checks what skills do: the game-wide bonuses they feed, the way they rewrite a hero's own
 * totals, their effects during an attack and their descriptions. Bonuses are gathered in Global
 * from the heroes in the party and from worn items, and the heroes' totals are then built from
 * them. The same figures therefore have to come out whether a skill is raised step by step,
 * rebuilt from scratch or removed with its hero.
 */
#include "heroes/HeroesTest.h"
#include "heroes/ISkill.h"
#include "heroes/SkillActions.h"

namespace {

using Define::BossSkillID;
using Define::PropType;
using enum Define::SkillID;

using HeroSkillsTest = GameTest;

/// Every game-wide bonus that is not 0, by the skill that is meant to feed it.
std::map<Define::SkillID, double> Bonuses() {
    using namespace Global;
    std::map<Define::SkillID, double> bonuses = {
        {GroupHurtUP, groupProp[PropType::Attack].Get()},
        {GroupSpeedUP, groupProp[PropType::SpeedLevel].Get()},
        {GroupCritUP, groupProp[PropType::Crit].Get()},
        {GroupCritHurtUP, groupProp[PropType::CritHurt].Get()},
        {LeadHurtUP, leadProp[PropType::Attack].Get()},
        {LeadSpeedUP, leadProp[PropType::SpeedLevel].Get()},
        {LeadCritUP, leadProp[PropType::Crit].Get()},
        {LeadCritHurtUP, leadProp[PropType::CritHurt].Get()},
        {WeakDefence, defenceBossSkill[BossSkillID::WeakSkill].Get()},
        {CritHurtDefence, defenceBossSkill[BossSkillID::CritHurtDownSkill].Get()},
        {ZhanXingShu, bossSkillReflushTime.Get()},
        {TieJiang, enhanceTimes.Get()},
        {TreasureSeacher, treasureFindMultiple.Get()},
        {Advertiser, extraAdNum.Get()},
        {EquipmentSeacher, dropMultiple.Get()},
        {GoldSeacher, goldMultiple.Get()},
        {DiamondMiner, maxDailyDiamond.Get()},
    };
    // Dropping the zeros lets a test compare the whole map, so a skill that feeds a second bonus
    // by mistake is caught as well.
    std::erase_if(bonuses, [](const auto& bonus) { return bonus.second == 0; });
    return bonuses;
}

TEST_F(HeroSkillsTest, TenLevelsGiveTheSameBonusRaisedOneByOneAsRebuilt) {
    const std::map<Define::SkillID, double> tenLevels = {
        {GroupHurtUP, 20},    {GroupSpeedUP, 10},   {GroupCritUP, 20},      {GroupCritHurtUP, 2},
        {LeadHurtUP, 50},     {LeadSpeedUP, 20},    {LeadCritUP, 50},       {LeadCritHurtUP, 5},
        {WeakDefence, 5},     {CritHurtDefence, 5}, {ZhanXingShu, 10},      {TieJiang, 10},
        {TreasureSeacher, 5}, {Advertiser, 10},     {EquipmentSeacher, 50}, {GoldSeacher, 200},
        {DiamondMiner, 3000}};
    for (const Define::SkillID skill : Define::SkillIDs) {
        auto expected = tenLevels;
        // At most the entry of the skill under test is left. For a skill without a game-wide bonus
        // the expected map is empty.
        std::erase_if(expected, [&](const auto& bonus) { return bonus.first != skill; });

        Hero& hero = AddHero({Skill(skill)});
        // With so few skill levels a raise costs one point, so nine points take the skill from 1
        // to 10, and the loop ends when the next raise is refused.
        hero.skillPoint = 9;
        while (SkillActions::Upgrade({hero.id, 0})) {
        }
        EXPECT_EQ(Bonuses(), expected) << Define::SkillName(skill);
        // The raises adjusted the bonuses as they went, while this recomputes them. Adding to the
        // old values instead of starting afresh would double them here.
        Party().RecaculateSkill();
        EXPECT_EQ(Bonuses(), expected) << Define::SkillName(skill);
        Party().RemoveHero(hero.id);
    }
}

// A level is worth 0.2 %. Three levels make 0.6 %, which counts as 0, and two more from another
// hero make 1 %, so 1000 becomes 1010. The levels are summed over the team before the fraction is
// dropped.
TEST_F(HeroSkillsTest, OnlyWholePercentsOfATeamBonusCount) {
    Lead().baseProp[PropType::CritHurt] = 1000;
    AddHero({Skill(GroupCritHurtUP, 3)});
    EXPECT_EQ(Lead().totalProp2[PropType::CritHurt], 1000);
    AddHero({Skill(GroupCritHurtUP, 2)});
    EXPECT_EQ(Lead().totalProp2[PropType::CritHurt], 1010);
}

TEST_F(HeroSkillsTest, PropSkillsRewriteTheRunningTotals) {
    Hero hero;
    hero.level = 59;
    hero.baseProp[PropType::Attack] = 400;
    Wear(hero, Define::EquipmentType::Weapon, 130);
    Wear(hero, Define::EquipmentType::Ring, 5000);

    // GrowSkill 2 adds 10 % attack and 2 % of the critical damage, 50 to 51. WeapenExpert 3 adds
    // 15 % of the weapon's 130, cut to 19, and ignores the ring. The skills with a penalty give
    // 800 + 320 = 1,120, four fifths of the total plus four fifths of the base 400, whatever their
    // level.
    const struct {
        SkillModelItem skill;
        int32_t attack, speed, critHurt;
    } cases[] = {
        {Skill(GrowSkill, 2), 1100, 0, 51},    {Skill(AddSpeed, 3), 1000, 6, 50},
        {Skill(WeapenExpert, 3), 1019, 0, 50}, {Skill(GoldSeacher, 7), 1120, 0, 50},
        {Skill(Advertiser), 1120, 0, 50},      {Skill(EquipmentSeacher), 1120, 0, 50},
        {Skill(DiamondMiner), 1120, 0, 50},    {Skill(TreasureSeacher), 1000, 0, 50},
    };
    for (const auto& [skill, attack, speed, critHurt] : cases) {
        Hero::Totals totals = {{PropType::Attack, 1000}, {PropType::SpeedLevel, 0}, {PropType::CritHurt, 50}};
        SkillOf(skill).Prop(hero, totals, skill);
        const Hero::Totals expected = {
            {PropType::Attack, attack}, {PropType::SpeedLevel, speed}, {PropType::CritHurt, critHurt}};
        EXPECT_EQ(totals, expected) << skill.id;
    }
}

// Two levels on a ring still give 40 % gold, but the wearer hits for the full 1,000. The same
// skill on the hero would lower both the total and the hit.
TEST_F(HeroSkillsTest, ASkillOnAnItemFeedsItsBonusWithoutItsPenalty) {
    Hero& hero = AddHero();
    Wear(hero, Define::EquipmentType::Ring, 0).skills = {Skill(GoldSeacher, 2)};
    // The skill was put on the item after Wear, so the bonuses have to be gathered again.
    Party().RebuildBonuses();
    EXPECT_EQ(Global::goldMultiple.Get(), 40);
    EXPECT_EQ(hero.Attack(Define::AttackType::Auto).num, 1000);
}

// Level 5 allows 5 x 300 = 1,500 diamonds a day, which leaves 90 after 1,410. A find is worth 50,
// so the second is cut to 40 and later ones give neither diamonds nor a toast. At 1 % per hit,
// 3,000 hits make two finds practically certain.
TEST_F(HeroSkillsTest, TheMinerStopsAtTheDailyCap) {
    Hero& miner = AddHero({Skill(DiamondMiner, 5)});
    miner.name = "老王";
    User().todayMinerDiamond = 1410;
    for (int roll = 0; roll < 3000; ++roll)
        miner.Attack(Define::AttackType::Auto);
    EXPECT_THAT(prompts->toasts, testing::ElementsAre("矿工老王找到了50钻石~", "矿工老王找到了40钻石~"));
    EXPECT_EQ(User().diamond2.Get(), 90);
    EXPECT_EQ(User().totalMinerDiamond, 90);
}

TEST_F(HeroSkillsTest, DescriptionsShowTheLevelsValue) {
    // TieJiang counts half its level rounded down, 7 giving 3, and large numbers are written in
    // units of 万. An id that is not known yields a fixed text instead of an error.
    const std::pair<SkillModelItem, std::string_view> cases[] = {
        {Skill(LearnSkill, 15000), "每5秒永久提高(角色等级)X1.5万的攻击力,每100万级提升1级上限"},
        {Skill(GrowSkill, 3), "战斗让英雄成长,增加15%基础伤害和3%爆伤总值(每层幻境增加5%和1%, 20幻境获得)"},
        {Skill(GroupCritHurtUP, 3), "增加全体暴击伤害总值0.6%(每级增加0.2%)"},
        {Skill(TieJiang, 7), "增加装备最大强化等级3(每2级加1)"},
        {Skill(GoldSeacher, 2), "基础金币收益增加40%,伤害降低20%(每级20%)"},
        {Skill(DiamondMiner, 4), "攻击时有1%几率找到(10*技能等级)钻石,每天上限技能等级*300,伤害下降20%"},
        {Skill(Define::SkillID{7}), "未知技能"},
    };
    for (const auto& [skill, description] : cases)
        EXPECT_EQ(Util::GetSkillDesc(skill), description);

    const SkillModelItem banker = Skill(GoldSeacher, 2);
    // The text for an item leaves out the penalty, in line with the effect an item's skill has.
    EXPECT_EQ(SkillOf(banker).SkillDesc(banker, Define::SkillBelongType::Equipment), "基础金币收益增加40%");
    for (const Define::SkillID skill : Define::SkillIDs)
        EXPECT_THAT(Util::GetSkillName(static_cast<int32_t>(skill)),
                    testing::Not(testing::AnyOf("", "未知技能")));
}

} // namespace
