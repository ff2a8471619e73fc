/*
 * Answers the game's web requests by hand and checks what the clock, the version check and the
 * callbacks make of them. A time sync asks two servers at once; the first usable answer sets
 * TimeManager::WebTime, and only when both fail does a dialog stop the game. Clock times are shown
 * in UTC+8 whatever the device's zone. The fake server keeps requests pending until a test answers
 * or fails them, so the order of answers is under the test's control.
 */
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
    // Zero milliseconds since the epoch is 08:00 in UTC+8. The second server's answer came later
    // and was ignored, although its time is valid.
    EXPECT_EQ(TimeManager::WebTime.ToString(), "1970-01-01 08:00:00");

    TimeManager::SyncWebTime([&] { ++handled; });
    http.Fail(First);
    http.Answer(Second, Noon);
    EXPECT_EQ(TimeManager::WebTime.ToString(), "2030-06-01 12:00:00");
    EXPECT_EQ(handled, 2);
    EXPECT_TRUE(prompts->dialogs.empty());
}

TEST_F(NetworkTest, TwoBadAnswersStopTheGameOnce) {
    // Each pair makes both servers fail in a different way: a good body under status 404, a date
    // that does not exist, a number where a string is expected, a time far out of range. The
    // 100,000 open brackets check that deep nesting is refused instead of exhausting the stack.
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
        // Two failures in one sync still open a single dialog.
        ASSERT_EQ(prompts->dialogs.size(), 1u);
    }
    EXPECT_EQ(LogWatch::Take("无法解析"), 3);
    EXPECT_EQ(TimeManager::WebTime, StartTime());
    // A time scale of 0 holds the game still until the player confirms the dialog, which then
    // quits the app.
    EXPECT_EQ(machine.timeScale, 0);
    prompts->dialogs[0].onConfirm();
    EXPECT_TRUE(app.exitStatus);
}

TEST_F(NetworkTest, TheSecondServerMayWriteItsTimeInAnyFormButMustSendADate) {
    // A null second entry means the text must be refused. Fractions are cut, never rounded,
    // however many digits they have: 23:59:59.9999 stays on the same day. A zone is converted to
    // UTC+8, so 20:05:07 at -0400 is 00:05:07 UTC on the 30th and shows as 08:05:07. Without a
    // zone the time already counts as UTC+8. The last row fails because the conversion would land
    // before year 1.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-29", "2026-12-29 00:00:00"},
        {"2026-12-29 08:05", "2026-12-29 08:05:00"},
        {"2026-12-29 08:05:07.250", "2026-12-29 08:05:07"},
        {"2026-12-29 23:59:59.9999", "2026-12-29 23:59:59"},
        {"2026-12-29 08:05:07.99999999999999999999999", "2026-12-29 08:05:07"},
        {"2026-12-29T08:05:07.4294967296+09:00", "2026-12-29 07:05:07"},
        {"2026-12-29T08:05:07", "2026-12-29 08:05:07"},
        {"2026/1/2 8:05:07", "2026-01-02 08:05:07"},
        {" 2026-12-29T00:05:07Z ", "2026-12-29 08:05:07"},
        {"2026-12-29 08:05:07+09:00", "2026-12-29 07:05:07"},
        {"2026-12-29T20:05:07.5-0400", "2026-12-30 08:05:07"},
        {"2026-12-29T00:05:07 +08", "2026-12-29 00:05:07"},
        {"", nullptr},
        {"abc", nullptr},
        {"12:00", nullptr},
        {"2026-13-40", nullptr},
        {"2026-02-29", nullptr},
        {"2026-12-29T", nullptr},
        {"2026-12-29 24:00", nullptr},
        {"2026-12-29 08", nullptr},
        {"2026-12-29 08:05:07.", nullptr},
        {"2026-12-29 08:05:07.-5", nullptr},
        {"+2026-12-29 08:05:07", nullptr},
        {"2026-+1-29 08:05:07", nullptr},
        {"2026-12-29 08:+5:07", nullptr},
        {"2026-12-29 08:05:07 tomorrow", nullptr},
        {"2026-12/29 08:05:07", nullptr},
        {"2026-12-29 08:05:07+15:00", nullptr},
        {"2026-12-29 08:05:07+09:60", nullptr},
        {"0001-01-01 00:00:00+09:00", nullptr},
    };
    for (const auto& [sent, expected] : cases) {
        prompts->dialogs.clear();
        // Puts the clock back, so that a refused text can be told from one that was accepted in an
        // earlier row.
        TimeManager::WebTime = StartTime();
        TimeManager::SyncWebTime();
        // With the first server out of the way, the second one's text alone decides the result.
        http.Fail(First);
        http.Answer(Second, ToJson(API::ReponseTimeSuning{.sysTime2 = sent}));
        EXPECT_EQ(TimeManager::WebTime.ToString(), expected ? expected : StartTime().ToString()) << sent;
        EXPECT_EQ(prompts->dialogs.size(), expected ? 0u : 1u) << sent;
    }
}

TEST_F(NetworkTest, AnAnswerThatComesLateIsTakenAndOneThatNeverComesStopsNothing) {
    TimeManager::Update(300.25f);
    ASSERT_EQ(http.Count(First), 1);
    // The next sync gives up the one before it, whose answer could only set the clock back, so a server that
    // never answers holds two requests however long the game runs.
    for (int period = 0; period < 20; ++period)
        TimeManager::Update(300.25f);
    ASSERT_EQ(http.Count(First), 1);
    ASSERT_EQ(http.Count(Second), 1);
    http.Answer(Second, Noon);
    EXPECT_EQ(TimeManager::WebTime.ToString(), "2030-06-01 12:00:00");
    // This answer belongs to the sync that has already been settled, so it must not throw the
    // clock back to 1970.
    http.Answer(First, R"({"data":{"t":"0"}})");
    EXPECT_EQ(TimeManager::WebTime.ToString(), "2030-06-01 12:00:00");
    TimeManager::Update(1);
    EXPECT_EQ(TimeManager::WebTime.ToString(), "2030-06-01 12:00:01");
    EXPECT_TRUE(prompts->dialogs.empty());
    EXPECT_EQ(machine.timeScale, 1);
}

// Quarter seconds are exact in a float, so the first two steps add up to exactly 300 and show that
// the limit must be passed, not just reached. The first step ticks nothing and the second ticks
// the clock once.
TEST_F(NetworkTest, TheClockTicksByWholeSecondsAndResyncsAfterFiveMinutes) {
    TimeManager::Update(0.75f);
    TimeManager::Update(299.25f);
    EXPECT_EQ(TimeManager::WebTime, StartTime() + 1);
    EXPECT_EQ(http.Count(First), 0);
    TimeManager::Update(0.25f);
    EXPECT_EQ(http.Count(First), 1);
}

TEST_F(NetworkTest, TimeStampsIgnoreTheDevicesZone) {
    // POSIX zone strings count westward: PST8 is eight hours behind UTC and CST-8 eight hours
    // ahead.
    for (const char* zone : {"PST8", "CST-8", "UTC0"}) {
        setenv("TZ", zone, 1);
        // Makes the C library read the changed TZ variable.
        tzset();
        EXPECT_EQ(Util::DateTimeToTimestamp(Util::DeviceTime()), 1'767'585'600) << zone;
        EXPECT_EQ(Util::DeviceTime().ToString(), "2026-01-05 12:00:00") << zone;
    }
}

// The request reports build 69. A minimum of 69 lets it run even though 71 is current; a minimum
// of 70 stops it.
TEST_F(NetworkTest, OnlyAMinimumAboveThisBuildStopsTheGame) {
    // The quote in the id checks that the request body is escaped.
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
    // The exception must end in the log and not escape into the code that delivers the response.
    WebRequest::Get("/x", [](const HttpResponse&) { throw std::runtime_error("boom"); });
    http.Fail("/x");
    EXPECT_EQ(LogWatch::Take("boom"), 1);
}

} // namespace
