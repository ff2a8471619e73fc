#include "core/Define.h"
#include "core/TimeManager.h"
#include "core/UserModel.h"
#include "platform/HttpClient.h"
#include "platform/Machine.h"
#include "support/ui/GameScreenTest.h"
#include "support/ui/RawServer.h"
#include "support/ui/TestServer.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <map>
#include <thread>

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

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

/// What the allocator has handed out and not had back, in the whole process: the game and the test server. A
/// sanitizer holds freed memory back for a while, to catch a late use of it; that is not counted.
int64_t MemoryInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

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

TEST_F(SlowServerTest, TheDriverWaitsABoundedTimeForAServerThatTricklesAndAnswersQuitAtOnce) {
    // Long past the time for which the driver waits on a request.
    constexpr auto Trickle = std::chrono::seconds(120);
    StartFromSave();
    struct Stop {
        ~Stop() { isStopping = true; }
        std::atomic<bool> isStopping = false;
    } stop;
    std::atomic<bool> hasTrickledToItsEnd = false;
    // A byte of a body that never ends, every second: never silent for long, never done.
    const TestServer trickle([&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink& sink) {
            const auto end = std::chrono::steady_clock::now() + Trickle;
            while (!stop.isStopping && std::chrono::steady_clock::now() < end) {
                if (!sink.write(" ", 1))
                    return false;
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
            hasTrickledToItsEnd = !stop.isStopping;
            return false;
        });
    });
    Define::UseServer(trickle.url);

    OpenMenuEntry("Rank");
    EXPECT_FALSE(hasTrickledToItsEnd) << "the driver waited for the server to stop";
    EXPECT_TRUE(ui->IsShown("UI/Dialog/RankDialog/Panel/LoadMask"));
    ui->Quit();
    EXPECT_TRUE(ui->HasQuit());
}

TEST_F(SlowServerTest, AReplyOfAGigabyteIsGivenUpOnAsAFailedOneAndLeavesTheMemoryAsItWas) {
    constexpr size_t Gigabyte = size_t(1) << 30;
    constexpr int64_t Leeway = 100 << 20;
    const std::string piece(64 << 10, '7');
    std::atomic<int64_t> before = 0;
    std::atomic<int64_t> highest = 0;
    std::atomic<size_t> sent = 0;
    const auto send = [&](size_t, size_t, httplib::DataSink& sink) {
        const int64_t inUse = MemoryInUse();
        highest = std::max<int64_t>(highest, inUse);
        // Past the leeway the test has failed already, and need not fill the machine's memory as well.
        if (inUse - before > Leeway || sent >= Gigabyte)
            return false;
        sent += piece.size();
        return sink.write(piece.data(), piece.size());
    };
    // One states its length beforehand and the other does not. Neither is compressed, so that every byte
    // of it travels.
    const TestServer endless([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path.ends_with("/getSysTime.do"))
            response.set_chunked_content_provider(
                "application/octet-stream",
                [&](size_t offset, httplib::DataSink& sink) { return send(offset, piece.size(), sink); });
        else
            response.set_content_provider(Gigabyte, "application/octet-stream", send);
    });
    StartFromSave();
    ui->Wait(299);
    Define::UseServer(endless.url);
    before = highest = MemoryInUse();

    // The clock asks both of its servers again, and both answers fail, which stops the game.
    ui->Wait(2);
    EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Top/Title"), "网络异常");
    EXPECT_EQ(Machine::Current().timeScale, 0);
    EXPECT_LT(highest - before, Leeway);
    // The game stopped reading, rather than reading on and dropping what it read.
    EXPECT_LT(sent, 2 * HttpClient::MaxReplyBytes + size_t(Leeway));
    EXPECT_EQ(LogWatch::Take("回复过长"), 2);
}

TEST_F(SlowServerTest, AHeaderWithoutEndIsGivenUpOnAsAFailedReplyAtTheStartAndInTheGame) {
    constexpr int64_t Leeway = 2 << 20;
    // Long enough that a header read without bound would show in the memory.
    constexpr auto Endless = std::chrono::seconds(3);
    // Every other request meets a header without end.
    const auto answers = [](const std::string& path) -> std::optional<std::string> {
        const std::map<std::string, std::string> bodies = {{"/version_v2", R"({"minBundleVersion":69})"},
                                                           {"/offline", R"({"code":1000})"},
                                                           {"/rank_v2", R"({"code":1000})"}};
        const auto body = bodies.find(path);
        if (body == bodies.end())
            return std::nullopt;
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body->second.size()) + "\r\n\r\n" +
               body->second;
    };
    // What the game came to hold while it played on, in real time, after a request met such a header.
    const auto growthOver = [&] {
        const int64_t before = MemoryInUse();
        int64_t highest = before;
        for (const auto end = std::chrono::steady_clock::now() + Endless;
             std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ui->Wait(0);
            highest = std::max(highest, MemoryInUse());
        }
        return highest - before;
    };
    StartFromSave();
    ui.reset();

    // At the start both clocks send one: the start ends on their failure, at once.
    {
        const RawServer server(answers);
        options.server = server.url;
        Boot();
        EXPECT_LT(growthOver(), Leeway);
        EXPECT_EQ(server.endlessHeadersEnded, 2);
        EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Top/Title"), "网络连接失败");
        Confirm();
        EXPECT_TRUE(ui->HasQuit());
        ui.reset();
        EXPECT_EQ(LogWatch::Take("回复头过长"), 2);
    }

    // In the game the rank board meets one, and then the clock's next sync.
    options.server.clear();
    Boot();
    ui->Wait(299);
    const RawServer server(answers);
    Define::UseServer(server.url);
    OpenMenuEntry("Rank");
    EXPECT_LT(growthOver(), Leeway);
    EXPECT_EQ(server.endlessHeadersEnded, 1);
    // As after any request that fails on its way: the board stays unloaded.
    EXPECT_TRUE(ui->IsShown("UI/Dialog/RankDialog/Panel/LoadMask"));
    EXPECT_EQ(ui->Text("UI/Dialog/RankDialog/Panel/LoadMask/Notice"), "加载中...");
    ui->Tap("UI/Dialog/RankDialog/Panel/Bottom/Close");

    ui->Wait(2);
    EXPECT_LT(growthOver(), Leeway);
    EXPECT_EQ(server.endlessHeadersEnded, 3);
    EXPECT_EQ(ui->Text("UI/Dialog/ConfirmDialog/Panel/Top/Title"), "网络异常");
    EXPECT_EQ(Machine::Current().timeScale, 0);
    EXPECT_EQ(LogWatch::Take("回复头过长"), 3);
}

} // namespace
