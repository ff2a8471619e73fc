#pragma once

#include <functional>
#include <memory>
#include <string>

// What the game asks of a network of rewarded videos. Its functions are called on the main thread, and it
// calls its listeners on threads of its own choosing.

/// Where in the game a video is wanted, and in what form.
struct AdSlot {
    enum class Orientation { Vertical, Horizontal };

    std::string codeID;
    bool allowsDeepLinks = false;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string userID;
    std::string mediaExtra;
    Orientation orientation = Orientation::Vertical;
};

/// A video that is ready to play. Destroying it releases it.
class RewardVideo {
public:
    enum class PlayEvent { Shown, BarClicked, Completed, Verified, NotVerified, Skipped, Error, Closed };
    /// Of the app that a video may offer.
    enum class DownloadEvent { Idle, Active, Paused, Failed, Finished, Installed };

    struct Listeners {
        std::function<void(PlayEvent)> play;
        std::function<void(DownloadEvent)> download;
    };

    virtual ~RewardVideo() = default;

    /// The network keeps the listeners, not this object, so they may own it.
    virtual void Show(Listeners listeners) = 0;
};

class AdLoader {
public:
    struct Listener {
        std::function<void(int code, std::string message)> onError;
        std::function<void(std::shared_ptr<RewardVideo>)> onLoaded;
        /// Names a video in the express format, which the game does not play.
        std::function<void(std::string video)> onExpressLoaded;
        std::function<void()> onCached;
    };

    virtual ~AdLoader() = default;

    virtual void LoadRewardVideo(const AdSlot& slot, Listener listener) = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Start(std::function<void(bool isSuccess, std::string message)> done) = 0;
    virtual void RequestPermissions() = 0;
    virtual std::unique_ptr<AdLoader> CreateLoader() = 0;
};
