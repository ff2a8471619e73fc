#pragma once

#include <cstdint>

class MainScreen;

/// The seconds from the last save to now. A clock that was set back makes them negative.
int64_t SecondsAway();

/// Plays the absence since the last save in a condensed form, pays for it once, and has the screen show what
/// came of it. The caller moves lastEnterTime.
void offlineHandle(MainScreen& screen);
