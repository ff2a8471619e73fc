#pragma once

#include "core/Interval.h"
#include "platform/ui/Component.h"

/// The start-up scene. It opens the game data, reads the save, waits for the network time and the version
/// check, and then goes on to the main scene or to the making of a character.
class Launch final : public Component {
public:
    /// The first thing that the game does.
    static void Open();

    /// Loads the main scene behind the progress bar.
    void LoadGame();

private:
    void Start() override;
    void FixedUpdate(float deltaTime) override;
    void Update(float deltaTime) override;

    bool OpenGameData();
    bool LoadModels();
    void AskServers();
    void CannotLoadTime();
    void BeginFirstRun();

    bool isWebTimeLoad = false;
    bool isVersionLoad = false;
    bool isLoad = false;
    bool hasFailed = false;
    bool isAsking = false;
    bool isVersionAnswered = false;
    /// A request waits for its answer for ever, so the start gives up on servers that stay silent.
    Interval unansweredTime{30};
};
