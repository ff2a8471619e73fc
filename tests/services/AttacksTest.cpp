#include "core/API.h"
#include "services/HttpServer.h"
#include "services/TestServices.h"
#include "support/Attack.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

/// How much slower than without an attack an ordinary answer may be: far beyond what a loaded machine adds
/// under the sanitizers, and far short of the seconds for which an attack used to hold ordinary requests up.
constexpr auto OrdinaryBound = 1s;
/// The server's deadlines, 5 s for a header and 5 s without progress for a reply, and room for a loaded
/// machine.
constexpr auto CutOffBound = 8s;
constexpr auto ServerWriteStall = 5s;
constexpr int64_t MemoryBound = 100 << 20;
/// How long ordinary requests go on beside an attack.
constexpr auto Beside = 2s;
/// Far larger than the system's buffers take for a client that reads nothing.
constexpr size_t LargeSaveBytes = 4 << 20;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

class AttacksTest : public testing::Test, public TestServices {
protected:
    void SetUp() override { ASSERT_EQ(Post(API::RegisterRequest{"player", "secret", "phone"}).status, 200); }

    int Port() const { return std::stoi(Url().substr(Url().rfind(':') + 1)); }

    /// A clock, a login and a board, one after another, once or for `time`; the slowest answer.
    Clock::duration SlowestOrdinary(Clock::duration time) {
        const std::string requests[] = {
            GetRequest("/getSysTime.do"),
            PostRequest(API::LoginRequest::Path, ToJson(API::LoginRequest{"player", "secret", "phone"})),
            PostRequest(API::RequestRankList::Path, ToJson(API::RequestRankList{.rankType = 2})),
        };
        Clock::duration slowest{};
        const auto until = Clock::now() + time;
        do {
            for (const std::string& request : requests) {
                const Exchange exchange = Ask(Port(), request, 30s);
                EXPECT_EQ(exchange.status, 200) << request.substr(0, request.find('\r'));
                slowest = std::max(slowest, exchange.took);
                peakBytes = std::max(peakBytes, MemoryBytes());
            }
        } while (Clock::now() < until);
        return slowest;
    }

    /// Ordinary requests are answered beside the attack, which is cut off, and memory stays bounded.
    void Withstand(const char* name, Attack::Kind kind, int count, const std::string& request = "") {
        // A login's hash alone takes long under an emulator.
        const Clock::duration alone = SlowestOrdinary(0s);
        const int64_t before = MemoryBytes();
        peakBytes = before;
        Clock::duration slowest{};
        int cutOffs = 0;
        {
            Attack attack(kind, Port(), count, true, request);
            slowest = SlowestOrdinary(Beside);
            attack.StopRenewing();
            EXPECT_TRUE(attack.WaitUntilAllCutOff(CutOffBound))
                << attack.Open() << " of " << count << " open";
            EXPECT_LT(attack.LongestToCutOff(), CutOffBound);
            peakBytes = std::max(peakBytes, MemoryBytes());
            cutOffs = attack.CutOffs();
        }
        EXPECT_LT(slowest, alone + OrdinaryBound);
        EXPECT_LT(peakBytes - before, MemoryBound);
        std::printf("%d %s, %d cut off: slowest ordinary answer %.0f ms (%.0f ms without an attack); memory "
                    "%.0f MB before, %.0f MB at most, %.0f MB after\n",
                    count, name, cutOffs, Milliseconds(slowest), Milliseconds(alone), before / 1e6,
                    peakBytes / 1e6, MemoryBytes() / 1e6);
    }

    /// Puts a save of `size` bytes in the store; the request that downloads it.
    std::string Download(size_t size) const {
        const std::string sign = Call(API::PutCloudSaveRequest{"phone", "hero"}).sign;
        EXPECT_EQ(Send({"PUT", "/saves/hero", {{"Authorization", sign}}, std::string(size, 's')}).status,
                  200);
        EXPECT_EQ(Call(API::LoginRequest{"player", "secret", "phone"}).code, API::Success);
        EXPECT_EQ(Call(API::BindUidRequest{"player", "hero", "phone"}).code, API::Success);
        return fmt::format("GET /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                           Call(API::GetCloudSaveRequest{"phone", "hero", "player"}).sign);
    }

    int64_t peakBytes = 0;
};

TEST_F(AttacksTest, HeaderFloodsAreCutOffAtTheirLimit) {
    Withstand("header floods", Attack::Kind::HeaderFlood, 64);
}

TEST_F(AttacksTest, RequestsThatTrickleInAreCutOffAtTheirDeadline) {
    Withstand("requests a byte at a time", Attack::Kind::Trickle, 300);
}

TEST_F(AttacksTest, RepliesThatAreNeverReadAreCutOffAndHoldLittle) {
    const std::string download = Download(LargeSaveBytes);
    Withstand("large downloads never read", Attack::Kind::UnreadReply, 70, download);
    EXPECT_EQ(Ask(Port(), download, 10s).body.size(), LargeSaveBytes);
}

/// What a client took of a reply that it read a window at a time with `pause` between reads, and how long it
/// read for, until the reply ended or the server cut it off.
struct SlowRead {
    std::string reply;
    Clock::duration took{};
};

// A window this small keeps the system's buffers small too, so that the server writes for as long as the
// client reads.
constexpr int SlowWindow = 4096;

SlowRead ReadSlowly(int port, const std::string& request, std::chrono::milliseconds pause,
                    int window = SlowWindow) {
    const int socket = OpenSocket();
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    SlowRead read;
    if (!ConnectSocket(socket, port) ||
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        close(socket);
        ADD_FAILURE() << "cannot send the request";
        return read;
    }
    const auto start = Clock::now();
    std::vector<char> piece(static_cast<size_t>(window));
    for (ssize_t received = 1; received > 0; std::this_thread::sleep_for(pause)) {
        received = recv(socket, piece.data(), piece.size(), MSG_DONTWAIT);
        if (received > 0)
            read.reply.append(piece.data(), static_cast<size_t>(received));
        else if (received < 0 && errno == EAGAIN)
            received = 1;
    }
    read.took = Clock::now() - start;
    close(socket);
    return read;
}

size_t BodyBytes(const std::string& reply) {
    const size_t header = reply.find("\r\n\r\n");
    return header == std::string::npos ? 0 : reply.size() - header - 4;
}

TEST_F(AttacksTest, AReplyThatIsReadSlowlyButSteadilyArrivesWhole) {
    constexpr size_t SaveBytes = 1 << 20;
    constexpr auto Pause = 30ms;
    // Each read takes a window at most, so that this reads for longer in all than the server waits for a
    // client that takes nothing, and still faster than the least pace of 64 KB a second.
    static_assert(SaveBytes / SlowWindow * Pause > ServerWriteStall + 2s);
    static_assert(SlowWindow * 1s / Pause > Services::HttpServer::LeastBytesPerSecond);
    const SlowRead read = ReadSlowly(Port(), Download(SaveBytes), Pause);
    EXPECT_THAT(read.reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(BodyBytes(read.reply), SaveBytes);
}

TEST(HttpServerTest, AReplyReadSteadilyButSlowerThanTheLeastPaceIsCutOffOnTime) {
    // Far beyond what the system's buffers take, with a pace that makes its deadline short.
    constexpr size_t ReplyBytes = 16 << 20;
    constexpr double LeastPace = 4 << 20;
    // Windows large enough that the server sees progress long before it would wait in vain, at a pace that
    // would take half a minute for the whole.
    constexpr int Window = 64 << 10;
    constexpr auto Pause = 100ms;
    static_assert(Window * 1s / Pause < LeastPace / 4);
    const auto deadline = ServerWriteStall + 4s;
    const Services::HttpServer server(
        "127.0.0.1", 0,
        {.screen = [](const Services::Http::Header&) { return Services::Http::Screening(); },
         .serve =
             [](const Services::Http::Request& request) {
                 Services::Http::Response response(Services::Http::Status::ok, request.version());
                 response.body().assign(ReplyBytes, 'r');
                 return response;
             }},
        LeastPace);
    const SlowRead read = ReadSlowly(server.Port(), GetRequest("/large"), Pause, Window);
    EXPECT_THAT(read.reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_LT(BodyBytes(read.reply), ReplyBytes);
    EXPECT_GT(read.took, deadline - 1s);
    EXPECT_LT(read.took, deadline + CutOffBound - ServerWriteStall);
}

/// Lowers the limit on open files to a few more than are open now, for as long as it lives.
class FileLimit {
public:
    explicit FileLimit(int spare) {
        getrlimit(RLIMIT_NOFILE, &original);
        const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
        rlimit lowered = original;
        lowered.rlim_cur = static_cast<rlim_t>(open + spare);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &original); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

private:
    rlimit original{};
};

TEST_F(AttacksTest, AtTheOpenFileLimitConnectionsWaitTheirTurn) {
    constexpr int Spare = 8;
    // More than the server can take, which say nothing until they are cut off.
    std::vector<int> idle(Spare + 2);
    std::ranges::generate(idle, OpenSocket);
    const int ordinary = OpenSocket();
    Exchange answer;
    {
        const FileLimit limit(Spare);
        for (const int socket : idle)
            ASSERT_TRUE(ConnectSocket(socket, Port()));
        // It waits in the system's queue behind those that the server could not take yet.
        answer = Ask(ordinary, Port(), GetRequest("/getSysTime.do"), 20s);
    }
    for (const int socket : idle)
        close(socket);
    EXPECT_EQ(answer.status, 200);
    EXPECT_GT(answer.took, 3s) << "the server had files to spare";
    EXPECT_EQ(Ask(Port(), GetRequest("/getSysTime.do"), 10s).status, 200);
}

} // namespace
