#pragma once

#include "platform/ui/Component.h"
#include "shell/Main.h"

/// The main scene: it starts the game, gives the battle, the pages and the bars their components, and hands
/// the fixed step and the system's notices on to Main.
class MainScene final : public Component, private MainScreen {
public:
    /// Moves the edges of "UI/Layout" inward, by fractions of Define::MaxScreenValue.
    static void SetInsets(float upScreenPos, float downScreenPos);

private:
    void Awake() override;
    void FixedUpdate(float deltaTime) override { game.FixedUpdate(deltaTime); }
    void OnApplicationPause(bool isPaused) override { isPaused ? game.Pause() : game.Resume(); }
    void OnApplicationQuit() override { game.Quit(); }

    void StartTutorial() override;
    void ShowAnnouncement() override;
    void ShowSignIn() override;
    void ShowOfflineReward(const std::vector<std::string>& lines,
                           const std::vector<Equipment>& items) override;

    void AttachPages();
    void AttachBars();

    Main game{*this};
};
