/*
 * Starts, steps and relaunches a game on a TestMachine. The models live in Global, so a relaunch
 * has to end the game, reset Global, load the save and start again, in that order.
 */
#include "support/TestGame.h"

#include "core/Global.h"
#include "core/TimeManager.h"
#include "shell/SaveFile.h"
#include "support/TestMachine.h"

#include <cmath>

TestGame::TestGame(TestMachine& onMachine) : host(onMachine) {
    TestMachine::OpenGameData();
    SaveFile::NewModels();
    Start();
    // Drops the requests of the launch, so a test sees only its own.
    host.http.pending.clear();
}

void TestGame::Play(float seconds) {
    // Rounded, so that an inexact division does not lose a step.
    for (long step = std::lround(seconds / FixedDeltaTime); step > 0; --step)
        game->FixedUpdate(FixedDeltaTime);
}

void TestGame::Relaunch(int64_t secondsAway) {
    game.reset();
    // The time, the open database and the prompter are carried across, because Reset clears
    // Global. Only WebTime moves on; host.clock is left alone.
    const GameTime now = TimeManager::WebTime + secondsAway;
    const auto gameData = Global::db;
    Global::Reset();
    Global::db = gameData;
    Global::prompter = host.prompts;
    TimeManager::WebTime = now;
    // Cleared before the start, so unlike in the constructor the requests of the new launch stay
    // pending.
    host.http.pending.clear();
    screen = RecordingScreen();

    Util::loadSave();
    Start();
}

void TestGame::Restart(int64_t secondsAway) {
    game->Quit();
    Relaunch(secondsAway);
}

void TestGame::Start() {
    game.emplace(screen).Start();
}
