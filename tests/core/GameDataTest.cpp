/*
 * Checks that launch replaces an outdated game database copy with the packaged one, and that the
 * name lists keep their lengths.
 */
#include "core/Hashes.h"
#include "platform/Files.h"
#include "support/RulesTest.h"

namespace {

using GameDataCopyTest = RulesTest;

TEST_F(GameDataCopyTest, AStaleCopyIsReplacedAtLaunch) {
    const std::string copy = machine.DataPath("data.db");
    Files::WriteAtomically(copy, "abc");
    // The well-known MD5 digest of "abc" proves the hash function itself before the comparison
    // below relies on it.
    EXPECT_EQ(Util::FileMD5(copy), "900150983cd24fb0d6963f7d28e17f72");
    OpenGameData();
    EXPECT_EQ(Util::FileMD5(copy), Util::FileMD5(Machine::AssetPath("data.db")));
}

TEST(Names, TheListsHaveTheirSizes) {
    EXPECT_EQ(Define::surnameList.size(), 100u);
    EXPECT_EQ(Define::lastMaleNameList.size(), 144u);
    EXPECT_EQ(Define::lastFemaleNameList.size(), 201u);
}

} // namespace
