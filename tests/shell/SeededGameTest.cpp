// A seed gives the same game on every processor, to the last digit of its save (scripts/check-armhf).
//
// The digests also change with the rules, the game data and the saved fields. After such a change, take the
// new ones from the failure on a PC.

#include "battle/Battle.h"
#include "core/Hashes.h"
#include "core/Random.h"
#include "playthrough/Playthrough.h"
#include "shell/SaveFile.h"
#include "support/GameTest.h"
#include "support/LateGame.h"

namespace {

/// Of the save, with its floats, decimals and big integers, and of the generator's state.
std::string Digest() {
    // The bytes of data.db depend on the sqlite3 that built it.
    Global::userModel->dm.clear();
    return Util::Md5Sum(SaveFile::Document() + std::to_string(Util::RandomRange(0, INT32_MAX)));
}

using SeededNewGameTest = RulesTest;
using SeededLateGameTest = GameTest;

TEST_F(SeededNewGameTest, ThreeDaysOfPlayEndTheSameEverywhere) {
    Playthrough playthrough(*this, 7);
    for (int day = 0; day < 3; ++day)
        playthrough.PlayDay(10 * GameTime::Minute);
    EXPECT_EQ(Digest(), "d73389261c35037974b444d6217c8154");
}

TEST_F(SeededLateGameTest, ABattleAndANightAwayEndTheSameEverywhere) {
    constexpr int Steps = 3000;
    MakeLateGame();
    User().isAutoNextBoss = true;
    Restart(10 * GameTime::Hour);
    // The time of the last save would depend on the speed of the save thread.
    Global::dontSave = true;
    Battle battle;
    battle.isPress = true;
    for (int step = 0; step < Steps; ++step) {
        game->FixedUpdate(FixedDeltaTime);
        battle.FixedUpdate(FixedDeltaTime);
    }
    EXPECT_EQ(Digest(), "20d975b016327bc4409b65ee676cfdd6");
}

} // namespace
