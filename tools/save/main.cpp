// Writes a save into a data folder, for the desktop game to start from: a new character at its first boss, or
// a late party whose every hit is in the air.
//
//     make-save new|late DIR

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/TimeManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/LateGame.h"
#include "support/TestGame.h"
#include "support/TestMachine.h"

#include <fmt/core.h>

#include <map>

namespace {

constexpr const char* Usage = "usage: make-save new|late DIR";
/// Longer than anyone watches, so the late fight never pauses for a new boss.
constexpr double EndlessSeconds = 1e9;
/// The save is stamped this far ahead, so that a game started from it within that time finds no time away to
/// pay out, and opens on the battle and not on the dialog of the rewards.
constexpr int64_t SecondsAhead = 5;

void MakeEndlessLateFight() {
    MakeLateGame({.round = 400, .heroes = Define::DefaultMaxFloatHurtGrid, .isAtTopSpeed = true});
    Boss& boss = *Global::bossModel->curBossInfo;
    boss.timeline = boss.maxTimeLine = EndlessSeconds;
}

} // namespace

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)()> shapes = {{"new", [] {}}, {"late", MakeEndlessLateFight}};
    if (argc != 3 || !shapes.contains(argv[1]))
        throw std::invalid_argument(Usage);

    TestMachine rules;
    TimeManager::WebTime = GameTime::FromUnix(SystemClock().UnixMilliseconds() / 1000 + SecondsAhead);
    TestGame game(rules);
    shapes.at(argv[1])();
    game.game->Quit();
    Files::WriteAtomically(std::string(argv[2]) + "/game.save",
                           Files::Read(rules.machine.DataPath("game.save")));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
