/*
 * Checks levelling, promotion, dismissal and renaming of heroes, along with what they cost. A test
 * sets up the shared user, bag and party, calls an action by hero id and reads the effect back
 * from the same objects. Refusals go through HarmlessRefusal, which compares the stored state
 * before and after the call, so a refused action that still took something fails the comparison
 * with the expected toast.
 */
#include "heroes/HeroActions.h"

#include "heroes/HeroesTest.h"

namespace {

using Define::HeroQualify;
using Define::UpgradeBtnType;
using enum Define::SkillID;
using namespace HeroActions;

using HeroActionsTest = GameTest;

// Ten levels from level 1 cost 1^4 + ... + 10^4 = 25,333 plus 10 x 500, which is 30,333. One coin
// less is refused, and the exact sum is enough.
TEST_F(HeroActionsTest, AFixedStepMaySpendTheLastCoin) {
    User().upgradeBtnType = UpgradeBtnType::Ten;
    User().money2 = 30'332;
    EXPECT_EQ(HarmlessRefusal([] { return LevelUp(1); }), "金币不足");
    User().money2 = 30'333;
    ASSERT_TRUE(LevelUp(1));
    EXPECT_EQ(Lead().level, 11);
    EXPECT_EQ(User().money2, 0);
}

// Unlike the fixed step, MAX must leave gold over. The first level costs 501, so 501 buys nothing
// and 502 buys one; likewise 30,333 stops at nine levels and 30,334 reaches ten.
TEST_F(HeroActionsTest, MaxBuysWhatStaysBelowTheGoldUpTo5000Levels) {
    User().upgradeBtnType = UpgradeBtnType::MAX;
    const std::pair<BigInt, int32_t> cases[] = {{0, 0},      {501, 0},     {502, 1},
                                                {30'333, 9}, {30'334, 10}, {BigInt::Pow(10, 60), 5000}};
    for (const auto& [gold, levels] : cases) {
        User().money2 = gold;
        EXPECT_EQ(CalcMuiltyUpgradeCost(1).times, levels) << gold.ToString();
    }
    User().money2 = 501;
    EXPECT_EQ(HarmlessRefusal([] { return LevelUp(1); }), "");
}

TEST_F(HeroActionsTest, NeitherTheLeadNorAHeroWhoHasLeftCanBeEdited) {
    User().addDiamond(100'000);
    User().money2 = 1'000'000;
    Bag().AddResource(Define::ResourceType::GaiMingKa, 1);
    Lead().level = 10'000;
    const int32_t gone = AddHero().id;
    ASSERT_TRUE(Fire(gone));

    // Id 1 is the lead, the other a hero already dismissed. Renaming and renumbering explain
    // themselves for the lead but stay silent for a missing hero.
    for (const int32_t id : {1, gone}) {
        EXPECT_EQ(HarmlessRefusal([&] { return Fire(id); }), "");
        EXPECT_EQ(HarmlessRefusal([&] { return Promote(id, HeroQualify::Normal); }), "");
        EXPECT_EQ(HarmlessRefusal([&] { return Rename(id, "新"); }), id == 1 ? "主角暂不支持改名" : "");
        EXPECT_EQ(HarmlessRefusal([&] { return CanRenumber(id); }), id == 1 ? "主角暂不支持修改编号" : "");
    }
    EXPECT_EQ(HarmlessRefusal([&] { return LevelUp(gone); }), "");
}

// The first two rows fall one short of the round or level asked for, the third lacks diamonds, and
// the last hero has no higher quality to reach.
TEST_F(HeroActionsTest, APromotionNeedsItsRoundLevelAndDiamonds) {
    const struct {
        HeroQualify quality;
        int32_t round, level, diamonds;
        std::string_view refusal;
    } cases[] = {
        {HeroQualify::Elite, 9, 50'000, 99'999, "对不起,要达到幻境10才能升阶到下一级"},
        {HeroQualify::Expert, 5, 19'999, 99'999, "对不起,等级达到2万级才可以提升到下一阶"},
        {HeroQualify::Elite, 10, 50'000, 39'999, "对不起,钻石不足"},
        {HeroQualify::Leader, 20, 50'000, 99'999, "对不起,当前佣兵品质已经达到最高级"},
    };
    for (const auto& wish : cases) {
        Hero& hero = AddHero({Skill(AddSpeed)}, wish.quality);
        hero.level = wish.level;
        User().round = wish.round;
        User().diamond2 = Decimal(wish.diamonds);
        EXPECT_EQ(HarmlessRefusal([&] { return Promote(hero.id, wish.quality); }), wish.refusal);
    }
}

TEST_F(HeroActionsTest, APromotionRaisesEveryCapAndIsPaidAtTheAgreedPrice) {
    Hero& hero = AddHero({Skill(AddSpeed), Skill(TieJiang), Skill(FatalSkill), Skill(LeadHurtUP)});
    hero.level = 50'000;
    User().round = 10;
    User().addDiamond(50'000);
    ASSERT_TRUE(Promote(hero.id, HeroQualify::Normal));

    EXPECT_EQ(hero.qualify, HeroQualify::Expert);
    EXPECT_EQ(User().diamond2.Get(), 40'000);
    int32_t gained = 0;
    for (const SkillModelItem& skill : hero.heroSkills) {
        EXPECT_GT(skill.maxLevel, 20);
        gained += skill.maxLevel - 20;
    }
    // One quality step adds skill count + 4 to the caps, here 4 + 4 = 8 shared among four skills.
    EXPECT_EQ(gained, 8);
    // The second argument is the quality the caller believes the hero has. The hero is Expert by
    // now, so a repeated request for Normal is refused instead of charging again.
    EXPECT_EQ(HarmlessRefusal([&] { return Promote(hero.id, HeroQualify::Normal); }), "");
}

TEST_F(HeroActionsTest, ARenameTakesACard) {
    Hero& hero = AddHero();
    Bag().AddResource(Define::ResourceType::GaiMingKa, 1);
    EXPECT_EQ(HarmlessRefusal([&] { return Rename(hero.id, ""); }), "名字不能为空");
    ASSERT_TRUE(Rename(hero.id, "阿青"));
    EXPECT_EQ(hero.name, "阿青");
    EXPECT_EQ(HarmlessRefusal([&] { return Rename(hero.id, "阿白"); }), "改名卡不足");
}

} // namespace
