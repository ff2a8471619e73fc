#pragma once

#include "core/GameTime.h"

#include <functional>

/// The network clock. The game does not trust the device's: every timer, daily reset and save stamp reads
/// WebTime, which is fetched from two endpoints and then advanced by the main loop.
namespace TimeManager {

/// Empty until the first sync. A later sync may move it either way.
inline GameTime WebTime;

/// Stops the game behind a notice whose button quits.
void CannotLoadTime();

/// Asks both endpoints. The first good answer sets the clock and runs `handler`; `onFailure` runs only when
/// both have failed.
void SyncWebTime(std::function<void()> handler = {}, std::function<void()> onFailure = CannotLoadTime);

void Update(float deltaTime);
void Reset();

} // namespace TimeManager
