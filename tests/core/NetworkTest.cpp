#include "core/API.h"
#include "core/TimeManager.h"
#include "core/VersionCheck.h"
#include "core/WebRequest.h"
#include "support/RulesTest.h"

#include <cstdlib>

namespace {

using NetworkTest = RulesTest;

constexpr const char* First = "/rest/api3.do";
constexpr const char* Second = "/getSysTime.do";
constexpr const char* Noon = R"({"sysTime2":"2030-06-01 12:00:00"})";

TEST_F(NetworkTest, TheFirstGoodAnswerSetsTheClock) {
    int handled = 0;
    TimeManager::SyncWebTime([&] { ++handled; });
    http.Answer(First, R"({"data":{"t":"0"}})");
    http.Answer(Second, Noon);
    EXPECT_EQ(TimeManager::WebTime.ToString(), "1970-01-01 08:00:00");

    TimeManager::SyncWebTime([&] { ++handled; });
    http.Fail(First);
    http.Answer(Second, Noon);
    EXPECT_EQ(TimeManager::WebTime.ToString(), "2030-06-01 12:00:00");
    EXPECT_EQ(handled, 2);
    EXPECT_TRUE(prompts->dialogs.empty());
}

TEST_F(NetworkTest, TwoBadAnswersStopTheGameOnce) {
    const std::pair<HttpResponse, HttpResponse> cases[] = {
        {{}, {404, Noon}},
        {{200, "<html>"}, {200, R"({"sysTime2":"2030-02-30 12:00:00"})"}},
        {{200, R"({"data":{"t":5}})"}, {200, "{}"}},
        {{200, R"({"data":{"t":"9000000000000000000"}})"}, {200, std::string(100'000, '[')}},
    };
    for (const auto& [first, second] : cases) {
        prompts->dialogs.clear();
        TimeManager::SyncWebTime([] { FAIL() << "the sync succeeded"; });
        http.Answer(First, first);
        http.Answer(Second, second);
        ASSERT_EQ(prompts->dialogs.size(), 1u);
    }
    EXPECT_EQ(LogWatch::Take("无法解析"), 3);
    EXPECT_EQ(TimeManager::WebTime, StartTime());
    EXPECT_EQ(machine.timeScale, 0);
    prompts->dialogs[0].onConfirm();
    EXPECT_TRUE(app.exitStatus);
}

TEST_F(NetworkTest, TheClockTicksByWholeSecondsAndResyncsAfterFiveMinutes) {
    TimeManager::Update(0.75f);
    TimeManager::Update(299.25f);
    EXPECT_EQ(TimeManager::WebTime, StartTime() + 1);
    EXPECT_EQ(http.Count(First), 0);
    TimeManager::Update(0.25f);
    EXPECT_EQ(http.Count(First), 1);
}

TEST_F(NetworkTest, TimeStampsIgnoreTheDevicesZone) {
    for (const char* zone : {"PST8", "CST-8", "UTC0"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(Util::DateTimeToTimestamp(Util::DeviceTime()), 1'767'585'600) << zone;
        EXPECT_EQ(Util::DeviceTime().ToString(), "2026-01-05 12:00:00") << zone;
    }
}

TEST_F(NetworkTest, OnlyAMinimumAboveThisBuildStopsTheGame) {
    User().UID = "u\"1";
    Util::ForceCheckVersion();
    const HttpRequest sent =
        http.Answer("/version_v2", R"({"minBundleVersion":69,"curBundleVersion":71,"new":[]})");
    EXPECT_EQ(sent.body, R"({"uid":"u\"1","deviceID":"test-device","bv":69})");
    EXPECT_EQ(Global::curBundleVersion, 71);
    EXPECT_EQ(machine.timeScale, 1);

    Util::ForceCheckVersion();
    http.Answer("/version_v2", R"({"minBundleVersion":70})");
    EXPECT_EQ(prompts->dialogs.at(0).title, "版本过低");
    EXPECT_EQ(machine.timeScale, 0);
}

TEST_F(NetworkTest, ACallbackThatThrowsIsLogged) {
    WebRequest::Get("/x", [](const HttpResponse&) { throw std::runtime_error("boom"); });
    http.Fail("/x");
    EXPECT_EQ(LogWatch::Take("boom"), 1);
}

} // namespace
