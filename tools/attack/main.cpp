// Runs the attacks on the local services at their full size, each beside ordinary requests, and prints for
// each the slowest ordinary answer and the server's memory. The server runs in this process, so its memory is
// this process's resident memory.
//
// attack-services [--seconds N]     how long ordinary requests go on beside each attack; 10 by default

#include "core/API.h"
#include "core/Archive.h"
#include "services/LocalServices.h"
#include "support/Attack.h"
#include "support/TempDir.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <string_view>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The largest save that the store takes.
constexpr size_t SaveBytes = 8 << 20;
/// More than any deadline of the server, so that an attack that is never cut off shows as such.
constexpr auto CutOffLimit = 30s;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Megabytes(int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

class Bench {
public:
    explicit Bench(Clock::duration beside)
        : beside(beside), services({.dataDir = folder.path}),
          port(std::stoi(services.Url().substr(services.Url().rfind(':') + 1))) {
        Call(API::RegisterRequest{"player", "secret", "phone"});
        Call(API::LoginRequest{"player", "secret", "phone"});
        const std::string upload = fmt::format(
            "PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\nContent-Length: "
            "{}\r\n\r\n{}",
            Call(API::PutCloudSaveRequest{"phone", "hero"}).sign, SaveBytes, std::string(SaveBytes, 's'));
        if (Ask(port, upload, 30'000ms).status != 200)
            throw std::runtime_error("cannot upload the save");
        Call(API::BindUidRequest{"player", "hero", "phone"});
        download = fmt::format("GET /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                               Call(API::GetCloudSaveRequest{"phone", "hero", "player"}).sign);
    }

    void Run(std::string_view title, Attack::Kind kind, int count, bool renew) {
        const int64_t before = MemoryBytes();
        int64_t most = before;
        // The slowest clock, login and board.
        std::array<Clock::duration, 3> slowest{};
        int answered = 0;
        int failed = 0;
        bool isCutOff = false;
        Clock::duration longestToCutOff{};
        {
            Attack attack(kind, port, count, renew, kind == Attack::Kind::UnreadReply ? download : "");
            for (const auto until = Clock::now() + beside; Clock::now() < until;) {
                const std::vector<std::string> requests = Ordinary();
                for (size_t index = 0; index < requests.size(); ++index) {
                    const Exchange exchange = Ask(port, requests[index], 60'000ms);
                    slowest[index] = std::max(slowest[index], exchange.took);
                    ++(exchange.status == 200 ? answered : failed);
                    most = std::max(most, MemoryBytes());
                }
            }
            attack.StopRenewing();
            isCutOff = attack.WaitUntilAllCutOff(CutOffLimit);
            most = std::max(most, MemoryBytes());
            longestToCutOff = attack.LongestToCutOff();
        }
        fmt::print(
            "{}:\n  slowest of {} ordinary answers: clock {:.0f} ms, login {:.0f} ms, board {:.0f} ms{}\n"
            "  each attacking connection cut off within {:.1f} s of its start{}\n"
            "  memory {:.0f} MB before, {:.0f} MB at most, {:.0f} MB after\n",
            title, answered, Milliseconds(slowest[0]), Milliseconds(slowest[1]), Milliseconds(slowest[2]),
            failed > 0 ? fmt::format(", {} failed", failed) : "", Milliseconds(longestToCutOff) / 1000,
            isCutOff ? "" : ", but some never were", Megabytes(before), Megabytes(most),
            Megabytes(MemoryBytes()));
        std::fflush(stdout);
    }

private:
    template <class Request>
    typename Request::Reply Call(const Request& request) const {
        const Exchange exchange = Ask(port, PostRequest(Request::Path, ToJson(request)), 30'000ms);
        auto reply = FromJson<typename Request::Reply>(exchange.body);
        if (reply.code != API::Success)
            throw std::runtime_error(fmt::format("{} refused: {}", Request::Path, reply.message));
        return reply;
    }

    /// A clock, a login and a board.
    static std::vector<std::string> Ordinary() {
        return {GetRequest("/getSysTime.do"),
                PostRequest(API::LoginRequest::Path, ToJson(API::LoginRequest{"player", "secret", "phone"})),
                PostRequest(API::RequestRankList::Path, ToJson(API::RequestRankList{.rankType = 2}))};
    }

    Clock::duration beside;
    TempDir folder;
    LocalServices services;
    int port;
    std::string download;
};

} // namespace

int main(int argc, char** argv) try {
    int besideSeconds = 10;
    for (int index = 1; index < argc; index += 2) {
        if (std::string_view(argv[index]) != "--seconds" || index + 1 == argc)
            throw std::invalid_argument("usage: attack-services [--seconds N]");
        besideSeconds = std::stoi(argv[index + 1]);
    }
    Bench bench{std::chrono::seconds(besideSeconds)};
    bench.Run("No attack", Attack::Kind::Trickle, 0, false);
    bench.Run("64 header floods, each followed by another when cut off", Attack::Kind::HeaderFlood, 64, true);
    bench.Run("300 requests sent a byte at a time", Attack::Kind::Trickle, 300, false);
    bench.Run("128 requests sent a byte at a time, each followed by another when cut off",
              Attack::Kind::Trickle, 128, true);
    bench.Run("70 downloads of an 8 MB save that are never read, each followed by another when cut off",
              Attack::Kind::UnreadReply, 70, true);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
