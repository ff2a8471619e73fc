// The game's threads at work side by side, for ThreadSanitizer to watch (scripts/check-threads).

#include "battle/Battle.h"
#include "core/MyRewardAd.h"
#include "core/SaveStore.h"
#include "shell/SaveFile.h"
#include "support/GameTest.h"
#include "support/LateGame.h"

#include <future>

namespace {

class ThreadsTest : public GameTest {
protected:
    ThreadsTest() { MakeLateGame({.heroes = 4, .bagItems = 5, .isAtTopSpeed = true}); }

    /// Keeps the main thread busy with the game until `work` has ended on another.
    void PlayDuring(std::function<void()> work) {
        Battle battle;
        battle.isPress = true;
        auto other = std::async(std::launch::async, std::move(work));
        do {
            game->FixedUpdate(FixedDeltaTime);
            battle.FixedUpdate(FixedDeltaTime);
            Party().RebuildBonuses();
            app.RunPosted();
        } while (other.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
        other.get();
        app.RunPosted();
    }
};

TEST_F(ThreadsTest, SavesAreWrittenWhileTheBattleGoesOn) {
    // From the second on, each also loads the one before it to see whether that will do as the backup.
    for (int save = 0; save < 3; ++save) {
        game->FixedUpdate(Main::SavePeriod);
        PlayDuring(SaveFile::PrepareWrite());
    }
    const BigInt gold = User().money2;

    Restart();

    EXPECT_EQ(User().money2, gold);
}

TEST_F(ThreadsTest, ARestoreWinsOverTheSaveThatIsUnderWay) {
    const std::string download = SaveStore::Read().value();
    game->FixedUpdate(Main::SavePeriod);

    EXPECT_TRUE(SaveStore::Restore(download));
    game.reset();

    EXPECT_TRUE(SaveStore::Read() == download);
}

TEST_F(ThreadsTest, VideosReportWhileTheGameGoesOn) {
    constexpr int Videos = 20;
    int rewards = 0;
    MyRewardAd ad("placement", [&](bool isSuccess, const std::string&) {
        rewards += isSuccess;
        Party().RebuildBonuses(); // as a reward may
    });
    for (int video = 0; video < Videos; ++video) {
        ad.Load();
        ads.Deliver();
        PlayDuring([listeners = ads.showings.back().listeners] {
            using enum RewardVideo::PlayEvent;
            listeners.download(RewardVideo::DownloadEvent::Active);
            for (const auto event : {Shown, Completed, Verified, Closed})
                listeners.play(event);
        });
    }
    EXPECT_EQ(rewards, Videos);
}

} // namespace
