#pragma once

#include <string>
#include <vector>

class Equipment;

/// What the main scene shows when Main asks for it.
class MainScreen {
public:
    virtual ~MainScreen() = default;

    virtual void StartTutorial() = 0;
    virtual void ShowAnnouncement() = 0;
    virtual void ShowSignIn() = 0;
    /// The lines hold colour markup. The items are already in the bag.
    virtual void ShowOfflineReward(const std::vector<std::string>& lines,
                                   const std::vector<Equipment>& items) = 0;
};
