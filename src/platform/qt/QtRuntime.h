#pragma once

#include "platform/Machine.h"
#include "platform/qt/QtDisplay.h"
#include "platform/qt/QtHttpClient.h"
#include "platform/qt/QtSettings.h"
#include "platform/ui/Stage.h"

#include <optional>

/// The machine and the stage on Qt: all that the desktop window and the headless host have in common.
class QtRuntime final : public Application {
public:
    QtRuntime(QQuickWindow& window, Clock& clock, Audio& audio, const std::string& dataDir);

    void Quit(int status) override;
    void OpenUrl(std::string_view url) override { openUrl(url); }
    void Post(std::function<void()> task) override;

    /// Runs one frame, and ends the game if it has asked to quit.
    void Frame(double realSeconds);

    std::function<void(std::string_view)> openUrl;
    /// Set once the game has asked to quit.
    std::optional<int> exitStatus;

private:
    /// Tasks that are still waiting are dropped with it.
    QObject postbox;
    QtSettings settings;

public:
    QtHttpClient http;
    Machine machine;
    QtDisplay display;
    Stage stage;
};
