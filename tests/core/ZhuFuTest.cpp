/*
 * Raises blessings to chosen levels and checks their texts, prices and effects. NewBlessings
 * supplies one object per type at level 0, and Upgrade is the step that raises it. Prop writes
 * attribute bonuses into the ZhuFuInfo it is given, while Skill raises global multipliers, so the
 * effects are read back from two places.
 */
#include "core/ZhuFu.h"

#include "support/RulesTest.h"

namespace {

using Define::PropType;
using enum ZhuFuType;

class ZhuFuTest : public RulesTest {
protected:
    // Each call starts from a fresh set, so no level carries over between cases. More upgrades
    // than the limit allows leave the blessing at its limit.
    static Polymorphic<IZhuFu> AtLevel(ZhuFuType type, int level) {
        Polymorphic<IZhuFu> blessing = NewBlessings().at(type);
        for (int i = 0; i < level; ++i)
            blessing->Upgrade();
        return blessing;
    }
};

TEST_F(ZhuFuTest, NamesDescribesAndPricesEachLevel) {
    // The number of upgrades may exceed the level reached: 61 of them still show LV60/60. At the
    // limit the line about the next level disappears. Otherwise the two numbers add up, as in
    // 1096% + 101% = 1197%.
    const struct {
        ZhuFuType type;
        int upgrades;
        std::string name, desc;
        int32_t cost;
    } cases[] = {
        {ZhanShenZhuFu, 0, "战神祝福(LV0/60)", "暂未激活", 3},
        {ZhanShenZhuFu, 59, "战神祝福(LV59/60)", "提升全体1096%的总体伤害\n(下一级+101%)", 337},
        {ZhanShenZhuFu, 61, "战神祝福(LV60/60)", "提升全体1197%的总体伤害", 366},
        {LiShenZhuFu, 10, "力量祝福(LV10/60)", "提升全体52%总体爆伤\n(下一级+5%)", 14},
        {XingYunZhuFu, 1, "幸运祝福(LV1/60)", "提升99%的掉落几率\n(下一级+55%)", 4},
        {JingQianZhuFu, 1, "金钱祝福(LV1/60)", "提升272%的基础金币收益\n(下一级+208%)", 4},
        {ShiKongBaoHu, 0, "时空保护(LV0/75)", "暂未激活", 6},
        {ShiKongBaoHu, 61, "时空保护(LV61/75)", "降低61%Boss技能对时间的影响\n(下一级+1%)", 400},
    };
    for (const auto& [type, upgrades, name, desc, cost] : cases) {
        const auto blessing = AtLevel(type, upgrades);
        EXPECT_EQ(blessing->Name(), name);
        EXPECT_EQ(blessing->Desc(), desc);
        EXPECT_EQ(blessing->Cost(), cost) << name;
    }
    EXPECT_EQ(ShenDianUtil::GetTotalConsume(LiShenZhuFu, 60), 4898);
    EXPECT_EQ(ShenDianUtil::GetTotalConsume(ShiKongBaoHu, 75), 15824);
    // A save may hold any level: the sum stops at the limit, as soon as it reaches it.
    EXPECT_EQ(ShenDianUtil::GetTotalConsume(ShiKongBaoHu, 300), INT32_MAX);
    // Adding up level by level to this count would take far too long, so the result also proves
    // the early stop.
    EXPECT_EQ(ShenDianUtil::GetTotalConsume(ShiKongBaoHu, INT32_MAX), INT32_MAX);
}

TEST_F(ZhuFuTest, EachRaisesItsOwnBonusFromLevelOneOn) {
    ZhuFuInfo info{.baseProp = {{PropType::Attack, 1099}, {PropType::CritHurt, 250}}};
    Global::goldMultiple = 10;
    const auto applyAll = [&](int level) {
        for (const auto& [type, unused] : NewBlessings()) {
            AtLevel(type, level)->Prop(info);
            AtLevel(type, level)->Skill();
        }
    };

    applyAll(0);
    // Level 0 must not even leave entries with a value of zero behind.
    EXPECT_TRUE(info.addProp.empty());
    EXPECT_EQ(Global::dropMultiple.Get(), 0);

    applyAll(1);
    // Both bonuses come to 6% of the base: 65.94 of 1099 is cut to 65, and 250 gives 15.
    EXPECT_EQ(info.addProp, (std::map<PropType, BigInt>{{PropType::Attack, 65}, {PropType::CritHurt, 15}}));
    EXPECT_EQ(Global::dropMultiple.Get(), 99);
    // The 272% of level one is added to the 10 already there, not put in its place.
    EXPECT_EQ(Global::goldMultiple.Get(), 282);
    EXPECT_EQ(Global::defenceBossSkill.at(Define::BossSkillID::TimeDown).Get(), 1);
}

} // namespace
