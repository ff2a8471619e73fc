#pragma once

#include "support/RulesTest.h"
#include "support/ui/ScreenGame.h"

#include <cstdlib>

/// The base of a test that plays the real game through the driver, `ui`.
class GameScreenTest : public testing::Test, public ScreenGame {
protected:
    using Toasts = std::vector<std::string>;

    static UserModel& User() { return *Global::userModel; }

    /// When EMBERWATCH_SHOTS names a folder, saves the screen there for a person to look at: as `<name>.png`,
    /// and once more for a tall phone and for a small laptop.
    void Shot(const std::string& name) {
        if (!std::getenv("EMBERWATCH_SHOTS"))
            return;
        const auto save = [&](const std::string& suffix, int width, int height) {
            ui->Host().Resize(width, height);
            ui->Wait(0);
            ShotAsIs(name + suffix);
        };
        save(".tall", 750, 1624);
        save(".small", 380, 676);
        save("", options.width, options.height);
    }
    /// The same at the size that the window has now.
    void ShotAsIs(const std::string& name) {
        if (const char* folder = std::getenv("EMBERWATCH_SHOTS"))
            ui->Shot(std::string(folder) + "/" + name + ".png");
    }
};
