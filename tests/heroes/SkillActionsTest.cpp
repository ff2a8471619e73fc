/*
 * Checks what can be done to a hero's skills: raising a level with skill points, reordering,
 * raising a cap with stones and converting one skill or a whole party's. Skills are addressed by
 * hero id and position in the list. Successful actions also refresh the bonuses, so the tests read
 * attacks and global values right afterwards without rebuilding anything.
 */
#include "heroes/SkillActions.h"

#include "heroes/HeroesTest.h"

namespace {

using Define::HeroQualify;
using enum Define::SkillID;
using namespace SkillActions;

constexpr auto CapStone = Define::ResourceType::JiNengShangXianShi;
constexpr auto ConversionStone = Define::ResourceType::JiNengZhuanHuanShi;

using SkillActionsTest = GameTest;

TEST_F(SkillActionsTest, ALevelCostsMoreAsTheHerosSkillLevelsAddUp) {
    // The price depends on the sum of the hero's skill levels, not on the level of the skill being
    // raised. It jumps from 1 to 20 at a sum of 40 and stays at 1,000 for 109 and above.
    for (const auto& [sum, cost] : {std::pair(39, 1), {40, 20}, {60, 500}, {109, 1000}, {250, 1000}}) {
        Hero& hero = AddHero({Skill(AddSpeed, 1, 2), Skill(FatalSkill, sum - 1)});
        const auto upgrade = [&] { return Upgrade({hero.id, 0}); };
        hero.skillPoint = cost - 1;
        EXPECT_EQ(HarmlessRefusal(upgrade), "需要" + std::to_string(cost) + "技能点,当前技能点数不够");
        hero.skillPoint = cost;
        ASSERT_TRUE(upgrade());
        EXPECT_EQ(hero.skillPoint, 0);
        // The skill has reached its cap of 2 and the points are used up too. The cap is the reason
        // given, so it is checked before the points.
        EXPECT_EQ(HarmlessRefusal(upgrade), "已经达到技能上限");
    }
}

TEST_F(SkillActionsTest, ARaisedTeamSkillReachesTheOthersAtOnce) {
    Hero& hero = AddHero({Skill(GroupHurtUP, 4)});
    hero.skillPoint = 1;
    ASSERT_TRUE(Upgrade({hero.id, 0}));
    EXPECT_EQ(Lead().attack(), 55);
}

// Skills work on the running total in list order. Banker first gives (800 + 800) x 2 = 3,200; with
// GrowSkill first it is 2,000 x 0.8 + 800 = 2,400. The lower number moves to the front, and
// negative numbers are allowed.
TEST_F(SkillActionsTest, NumberingASkillReordersTheHooks) {
    Hero& hero = AddHero({Skill(GoldSeacher), Skill(GrowSkill, 20)});
    EXPECT_EQ(hero.attack(), 3200);
    EXPECT_EQ(HarmlessRefusal([&] { return Renumber({hero.id, 0}, "x1"); }), "对不起,输入的参数错误");
    ASSERT_TRUE(Renumber({hero.id, 1}, "-3"));
    EXPECT_EQ(hero.heroSkills[0].order, -3);
    EXPECT_EQ(hero.attack(), 2400);
}

// The first skill is already at its own limit of 35. The second rises from 23 to 25, where the
// caps add up to 60 and the hero's limit stops it. Refusals use no stone, so three of five remain.
TEST_F(SkillActionsTest, StonesRaiseCapsUpToBothLimits) {
    Hero& hero = AddHero({Skill(AddSpeed, 1, 35), Skill(TieJiang, 1, 23)}, HeroQualify::Leader);
    const auto raise = [&](size_t index) {
        return HarmlessRefusal([&] { return RaiseCap({hero.id, index}); });
    };
    EXPECT_EQ(raise(1), "对不起,技能上限石不足");

    Bag().AddResource(CapStone, 5);
    EXPECT_EQ(raise(0), "对不起,当前技能的点数已经达到上限.");
    ASSERT_TRUE(RaiseCap({hero.id, 1}));
    ASSERT_TRUE(RaiseCap({hero.id, 1}));
    EXPECT_EQ(raise(1), "对不起,此佣兵的佣兵技能点数已经达到上限.");
    EXPECT_EQ(hero.heroSkills[1].maxLevel, 25);
    EXPECT_EQ(Bag().Amount(CapStone), 3);
}

TEST_F(SkillActionsTest, AConvertedSkillKeepsItsLevelAndCap) {
    Hero& hero = AddHero({Skill(GoldSeacher, 12, 18), Skill(AddSpeed)}, HeroQualify::Leader);
    const auto convert = [&](Choice to) {
        return HarmlessRefusal([&] { return Convert({hero.id, 0}, to); });
    };
    EXPECT_EQ(convert(LeadHurtUP), "对不起,技能转换石不足");

    Bag().AddResource(ConversionStone, 1);
    EXPECT_EQ(convert({}), "需要选择一个技能");
    EXPECT_EQ(convert(GoldSeacher), "需要选择一个和当前不同的技能");
    // The hero already has AddSpeed in its other slot, and a conversion must not produce the same
    // skill twice.
    EXPECT_EQ(convert(AddSpeed), "需要选择一个和当前不同的技能");
    ASSERT_TRUE(Convert({hero.id, 0}, LeadHurtUP));
    EXPECT_EQ(hero.heroSkills[0], Skill(LeadHurtUP, 12, 18));
    EXPECT_EQ(Bag().Amount(ConversionStone), 0);
    EXPECT_EQ(Global::goldMultiple.Get(), 0);
    // Twelve levels of LeadHurtUP give 60 %, raising 50 to 80, while the gold bonus of the old
    // skill is gone.
    EXPECT_EQ(Lead().attack(), 80);
}

TEST_F(SkillActionsTest, StonesWorkOnlyOnAHiredLeaderWhoIsStillThere) {
    Bag().AddResource(CapStone, 1);
    Bag().AddResource(ConversionStone, 1);
    Lead().qualify = HeroQualify::Leader;
    const int32_t elite = AddHero({Skill(AddSpeed)}, HeroQualify::Elite).id;
    const int32_t leader = AddHero({Skill(AddSpeed)}, HeroQualify::Leader).id;
    // The slots stand for the lead, a hero below Leader, a position behind the last skill and an
    // unknown id. The lead is refused despite its Leader quality, and stones are in stock, so a
    // shortage is not the reason.
    for (const SkillSlot slot : {SkillSlot{1, 0}, {elite, 0}, {leader, 1}, {999, 0}}) {
        const std::string_view refusal = slot.heroID == 1 ? "对不起主角不能操作技能" : "";
        EXPECT_EQ(HarmlessRefusal([&] { return RaiseCap(slot); }), refusal);
        EXPECT_EQ(HarmlessRefusal([&] { return Convert(slot, TieJiang); }), refusal);
    }
}

TEST_F(SkillActionsTest, ABatchConversionSkipsHeroesWhoHaveTheNewSkill) {
    AddHero({Skill(AddSpeed, 3)});
    AddHero({Skill(AddSpeed, 5), Skill(TieJiang, 1)});
    AddHero({Skill(FatalSkill), Skill(AddSpeed, 7)});
    const auto convert = [](Choice from, Choice to) {
        return HarmlessRefusal([&] { return ConvertAll(from, to); });
    };
    Bag().AddResource(ConversionStone, 1);
    EXPECT_EQ(convert(AddSpeed, {}), "请先进行选择");
    EXPECT_EQ(convert(AddSpeed, AddSpeed), "不能选择相同技能");
    // The one hero with TieJiang already has AddSpeed, so nobody is left to convert, and that is
    // reported as not found.
    EXPECT_EQ(convert(TieJiang, AddSpeed), "佣兵中没有发现所选择的技能");
    // Two heroes qualify and one stone is there. The batch is refused as a whole rather than
    // converted in part.
    EXPECT_EQ(convert(AddSpeed, TieJiang), "转换石不足");

    Bag().AddResource(ConversionStone, 2);
    ASSERT_TRUE(ConvertAll(AddSpeed, TieJiang));
    EXPECT_EQ(Bag().Amount(ConversionStone), 1);
    // The heroes with levels 3 and 7 are converted, wherever the skill sits in their list. The
    // second hero keeps AddSpeed and adds just its old level 1. None of them is a Leader, which a
    // single conversion would require.
    EXPECT_EQ(Global::enhanceTimes.Get(), 3 + 1 + 7);
}

} // namespace
