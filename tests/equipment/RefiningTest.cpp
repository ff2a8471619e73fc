/*
 * Refines one legendary sword through a Refining that is tied to it by serial, and checks words,
 * price, counters and uploads. The fixture puts three known words on the sword and plenty of
 * diamonds in the account, then the tests lock words or set User().zbbd before they call JingLian.
 * That map is keyed by how many of the item's words are locked, and each entry counts refines per
 * grade towards a guaranteed one.
 */
#include "equipment/Refining.h"

#include "equipment/ItemActions.h"
#include "equipment/Items.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using Define::WordID;
using Define::WordQualify;
using testing::ElementsAre;
using testing::Pair;

class RefiningTest : public GameTest {
protected:
    RefiningTest() {
        User().diamond2 = Decimal(1'000'000);
        Item().words2 = {MakeWord("WeaponSpeedUpWord"),
                         MakeWord("HurtUpWord", R"("percent": 57, "level": 5)"),
                         MakeWord("WeaponCritHurtUpWord")};
    }

    Equipment& Item() const { return *ItemActions::Find(refining.serial); }

    static std::map<WordQualify, int32_t> Counters(int32_t yellow, int32_t orange, int32_t red) {
        return {{WordQualify::Yellow, yellow}, {WordQualify::Orange, orange}, {WordQualify::Red, red}};
    }

    Refining refining{Give(MakeItem(Rows::Sword, Define::QualityType::Legend))};
};

TEST_F(RefiningTest, ALockDoublesThePriceKeepsTheWordAndSilencesTheGuard) {
    EXPECT_EQ(refining.GetCost(), 2000);
    EXPECT_TRUE(refining.IsNotice(WordQualify::Orange));
    EXPECT_FALSE(refining.IsNotice(WordQualify::Red));
    // The sword has no WeaponCritUpWord, so this lock neither raises the price nor counts in zbbd.
    refining.SetLocked(WordID::WeaponCritUpWord, true);
    refining.SetLocked(WordID::HurtUpWord, true);
    refining.SetLocked(WordID::WeaponSpeedUpWord, true);
    EXPECT_FALSE(refining.IsNotice(WordQualify::Green));

    for (int refine = 0; refine < 20; ++refine) {
        ASSERT_TRUE(refining.JingLian());
        EXPECT_EQ(Item().words2[0]->GetId(), WordID::WeaponSpeedUpWord);
        EXPECT_EQ(Item().words2[1]->Level(), WordQualify::Orange);
        EXPECT_EQ(Item().WordValue(WordID::HurtUpWord), 57);
    }
    // Two locks double the price twice, from 2000 to 8000, and 20 * 8000 = 160,000.
    EXPECT_EQ(User().consumeDiamond2, "160000");
    EXPECT_THAT(User().zbbd, ElementsAre(Pair(2, Counters(19, 19, 19))));

    User().diamond2 = Decimal(7999);
    const std::string before = ToJson(Item());
    EXPECT_EQ(RefusalOf(refining.JingLian()), "钻石不足哦");
    EXPECT_EQ(ToJson(Item()), before);
}

TEST_F(RefiningTest, PityGivesTheLowestOverdueGradeFirstAndKeepsTheOthersDue) {
    refining.SetLocked(WordID::WeaponCritHurtUpWord, true);
    // Refines until the one word that can take pity is drawn.
    const auto refineFrom = [&](const std::map<WordQualify, int32_t>& counters) {
        do {
            // Set again before each attempt, because a refine that does not draw the word moves
            // the counters too.
            User().zbbd[1] = counters;
            ASSERT_TRUE(refining.JingLian());
        } while (Item().WordValue(WordID::HurtUpWord) == 0);
    };
    const auto between = [](int least, int most) {
        return testing::AllOf(testing::Ge(least), testing::Le(most));
    };

    refineFrom(Counters(200, 1000, 2000));
    EXPECT_EQ(User().zbbd[1], Counters(201, 1001, 2001));
    // Yellow is past 200 and red past 2000, so both are due: yellow is paid out and restarts at 1,
    // while red moves on to 2002 and is served by the next refine.
    refineFrom(Counters(201, 5, 2001));
    EXPECT_THAT(Item().WordValue(WordID::HurtUpWord), between(45, 49));
    EXPECT_EQ(User().zbbd[1], Counters(1, 6, 2002));
    refineFrom(Counters(1, 6, 2002));
    EXPECT_THAT(Item().WordValue(WordID::HurtUpWord), between(70, 79));
    EXPECT_EQ(User().zbbd[1], Counters(2, 7, 1));

    refining.SetLocked(WordID::HurtUpWord, true);
    // No unlocked word can take the pity now, so the due counters keep rising.
    User().zbbd[2] = Counters(0, 1001, 2001);
    ASSERT_TRUE(refining.JingLian());
    EXPECT_EQ(User().zbbd[2], Counters(1, 1002, 2002));
}

TEST_F(RefiningTest, TheWearerFollowsAtOnce) {
    ASSERT_TRUE(ItemActions::Equip(Lead().id, refining.serial));
    const BigInt before = Lead().attack();
    ASSERT_TRUE(refining.JingLian());
    EXPECT_LT(Lead().attack(), before);
}

TEST_F(RefiningTest, UploadsTheSaveOnTheFirstRefineAndThenOnceInAHundredOrSo) {
    ASSERT_TRUE(refining.JingLian());
    const size_t perUpload = http.pending.size();
    // If this is 150, the 149 refines of the loop upload nothing and the next one does, which
    // brings tjr to 151.
    const int32_t untilNext = User().jrt2;
    EXPECT_GT(perUpload, 0u);
    EXPECT_TRUE(untilNext >= 100 && untilNext < 200);
    for (int32_t refine = 1; refine < untilNext; ++refine)
        ASSERT_TRUE(refining.JingLian());
    EXPECT_EQ(http.pending.size(), perUpload);
    ASSERT_TRUE(refining.JingLian());
    EXPECT_EQ(http.pending.size(), 2 * perUpload);
    EXPECT_EQ(User().tjr, untilNext + 1);
}

} // namespace
