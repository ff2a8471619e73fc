#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The rewarded videos of one feature. It reduces the ad network's many callbacks to one handler, which
/// always runs on the main thread.
///
/// A viewing reports success at most once, when the video closes; it may report several failures. A video
/// outlives the object that asked for it, so that no earned reward is lost. The handler must therefore not
/// assume that a dialog is still there.
class MyRewardAd {
public:
    /// The message of a failure is meant for a toast.
    using Handler = std::function<void(bool isSuccess, const std::string& message)>;

    /// Starts the ad network.
    static void Init();

    /// `slotID` is one of the placements in BuildSettings.
    MyRewardAd(std::string_view slotID, Handler handler);

    /// Loads a video and shows it. On a machine that has no ad network it succeeds at once.
    void Load();

private:
    struct Placement;
    class Viewing;

    std::shared_ptr<Placement> placement;
};

namespace Util {

/// Deletes the videos that the ad network has cached in the data folder.
void DeleteAdCache();

} // namespace Util
