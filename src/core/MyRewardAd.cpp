/*
 * Loads a rewarded video, shows it and boils its events down to calls of one handler. Load asks
 * the network for a video, Viewing::Begin shows it, and the Viewing notes whether a reward was
 * earned until Close reports the result. The listeners share the Placement rather than the
 * MyRewardAd, so they work on after that object is gone. Events that touch this state are posted
 * to the main thread, which is why it has no locks.
 */
#include "core/MyRewardAd.h"

#include "platform/AdNetwork.h"
#include "platform/Log.h"
#include "platform/Machine.h"

#include <fmt/core.h>

#include <filesystem>
#include <utility>

namespace {

constexpr std::string_view AdCacheFolder = "cache/ads/video_reward_full";

AdSlot DescribeSlot(const std::string& slotID) {
    return {.codeID = slotID,
            .allowsDeepLinks = true,
            .imageWidth = 1080,
            .imageHeight = 1920,
            .userID = "",
            .mediaExtra = "media_extra",
            .orientation = AdSlot::Orientation::Vertical};
}

/// A listener that any thread may call. It only passes the call on, so all state stays on the main thread.
template <class Action>
auto OnMainThread(Action action) {
    // The arguments are taken and captured by value, because the posted call runs after the
    // network's own call may have returned.
    return [&app = Machine::Current().app, action = std::move(action)](auto... arguments) {
        app.Post([=] { Log::Catching([&] { action(arguments...); }); });
    };
}

} // namespace

/// Shared with the listeners of the videos that are under way.
struct MyRewardAd::Placement {
    std::string slotID;
    Handler handler;
    // Made by the first Load and used again by later ones.
    std::unique_ptr<AdLoader> adNative;
    // The video now on show; empty before the first one, after a close and while a new one loads.
    std::shared_ptr<RewardVideo> rewardAd;
};

/// One video, from the moment that it is shown.
class MyRewardAd::Viewing {
public:
    static void Begin(const std::shared_ptr<Placement>& placement,
                      const std::shared_ptr<RewardVideo>& video) {
        Log::Info("OnRewardVideoAdLoad ");
        // Both listeners share ownership of the viewing, so it lives as long as either of them is
        // kept.
        const auto viewing = std::make_shared<Viewing>(placement, video);
        // Set before Show, since the events compare their video with this one through IsHeld.
        placement->rewardAd = video;
        video->Show({.play = OnMainThread([viewing](PlayEvent event) { viewing->On(event); }),
                     .download = OnMainThread([viewing](DownloadEvent event) { viewing->On(event); })});
    }

    Viewing(std::shared_ptr<Placement> placement, std::weak_ptr<RewardVideo> shown)
        : p(std::move(placement)), video(std::move(shown)) {}

private:
    using PlayEvent = RewardVideo::PlayEvent;
    using DownloadEvent = RewardVideo::DownloadEvent;

    // Whether this viewing's video is still the placement's current one. The first test is needed
    // because an expired video locks to null, which would equal an empty rewardAd.
    bool IsHeld() const { return p->rewardAd && p->rewardAd == video.lock(); }

    void On(PlayEvent event) {
        switch (event) {
        case PlayEvent::Shown: return Log::Info("rewardVideoAd show");
        case PlayEvent::BarClicked: return Log::Info("rewardVideoAd bar click");
        case PlayEvent::Completed: return Log::Info("rewardVideoAd complete");
        case PlayEvent::Verified:
        // Only notes the reward, which Close reports. Once noted it stays, whatever events follow,
        // but a video that has been replaced can no longer earn one.
        case PlayEvent::Skipped: isReward = isReward || IsHeld(); return;
        case PlayEvent::NotVerified:
            // Reported at once, while the video may still be open; if no reward was noted, Close
            // then reports a second failure.
            if (IsHeld())
                p->handler(false, "没有完整观看视频，无法获取奖励哦");
            return;
        case PlayEvent::Error:
            return p->handler(false, "获取视频奖励失败，请检查一下是否使用模拟器，或者稍后再试。");
        case PlayEvent::Closed: return Close();
        }
    }

    void On(DownloadEvent event) {
        switch (event) {
        case DownloadEvent::Idle: return;
        case DownloadEvent::Active: return Log::Info("下载中，点击下载区域暂停");
        case DownloadEvent::Paused: return Log::Info("下载暂停，点击下载区域继续");
        case DownloadEvent::Failed: return p->handler(false, "下载失败，请点击下载区域重新下载");
        case DownloadEvent::Finished: return Log::Info("下载完成，点击下载区域重新下载");
        case DownloadEvent::Installed: return Log::Info("安装完成，点击下载区域打开");
        }
    }

    void Close() {
        // A repeated Closed event stops here, so the result is reported once.
        if (std::exchange(isClosed, true))
            return;
        Log::Info("rewardVideoAd close");
        // A newer video may have taken the place by now and must not be released by the old one's
        // close.
        if (IsHeld())
            p->rewardAd.reset();
        p->handler(isReward, isReward ? "" : "广告被关闭了，无法获取奖励");
    }

    const std::shared_ptr<Placement> p;
    // Weak, so that the viewing does not itself keep the video alive.
    const std::weak_ptr<RewardVideo> video;
    bool isReward = false;
    bool isClosed = false;
};

void MyRewardAd::Init() {
    if (AdNetwork* ads = Machine::Current().ads) {
        ads->Start([](bool isSuccess, const std::string& message) {
            Log::Info(fmt::format("````````初始化````````{}-----{}", isSuccess, message));
        });
    }
}

MyRewardAd::MyRewardAd(std::string_view slotID, Handler handler) : placement(std::make_shared<Placement>()) {
    placement->slotID = slotID;
    placement->handler = std::move(handler);
}

void MyRewardAd::Load() {
    // The handler may destroy this object.
    const std::shared_ptr<Placement> p = placement;
    AdNetwork* ads = Machine::Current().ads;
    if (!ads)
        return p->handler(true, "");

    // From here on the earlier viewing fails IsHeld: it keeps a reward already noted but cannot
    // gain one.
    p->rewardAd.reset();
    if (!p->adNative)
        p->adNative = ads->CreateLoader();
    ads->RequestPermissions();

    AdLoader::Listener listener;
    listener.onError = OnMainThread([p](int code, const std::string& message) {
        p->handler(false, message);
        Log::Warning(fmt::format("广告出现错误: code {} message {}", code, message));
    });
    listener.onLoaded =
        OnMainThread([p](const std::shared_ptr<RewardVideo>& video) { Viewing::Begin(p, video); });
    // This listener and onCached only write to the log and touch no shared state, so they need no
    // trip to the main thread.
    listener.onExpressLoaded = [](const std::string& video) {
        Log::Info("OnExpressRewardVideoAdLoad " + video);
    };
    listener.onCached = [] { Log::Info("OnRewardVideoCached"); };
    p->adNative->LoadRewardVideo(DescribeSlot(p->slotID), std::move(listener));
}

void Util::DeleteAdCache() {
    namespace fs = std::filesystem;
    try {
        // Links in the data folder's own path are resolved here, so the comparison below differs
        // only for a link further down, inside AdCacheFolder.
        const fs::path folder = fs::weakly_canonical(Machine::Current().dataDir) / AdCacheFolder;
        // A link on the way would lead to files that are not the game's.
        if (!fs::exists(folder) || fs::canonical(folder) != folder)
            return;
        // Removes only what lies directly in the folder; subfolders and their contents stay.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory())
                fs::remove(entry);
        }
    } catch (const std::exception& error) {
        Log::Error("删除广告缓存失败:", error);
    }
}
