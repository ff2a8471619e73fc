/*
 * Runs posted tasks and stage frames until an exit status is set, of which the first one stands.
 */
#include "platform/qt/QtRuntime.h"

#include "platform/Log.h"

QtRuntime::QtRuntime(QQuickWindow& window, Clock& clock, Audio& audio, const std::string& dataDir)
    : settings(dataDir), machine({*this, clock, http, settings, dataDir, settings.DeviceID()}),
      display(window), stage(display, audio) {}

void QtRuntime::Quit(int status) {
    if (!exitStatus)
        exitStatus = status;
}

void QtRuntime::Post(std::function<void()> task) {
    // Tested when the task runs, so one posted before Quit is dropped too.
    const auto runUnlessQuitting = [this, task = std::move(task)] {
        if (!exitStatus)
            Log::Catching(task);
    };
    QMetaObject::invokeMethod(&postbox, runUnlessQuitting, Qt::QueuedConnection);
}

void QtRuntime::Frame(double realSeconds) {
    if (!exitStatus)
        stage.Frame(realSeconds);
    // Tested again, because the stage's frame may have just asked to quit.
    if (exitStatus) {
        stage.Quit();
        http.AbandonAll();
    }
}
