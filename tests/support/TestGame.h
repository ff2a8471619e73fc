#pragma once

#include "shell/Main.h"
#include "support/RecordingScreen.h"

#include <optional>

class TestMachine;

/// A new game on a TestMachine, started as the main scene would start it. Nothing steps it, and so nothing
/// saves it in the background, until Play is called.
class TestGame {
public:
    explicit TestGame(TestMachine& onMachine);

    /// Runs the main loop, without the battle.
    void Play(float seconds);
    /// Ends the game without saving, and starts it from the save as it is, `secondsAway` later.
    void Relaunch(int64_t secondsAway = 0);
    /// Quits, which saves, and relaunches.
    void Restart(int64_t secondsAway = 0);

    RecordingScreen screen;
    std::optional<Main> game;

private:
    void Start();

    TestMachine& host;
};
