#pragma once

#include <string>
#include <utility>

/// What came of a player's action, or of the check that guards it. A refused action has changed nothing.
///
/// An action `Hire()` starts with its check `CanHire()`, and the screen asks the same check for the state of
/// the button. `message` is the toast to show, if there is one.
struct [[nodiscard]] Outcome {
    static Outcome Ok(std::string message = {}) { return {true, std::move(message)}; }
    static Outcome Refused(std::string message = {}) { return {false, std::move(message)}; }

    explicit operator bool() const { return isOk; }

    bool isOk = false;
    std::string message;
};
