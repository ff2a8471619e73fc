#pragma once

#include "platform/DataFolder.h"
#include "platform/qt/HeadlessHost.h"
#include "playtest/ManualClock.h"

#include <utility>

class LocalServices;

/// Plays the real game without a display. Game time passes only in Wait and Hold, and after each operation
/// the game has settled: requests are answered and new dialogs are shown. HeadlessHost explains the paths; an
/// operation that a player could not do throws std::runtime_error.
class Driver {
public:
    struct Options {
        std::string dataDir;
        /// Empty starts the local services, on the driver's own clock.
        std::string server;
        int32_t seed = 1;
        int width = 750;
        int height = 1334;
        /// Unix seconds; the machine's time when not given.
        std::optional<int64_t> startTime;
        /// What to open instead of the start-up scene.
        std::function<void()> start;
    };

    explicit Driver(const Options& options);
    /// Ends the game as a kill would, without a save, unless it has quit.
    ~Driver();

    void Tap(std::string_view path);
    void Hold(std::string_view path, double seconds);
    void Type(std::string_view path, std::string_view text);
    void Choose(std::string_view path, int index);
    void Slide(std::string_view path, double fraction);

    /// While the game is paused only the clock moves on.
    void Wait(double seconds);
    void Pause();
    void Resume();
    void Quit();
    bool HasQuit() const { return host->ExitStatus().has_value(); }

    bool IsShown(std::string_view path) const { return host->Describe(path).has_value(); }
    bool IsEnabled(std::string_view path) const;
    /// What a label or a field shows, without colours; for a button, what its "Text" shows.
    std::string Text(std::string_view path) const;
    /// The toasts that the game has asked for since the last call, without colours.
    std::vector<std::string> TakeToasts() { return std::exchange(toasts, {}); }
    void Shot(const std::string& file) { host->SavePicture(file); }

    HeadlessHost& Host() { return *host; }
    int64_t UnixSeconds() const { return clock.UnixMilliseconds() / 1000; }

private:
    HeadlessHost::NodeInfo Require(std::string_view path) const;

    DataFolder folder;
    ManualClock clock;
    std::unique_ptr<LocalServices> services;
    std::vector<std::string> toasts;
    std::unique_ptr<HeadlessHost> host;
    bool isPaused = false;
};
