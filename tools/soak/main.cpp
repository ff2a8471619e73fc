// Leaves a late game running on the main screen for eight hours of game time, and fails if its memory grows
// after the first.

#include "battle/Battle.h"
#include "battle/BossModel.h"
#include "core/GameTime.h"
#include "core/Global.h"
#include "core/UserModel.h"
#include "support/LateGame.h"
#include "support/LogWatch.h"
#include "support/ui/ScreenGame.h"

#include <fmt/core.h>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace {

constexpr int32_t Hours = 8;
constexpr int32_t SecondsBetweenFrames = 5;
constexpr double AllowedGrowthPercent = 5;
constexpr double Megabyte = 1 << 20;

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> totalPages >> residentPages))
        throw std::runtime_error("the resident memory cannot be read");
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

/// Returns the resident memory at the hour's end.
double PlayHour(Driver& ui, int32_t hour) {
    // At the frontier no boss would ever fall, so each hour the party fights its way up from the first.
    if (!Battle::Challenge(0, 1))
        throw std::runtime_error("the first boss cannot be challenged");
    for (int32_t second = 0; second < GameTime::Hour; second += SecondsBetweenFrames) {
        ui.Wait(SecondsBetweenFrames);
        ui.Host().Render();
        // The records of the toasts and of the log would grow, and are no part of the game.
        ui.TakeToasts();
        for (const std::string& error : LogWatch::TakeErrors())
            throw std::runtime_error("logged error: " + error);
        LogWatch::Clear();
    }
    if (ui.HasQuit() || !ui.IsShown("UI/Layout/TopBar"))
        throw std::runtime_error("the game has left the main screen");

    const double resident = ResidentMegabytes();
    const int32_t beaten =
        Global::userModel->curRound * Define::BossesPerRound + Global::bossModel->curChooseBossID - 1;
    fmt::print("hour {}: {:.1f} MB resident, {:.1f} MB of heap in use, {} bosses beaten\n", hour, resident,
               static_cast<double>(mallinfo2().uordblks) / Megabyte, beaten);
    std::fflush(stdout);
    return resident;
}

} // namespace

int main() try {
    LogWatch::Start();
    ScreenGame game;
    game.StartFromSave([] {
        MakeLateGame({.isAtTopSpeed = true});
        Global::userModel->isAutoNextBoss = true;
    });

    const double first = PlayHour(*game.ui, 1);
    double last = first;
    for (int32_t hour = 2; hour <= Hours; ++hour)
        last = PlayHour(*game.ui, hour);

    const double growth = (last / first - 1) * 100;
    fmt::print("Growth after the first hour: {:.1f} % (the limit is {} %)\n", growth, AllowedGrowthPercent);
    return growth < AllowedGrowthPercent ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
