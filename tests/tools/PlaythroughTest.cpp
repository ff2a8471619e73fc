#include "playthrough/Playthrough.h"
#include "support/RulesTest.h"

namespace {

using PlaythroughTest = RulesTest;

TEST_F(PlaythroughTest, TheFirstBossFallsWithinThreeMinutesAndTheFirstRoundWithinAWeek) {
    constexpr int32_t Week = 7;
    Playthrough playthrough(*this, 1);
    const std::vector<Victory> firstDay = playthrough.PlayDay();
    ASSERT_FALSE(firstDay.empty());
    EXPECT_LE(firstDay.front().playedSeconds, 3 * GameTime::Minute);
    EXPECT_EQ(User().round, 0) << "a whole round in the first hour is too easy";

    for (int32_t day = 2; day <= Week && User().round == 0; ++day)
        playthrough.PlayDay();
    EXPECT_GT(User().round, 0);
}

} // namespace
