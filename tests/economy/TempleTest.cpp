/*
 * Raises temple blessings with stones, takes them back for diamonds, and compares the player's
 * balances, the lead's attack and the global multipliers before and after. An upgrade moves stones
 * from taiTanShiNum to consumeTaiTanShi, both kept as strings, and a reset moves them back.
 */
#include "economy/Temple.h"

#include "support/GameTest.h"

namespace {

using enum ZhuFuType;

class TempleTest : public GameTest {
protected:
    static void Raise(ZhuFuType type, int levels) {
        // A fatal assertion leaves only this helper, so a refused level ends the loop while the
        // calling test goes on.
        for (int i = 0; i < levels; ++i)
            ASSERT_TRUE(Temple::Upgrade(type));
    }
};

TEST_F(TempleTest, ALevelNeedsItsStonesAndRoomToGrow) {
    User().taiTanShiNum = "3";
    EXPECT_FALSE(Temple::Upgrade(ShiKongBaoHu));
    EXPECT_TRUE(Temple::Upgrade(XingYunZhuFu));
    EXPECT_FALSE(Temple::Upgrade(ZhanShenZhuFu));
    EXPECT_EQ(User().taiTanShiNum, "0");
    EXPECT_EQ(User().consumeTaiTanShi, "3");

    User().taiTanShiNum = "9898";
    Raise(LiShenZhuFu, 60);
    // Sixty levels cost 4898 of the 9898 stones, so it is the level limit that refuses this one,
    // with 5000 stones still at hand.
    EXPECT_FALSE(Temple::Upgrade(LiShenZhuFu));
    EXPECT_EQ(User().taiTanShiNum, "5000");
}

TEST_F(TempleTest, BlessingsActAtOnceAndAResetReturnsExactlyTheStonesPaid) {
    User().taiTanShiNum = "30000";
    const BigInt plainAttack = Lead().attack();
    for (const auto& [type, levels] : {std::pair{ZhanShenZhuFu, 60},
                                       {LiShenZhuFu, 10},
                                       {XingYunZhuFu, 1},
                                       {JingQianZhuFu, 1},
                                       {ShiKongBaoHu, 75}})
        Raise(type, levels);
    EXPECT_EQ(Lead().attack(), plainAttack * 1297 / 100);
    EXPECT_EQ(Global::dropMultiple.Get(), 99);
    EXPECT_EQ(Global::goldMultiple.Get(), 272);
    EXPECT_EQ(Global::defenceBossSkill[Define::BossSkillID::TimeDown].Get(), 75);

    User().addDiamond(99'999);
    EXPECT_EQ(RefusalOf(Temple::Reset()), "当前钻石不足");
    // One diamond short, the reset changes nothing: the 20805 stones spent stay spent and 9195 are
    // left.
    EXPECT_EQ(User().TaiTanShi(), 30000 - 4898 - 77 - 3 - 3 - 15824);

    User().addDiamond(1);
    EXPECT_TRUE(Temple::Reset());
    EXPECT_EQ(User().taiTanShiNum, "30000");
    EXPECT_EQ(User().consumeTaiTanShi, "0");
    EXPECT_EQ(User().diamond2.Get(), 0);
    EXPECT_EQ(Lead().attack(), plainAttack);
    EXPECT_EQ(Global::dropMultiple.Get() + Global::goldMultiple.Get(), 0);
    EXPECT_EQ(Global::defenceBossSkill[Define::BossSkillID::TimeDown].Get(), 0);
}

TEST_F(TempleTest, EachResetCostsMoreUpToAMillion) {
    // Paying in exactly the price each time lets the zero balance prove it: 100,000 more per
    // reset, then a second one at 1,000,000.
    for (const int32_t tenths : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}) {
        User().addDiamond(tenths * 100'000);
        EXPECT_TRUE(Temple::Reset());
        EXPECT_EQ(User().diamond2.Get(), 0);
    }
    EXPECT_EQ(User().shendianResetTimes, "11");
}

} // namespace
