#pragma once

#include "core/GameTime.h"
#include "shell/SaveFile.h"

#include <optional>

/// Tells the player that the game is not being saved, and why, for as long as that lasts: at the first
/// failure, and then at most once a minute. A save that goes through ends it, so that the next failure is
/// told at once. It hears the save thread through SaveWritten, on the main thread.
class SaveWarning {
public:
    static constexpr int64_t Quiet = GameTime::Minute; // between two warnings

    void Hear(SaveFailure failure);

private:
    std::optional<GameTime> lastWarned;
};
