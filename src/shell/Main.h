#pragma once

#include "core/Define.h"
#include "core/Dispatcher.h"
#include "core/Interval.h"
#include "shell/MainScreen.h"
#include "shell/SaveWarning.h"

#include <future>
#include <memory>

/// The life of the main scene: its start, the main loop, saving, pause and quit. The battle has a step of its
/// own. Global must hold the game data and the models, and the network clock must be set.
class Main {
public:
    static constexpr float SavePeriod = 10; // seconds

    explicit Main(MainScreen& mainScreen) : screen(mainScreen) {}

    /// Makes the character, or repairs the save and pays for the absence; then the game is under way. The
    /// profile's screen insets are final once this returns.
    void Start();
    void FixedUpdate(float deltaTime);

    void Pause();
    void Resume();
    void Quit();

private:
    void CheckTimers();
    void UploadAtRandom(float deltaTime);
    void randNextSaveTime();

    /// Copies the game and has the save thread write the copy.
    void ContinueSave();
    void SaveNow();

    MainScreen& screen;

    Interval checkBuffDeltaTime{1};
    Interval addAttackSkillDeltaTime{Define::AddAttackSkillInterval};
    Interval hourCheckDeltaTime{3600};
    Interval localSaveDeltaTime{SavePeriod};
    float saveDeltaTime = 0; // since the last cloud upload
    float nextSaveTime = 0;

    /// The write that is under way on the save thread, if any. Destroying it waits for the write.
    std::future<void> backgroundSave;
    SaveWarning saveWarning;
    Listener notices;
    /// The answer to a resume may come after the scene has gone.
    const std::shared_ptr<const bool> lifetime = std::make_shared<bool>();
};
