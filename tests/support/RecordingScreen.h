#pragma once

#include "equipment/Equipment.h"
#include "shell/MainScreen.h"

/// Stands in for the main scene, and remembers what it was asked to show.
class RecordingScreen final : public MainScreen {
public:
    void StartTutorial() override { shown.emplace_back("tutorial"); }
    void ShowAnnouncement() override { shown.emplace_back("announcement"); }
    void ShowSignIn() override { shown.emplace_back("sign-in"); }
    void ShowOfflineReward(const std::vector<std::string>& lines,
                           const std::vector<Equipment>& items) override {
        shown.emplace_back("offline");
        offlineLines = lines;
        offlineItems = items;
    }

    std::vector<std::string> shown;
    std::vector<std::string> offlineLines;
    std::vector<Equipment> offlineItems;
};
