#pragma once

#include <functional>
#include <string>

/// Runs the game in a window of its own until it quits, and returns its exit status. `start` runs once the
/// machine and the stage are set up. Closing the window, SIGTERM and SIGINT all quit in good order.
int RunOnDesktop(const std::string& dataDir, const std::function<void()>& start);
