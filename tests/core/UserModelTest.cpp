/*
 * Checks how the current user's profile reacts to play: gold paid for damage, diamonds earned and
 * spent, and the treasure search interval. Payment arrives through an AddMoney broadcast, which
 * the active profile observes, so replacing the profile must also replace its observer.
 */
#include "core/Dispatcher.h"
#include "core/Formulas.h"
#include "support/RulesTest.h"

namespace {

using UserModelTest = RulesTest;

TEST_F(UserModelTest, AHitPaysWithTheGoldBonusWhichIsCappedBeforeRoundThirty) {
    const struct {
        // The bonus is a percentage on top of the damage, and the result is cut: 1 at 50% gives
        // 1.5 and pays 1. In round 29 the 8000% counts only as 6000%, so 1 pays 1 + 60 = 61; in
        // round 30 it counts in full and pays 81.
        int round, bonus, damage, paid;
    } cases[] = {{0, 0, 1, 1}, {0, 50, 1, 1}, {0, 50, 10, 15}, {29, 8000, 1, 61}, {30, 8000, 1, 81}};
    for (const auto& [round, bonus, damage, paid] : cases) {
        // A profile that replaces another must not be paid twice.
        Global::UseProfile({});
        User().round = round;
        Global::goldMultiple = bonus;
        Dispatcher::Instance().BroadEvent(Define::NoticeType::AddMoney, BigInt(damage));
        EXPECT_EQ(User().money2, paid) << round << " " << bonus;
    }
}

TEST_F(UserModelTest, OnlySpentDiamondsAreCountedAndEveryChangeIsAnnounced) {
    std::vector<Decimal> changes;
    Listener listener;
    listener.RegisterObserver(Define::NoticeType::DiamondChange,
                              [&](const Notification& notice) { changes.push_back(notice.Msg<Decimal>()); });
    User().addDiamond(800);
    User().addDiamond(-500);
    EXPECT_EQ(User().consumeDiamond2, "500");
    // Exactly the remaining 800 - 500 = 300 is still enough.
    EXPECT_TRUE(User().IsDiamondEnough(300));
    EXPECT_FALSE(User().IsDiamondEnough(Dec("300.01")));
    EXPECT_EQ(changes, (std::vector<Decimal>{800, -500}));
}

TEST_F(UserModelTest, TheSearchIntervalGrowsWithTheRoundAndShrinksWithSkill) {
    // The interval starts at 30 seconds and stops growing at 120. Even a skill of 200 cannot bring
    // it below 20.
    const struct {
        int round;
        double skill;
        float seconds;
    } cases[] = {{0, 0, 30}, {3, 0.5, 59.5}, {12, 0, 120}, {12, 200, 20}};
    for (const auto& [round, skill, seconds] : cases) {
        User().curRound = round;
        Global::treasureFindMultiple = skill;
        EXPECT_EQ(Util::QueryFindInterval(), seconds);
    }
}

} // namespace
