#include "core/Define.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "platform/Machine.h"
#include "support/ui/GameScreenTest.h"
#include "support/ui/TestServer.h"

#include <atomic>
#include <latch>

namespace {

using SlowServerTest = GameScreenTest;

/// Holds every request until it is opened, and opens by itself at the end, so that the server can stop.
struct Gate {
    ~Gate() { Open(); }
    void Open() {
        if (!latch.try_wait())
            latch.count_down();
    }
    std::latch latch{1};
};

TEST_F(SlowServerTest, TheGamePlaysOnWhileEveryServerIsSilentAndTakesTheTimeWhenItComes) {
    constexpr int64_t Played = 610;
    constexpr int MostWaits = 200;
    StartFromSave();
    Gate gate;
    std::atomic<int> asked = 0;
    const TestServer silent([&](const httplib::Request& request, httplib::Response& response) {
        ++asked;
        gate.latch.wait();
        const bool isDateText = request.path.ends_with("/getSysTime.do");
        response.set_content(isDateText ? R"({"sysTime2":"2030-06-01T04:00:00Z"})" : R"({"code":1000})",
                             "application/json");
    });
    Define::UseServer(silent.url);
    const GameTime start = TimeManager::WebTime;
    const int32_t playedBefore = User().playTotalTime;

    // Two resyncs of the clock, a version check and whatever else falls due, all unanswered.
    ui->Wait(Played);
    EXPECT_GE(asked, 4);
    // Each timer drops what it has gathered beyond its second, so a little less than that has been counted.
    EXPECT_GT(TimeManager::WebTime - start, Played * 9 / 10);
    EXPECT_GT(User().playTotalTime - playedBefore, Played * 9 / 10);
    EXPECT_EQ(Machine::Current().timeScale, 1);
    EXPECT_FALSE(ui->IsShown("UI/Dialog/ConfirmDialog"));

    gate.Open();
    const GameTime served = GameTime::Parse("2030-06-01 12:00:00").value();
    for (int waits = 0; waits < MostWaits && TimeManager::WebTime < served; ++waits)
        ui->Wait(1);
    EXPECT_LT(TimeManager::WebTime - served, GameTime::Minute) << TimeManager::WebTime.ToString();
    EXPECT_GE(TimeManager::WebTime, served);
    EXPECT_FALSE(ui->IsShown("UI/Dialog/ConfirmDialog"));
    ui->Wait(1);
    EXPECT_EQ(Machine::Current().timeScale, 1);
}

} // namespace
