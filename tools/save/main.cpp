// Writes a save into a data folder, for the desktop game to start from: a new character at its first boss, or
// a late party whose every hit is in the air, or a late party that fells a boss every few seconds.
//
//     make-save new|late|farm DIR [DROP_SKILL_LEVEL [SECONDS_AWAY]]
//
// For a farm, the heroes who know the drop-finding skill know it at DROP_SKILL_LEVEL, and the save is stamped
// SECONDS_AWAY before now, which the game pays out when it starts.

#include "battle/BossModel.h"
#include "core/Global.h"
#include "core/Text.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/LateGame.h"
#include "support/TestGame.h"
#include "support/TestMachine.h"

#include <fmt/core.h>

#include <map>
#include <optional>
#include <utility>

namespace {

constexpr const char* Usage = "usage: make-save new|late|farm DIR [DROP_SKILL_LEVEL [SECONDS_AWAY]]";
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

int32_t dropSkillLevel = Define::DefaultMaxHeroSkillLevel;

int32_t ParseInt(const char* text) {
    const std::optional<int64_t> number = Text::ParseInt64(text);
    if (!number || !std::in_range<int32_t>(*number))
        throw std::invalid_argument(Usage);
    return static_cast<int32_t>(*number);
}

} // namespace

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)()> shapes = {
        {"new", [] {}}, {"late", MakeEndlessLateFight}, {"farm", [] { MakeFarm(dropSkillLevel); }}};
    const bool isFarm = argc > 1 && std::string(argv[1]) == "farm";
    if (argc < 3 || argc > (isFarm ? 5 : 3) || !shapes.contains(argv[1]))
        throw std::invalid_argument(Usage);
    if (argc > 3)
        dropSkillLevel = ParseInt(argv[3]);
    const int64_t secondsAway = argc > 4 ? ParseInt(argv[4]) : -SecondsAhead;

    TestMachine rules;
    TimeManager::WebTime = GameTime::FromUnix(SystemClock().UnixMilliseconds() / 1000 - secondsAway);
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
