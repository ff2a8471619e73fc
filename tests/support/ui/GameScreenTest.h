#pragma once

#include "support/RulesTest.h"
#include "support/ui/ScreenGame.h"

#include <cstdlib>

/// The base of a test that plays the real game through the driver, `ui`.
class GameScreenTest : public testing::Test, public ScreenGame {
protected:
    using Toasts = std::vector<std::string>;

    static UserModel& User() { return *Global::userModel; }

    /// Saves the screen as `<name>.png` when EMBERWATCH_SHOTS names a folder, for a person to look at.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("EMBERWATCH_SHOTS"))
            ui->Shot(std::string(folder) + "/" + name + ".png");
    }
};
