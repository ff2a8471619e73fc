/*
 * Plays scripted video events into MyRewardAd and compares the messages its callback reports. Load
 * asks for a video, the fake ad service delivers or refuses it, and the listeners attached to that
 * showing then receive the play and download events. The verdict falls when the video closes, from
 * the events seen up to then. The remaining tests cover lifetimes, a machine without videos and
 * the clearing of the ad cache.
 */
#include "core/MyRewardAd.h"

#include "platform/Files.h"
#include "support/RulesTest.h"

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using enum RewardVideo::PlayEvent;
using Reports = std::vector<std::string>;

const std::string Paid = "(paid)";
const std::string ClosedEarly = "广告被关闭了，无法获取奖励";

class MyRewardAdTest : public RulesTest {
protected:
    // The callback captures the fixture and not the ad, so it stays valid after the ad object is
    // gone. It also checks that each report arrives on the main thread.
    MyRewardAd NewAd() {
        return {"placement", [this](bool isSuccess, const std::string& message) {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    reports.push_back(isSuccess ? Paid + message : message);
                }};
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    Reports reports;
    MyRewardAd ad = NewAd();
};

TEST_F(MyRewardAdTest, DecidesTheRewardWhenTheVideoCloses) {
    // Completion alone earns nothing; a verified or skipped video does. Only the first close
    // counts: in the fourth row a second Verified and Closed pay nothing more, and in the fifth
    // the verification comes after the verdict. NotVerified and Error report their own message at
    // once, and the close then adds a second one.
    const struct {
        std::vector<RewardVideo::PlayEvent> events;
        Reports expected;
    } viewings[] = {
        {{Shown, BarClicked, Completed, Verified}, {}},
        {{Completed, Verified, Closed}, {Paid}},
        {{Skipped, Closed}, {Paid}},
        {{Verified, Skipped, Closed, Verified, Closed}, {Paid}},
        {{Completed, Closed, Verified, Closed}, {ClosedEarly}},
        {{NotVerified, Closed, NotVerified}, {"没有完整观看视频，无法获取奖励哦", ClosedEarly}},
        {{Error, Closed}, {"获取视频奖励失败，请检查一下是否使用模拟器，或者稍后再试。", ClosedEarly}},
    };
    for (const auto& [events, expected] : viewings) {
        ad.Load();
        EXPECT_EQ(ads.Deliver(), "placement");
        for (const auto event : events)
            ads.Play({event});
        // Empties the reports while comparing them, so that each viewing starts from nothing.
        EXPECT_EQ(std::exchange(reports, {}), expected);
    }
}

TEST_F(MyRewardAdTest, ReportsAFailedLoadAndAFailedDownload) {
    ad.Load();
    ads.FailToLoad("no fill");
    EXPECT_EQ(LogWatch::Take("广告出现错误: code -1 message no fill"), 1);

    ad.Load();
    ads.Deliver();
    for (const auto event : {RewardVideo::DownloadEvent::Active, RewardVideo::DownloadEvent::Failed})
        ads.Call([&] { ads.showings[0].listeners.download(event); });
    // The active download adds no message; only the failed one does.
    EXPECT_EQ(reports, (Reports{"no fill", "下载失败，请点击下载区域重新下载"}));
}

TEST_F(MyRewardAdTest, ASecondLoadReleasesTheFirstVideoWhichThenEarnsNothing) {
    ad.Load();
    ads.Deliver();
    ad.Load();
    // The showing holds a weak reference, so expiry proves that the second Load let go of the
    // first video.
    EXPECT_TRUE(ads.showings[0].video.expired());
    ads.Deliver();

    // Late events of the released video still reach its old listeners. They must neither pay nor
    // mark the second video as verified.
    for (const auto event : {Verified, Closed})
        ads.Call([&] { ads.showings[0].listeners.play(event); });
    ads.Play({Verified, Closed});
    EXPECT_EQ(reports, (Reports{ClosedEarly, Paid}));
    EXPECT_TRUE(ads.showings[1].video.expired());
}

TEST_F(MyRewardAdTest, AVideoOutlivesTheObjectThatAskedForIt) {
    // The temporary ad is destroyed at the end of this statement, before the video has been
    // delivered.
    NewAd().Load();
    ads.Watch();
    EXPECT_EQ(reports, Reports{Paid});
}

TEST_F(MyRewardAdTest, SucceedsAtOnceOnAMachineWithoutVideos) {
    machine.ads = nullptr;
    MyRewardAd::Init();
    ad.Load();
    EXPECT_EQ(reports, Reports{Paid});
}

TEST_F(MyRewardAdTest, EmptiesTheCacheButFollowsNoLinkOutOfIt) {
    const TempDir elsewhere;
    // Has the same subfolders as the real cache, so that a link in place of the cache folder leads
    // straight to this file.
    const fs::path foreignFolder = fs::path(elsewhere.path) / "ads/video_reward_full";
    const fs::path foreignFile = foreignFolder / "holiday.mp4";
    fs::create_directories(foreignFolder);
    Files::WriteAtomically(foreignFile, "mine");
    // The cache folder does not exist yet, and clearing it must cope with that.
    Util::DeleteAdCache();

    const fs::path cache = machine.DataPath("cache/ads/video_reward_full");
    fs::create_directories(cache);
    Files::WriteAtomically(cache / "1.mp4", "video");
    // The link itself has to go, since the folder must end up empty, but its target has to stay.
    fs::create_symlink(foreignFile, cache / "2.mp4");
    Util::DeleteAdCache();
    EXPECT_TRUE(fs::is_empty(cache));

    fs::remove_all(machine.DataPath("cache"));
    fs::create_directory_symlink(elsewhere.path, machine.DataPath("cache"));
    Util::DeleteAdCache();
    EXPECT_TRUE(fs::exists(foreignFile));
}

} // namespace
