/*
 * Feeds JSON saves to the UserModel archive code and checks the two ways it may treat them. Gaps
 * and unknown names load quietly with defaults, while a value of the wrong form throws
 * ArchiveError.
 */
#include "support/RulesTest.h"

namespace {

TEST(Archive, AMissingFieldKeepsItsDefaultAndAnUnknownOneIsIgnored) {
    const auto user = FromJson<UserModel>(R"({"round":3,"UID":null,"later":{"a":1},"diamond2":"1.5",
        "zbbd":{"0":{"4":201}},"zhufu":{"1":null,"5":{"class":"ShiKongBaoHu","level":7}}})");
    EXPECT_EQ(user.round, 3);
    EXPECT_EQ(user.dialogScale, 0.9f);
    EXPECT_EQ(user.diamond2.Get(), Dec("1.5"));
    EXPECT_EQ(user.zbbd.at(0).at(Define::WordQualify::Yellow), 201);
    ASSERT_EQ(user.zhufu.size(), 1u);
    // The null under "1" is dropped rather than stored as an empty pointer, which is why the size
    // above is 1.
    EXPECT_EQ(user.zhufu.at(ZhuFuType::ShiKongBaoHu)->Level(), 7);
}

TEST(Archive, AValueThatDoesNotFitItsFieldIsAnError) {
    // 2147483648 and 9223372036854775808 are each one past the largest 32-bit and 64-bit integer.
    for (const char* document :
         {"", "[]", R"({"round":"3"})", R"({"round":1.5})", R"({"round":2147483648})", R"({"isVIP":1})",
          R"({"lastSaveTime":9223372036854775808})", R"({"money2":"1e9"})", R"({"lastEnterTime":"soon"})",
          R"({"giftRecord":[null]})", R"({"bossSkillSeed":{"01":1}})",
          R"({"zhufu":{"1":{"class":"Nobody"}}})"})
        EXPECT_THROW(FromJson<UserModel>(document), ArchiveError) << document;
}

TEST(Archive, ACopyOwnsItsRuleObjects) {
    UserModel user;
    const UserModel copy = user;
    // The map holds its blessings by pointer, so a shallow copy would show this upgrade too.
    user.zhufu.at(ZhuFuType::LiShenZhuFu)->Upgrade();
    EXPECT_EQ(copy.zhufu.at(ZhuFuType::LiShenZhuFu)->Level(), 0);
}

} // namespace
