#pragma once

#include "playtest/Driver.h"
#include "support/TempDir.h"

/// The real game on a data folder of its own, for the screen tests and the benchmarks. Global is the game's
/// own, so it can be read, and changed, between two operations of the driver.
class ScreenGame {
public:
    ScreenGame();

    /// Starts the program, which finds whatever the data folder holds.
    void Boot();
    /// Writes a save and starts the program on it. The save is a new game, past its tutorial, that `prepare`
    /// has changed on the rules alone (MakeLateGame, say).
    void StartFromSave(const std::function<void()>& prepare = {});
    /// Quits, which saves, and starts the program again `secondsAway` later.
    void Restart(int64_t secondsAway = 0);

    /// Answers the real-name check, by default with a number that passes.
    void Verify(const std::string& id = "11010519491231002X");
    /// Fills in the creation dialog and confirms it, which starts the game.
    void CreateCharacter(const std::string& name);

    /// "Fight", "Recruit", "Bag", "Shop" or "Menu". Returns the path of the page, with a closing slash.
    std::string OpenTab(const std::string& page);
    /// Opens the "more" page and taps one of its entries.
    void OpenMenuEntry(const std::string& entry);
    /// Taps the confirm button of the confirm dialog.
    void Confirm();

    TempDir dataDir;
    /// Read by each start.
    Driver::Options options;
    std::optional<Driver> ui;
};
