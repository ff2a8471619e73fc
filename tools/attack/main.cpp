// Runs the attacks on the local services at their full size, each beside ordinary requests, and prints for
// each the slowest ordinary answer and the server's memory. The server runs in this process, so its memory is
// this process's resident memory.
//
// attack-services [--seconds N]     how long ordinary requests go on beside each attack; 10 by default
//
// Ordinary requests come from 127.0.0.1; the attacks that stand for one client come from 127.0.0.2.

#include "core/API.h"
#include "core/Archive.h"
#include "services/LocalServices.h"
#include "support/Attack.h"
#include "support/TempDir.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The largest save that the store takes.
constexpr size_t SaveBytes = 8 << 20;
/// A save as a game of some months writes it.
constexpr size_t SmallSaveBytes = 26 << 10;
/// More than any deadline of the server, so that an attack that is never cut off shows as such.
constexpr auto CutOffLimit = 30s;
/// A slow upload lasts as long as its body at its pace, and a little more.
constexpr auto SlowCutOffLimit = 150s;
/// The address that stands for an attacker; the ordinary requests come from 127.0.0.1.
constexpr const char* Attacker = "127.0.0.2";
/// Just above the least pace of the server, 64 KB a second.
constexpr double SlowPace = 80 << 10;
/// Half again the least pace, as a player on a poor line may read.
constexpr double ReaderPace = 96 << 10;
/// Ordinary saves: an upload and a download each second, and this many of each at once every fifth.
constexpr int SavesAtOnce = 10;
constexpr int LoginsAbandoned = 400;
constexpr int LoginsWaiting = 200;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Megabytes(int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

/// What goes on beside an attack: a clock, a login and a board one after another, or uploads and downloads
/// of a small save.
enum class Ordinary { Requests, Saves };

/// One kind of misbehaving connection of an attack.
struct Part {
    Attack::Kind kind;
    int count;
    bool renew;
    std::string request;
    Attack::Manner manner;
};

class Bench {
public:
    explicit Bench(Clock::duration beside)
        : beside(beside), services({.dataDir = folder.path}),
          port(std::stoi(services.Url().substr(services.Url().rfind(':') + 1))) {
        Call(API::RegisterRequest{"player", "secret", "phone"});
        Call(API::LoginRequest{"player", "secret", "phone"});
        Call(API::BindUidRequest{"player", "hero", "phone"});
        const std::string upload = fmt::format(
            "PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\nContent-Length: "
            "{}\r\n\r\n{}",
            Call(API::PutCloudSaveRequest{"phone", "hero"}).sign, SaveBytes, std::string(SaveBytes, 's'));
        if (Ask(port, upload, 30'000ms).status != 200)
            throw std::runtime_error("cannot upload the save");
        download = fmt::format("GET /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                               Call(API::GetCloudSaveRequest{"phone", "hero", "player"}).sign);
        slowUpload = fmt::format("PUT /saves/villain HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                                 "Content-Length: {}\r\n\r\n",
                                 Call(API::PutCloudSaveRequest{"phone", "villain"}).sign, SaveBytes);
        unsignedUpload = fmt::format(
            "PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", SaveBytes);
        // A second player, whose small save goes up and down beside the attacks.
        Call(API::RegisterRequest{"neighbour", "secret", "tablet"});
        Call(API::LoginRequest{"neighbour", "secret", "tablet"});
        Call(API::BindUidRequest{"neighbour", "mine", "tablet"});
        smallUpload = fmt::format("PUT /saves/mine HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                                  "Content-Length: {}\r\n\r\n{}",
                                  Call(API::PutCloudSaveRequest{"tablet", "mine"}).sign, SmallSaveBytes,
                                  std::string(SmallSaveBytes, 'm'));
        if (Ask(port, smallUpload, 30'000ms).status != 200)
            throw std::runtime_error("cannot upload the small save");
        smallDownload =
            fmt::format("GET /saves/mine HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                        Call(API::GetCloudSaveRequest{"tablet", "mine", "neighbour"}).sign);
    }

    std::string Download() const { return download; }
    std::string SlowUpload() const { return slowUpload; }
    std::string UnsignedUpload() const { return unsignedUpload; }
    static std::string LoginRequest() {
        return PostRequest(API::LoginRequest::Path, ToJson(API::LoginRequest{"player", "secret", "phone"}));
    }

    /// Logins whose clients close at once.
    void AbandonLogins(int count) const {
        const std::string request = LoginRequest();
        for (int index = 0; index < count; ++index) {
            const int socket = OpenSocketFrom(Attacker);
            if (ConnectSocket(socket, port))
                send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            close(socket);
        }
    }

    void Run(std::string_view title, const std::vector<Part>& parts, Ordinary ordinary,
             const std::function<void()>& first = {}) {
        const int64_t before = MemoryBytes();
        int64_t most = before;
        std::array<Clock::duration, 3> slowest{};
        int answered = 0;
        int failed = 0;
        bool isCutOff = true;
        Clock::duration longestToCutOff{};
        {
            std::vector<std::unique_ptr<Attack>> attacks;
            for (const Part& part : parts)
                attacks.push_back(std::make_unique<Attack>(part.kind, port, part.count, part.renew,
                                                           part.request, part.manner));
            if (first)
                first();
            const auto tell = [&](size_t index, const Exchange& exchange, size_t bodyBytes) {
                slowest[index] = std::max(slowest[index], exchange.took);
                const bool isWhole =
                    exchange.status == 200 && (bodyBytes == 0 || exchange.body.size() == bodyBytes);
                ++(isWhole ? answered : failed);
                most = std::max(most, MemoryBytes());
            };
            for (int second = 0; second == 0 || second < beside / 1s; ++second) {
                const auto next = Clock::now() + 1s;
                if (ordinary == Ordinary::Requests) {
                    // As many as fit in the second, one after another.
                    do {
                        const std::vector<std::string> requests = OrdinaryRequests();
                        for (size_t index = 0; index < requests.size(); ++index)
                            tell(index, Ask(port, requests[index], 60'000ms), 0);
                    } while (Clock::now() < next);
                    continue;
                }
                const auto ask = [this](const std::string& request) { return Ask(port, request, 60'000ms); };
                std::vector<std::future<Exchange>> uploads;
                std::vector<std::future<Exchange>> downloads;
                for (int index = 0; index < (second % 5 == 4 ? SavesAtOnce : 1); ++index) {
                    uploads.push_back(std::async(std::launch::async, ask, smallUpload));
                    downloads.push_back(std::async(std::launch::async, ask, smallDownload));
                }
                for (auto& exchange : uploads)
                    tell(0, exchange.get(), 0);
                for (auto& exchange : downloads)
                    tell(1, exchange.get(), SmallSaveBytes);
                std::this_thread::sleep_until(next);
            }
            for (size_t index = 0; index < attacks.size(); ++index) {
                attacks[index]->StopRenewing();
                const bool isSlow = parts[index].kind == Attack::Kind::SlowUpload ||
                                    parts[index].kind == Attack::Kind::SlowDownload;
                isCutOff =
                    attacks[index]->WaitUntilAllCutOff(isSlow ? SlowCutOffLimit : CutOffLimit) && isCutOff;
                longestToCutOff = std::max(longestToCutOff, attacks[index]->LongestToCutOff());
            }
            most = std::max(most, MemoryBytes());
        }
        const std::string answers =
            ordinary == Ordinary::Requests
                ? fmt::format("clock {:.0f} ms, login {:.0f} ms, board {:.0f} ms", Milliseconds(slowest[0]),
                              Milliseconds(slowest[1]), Milliseconds(slowest[2]))
                : fmt::format("upload {:.0f} ms, download {:.0f} ms of a {} KB save",
                              Milliseconds(slowest[0]), Milliseconds(slowest[1]), SmallSaveBytes >> 10);
        fmt::print("{}:\n  slowest of {} ordinary answers: {}{}\n"
                   "  each attacking connection cut off within {:.1f} s of its start{}\n"
                   "  memory {:.0f} MB before, {:.0f} MB at most, {:.0f} MB after\n",
                   title, answered, answers, failed > 0 ? fmt::format(", {} failed", failed) : "",
                   Milliseconds(longestToCutOff) / 1000, isCutOff ? "" : ", but some never were",
                   Megabytes(before), Megabytes(most), Megabytes(MemoryBytes()));
        std::fflush(stdout);
    }

    /// Reads the large save at `pace` from a client with the system's usual buffers.
    void ReadAtPace(std::string_view title, double pace) const {
        const int socket = OpenSocket();
        const auto start = Clock::now();
        std::string reply;
        if (ConnectSocket(socket, port) && send(socket, download.data(), download.size(), MSG_NOSIGNAL) ==
                                               static_cast<ssize_t>(download.size()))
            reply = ::ReadAtPace(socket, pace);
        else
            close(socket);
        const size_t header = reply.find("\r\n\r\n");
        const size_t body = header == std::string::npos ? 0 : reply.size() - header - 4;
        fmt::print("{}:\n  {} of {} KB in {:.1f} s{}\n", title,
                   reply.starts_with("HTTP/1.1 200") ? "200" : "no answer", body >> 10,
                   std::chrono::duration<double>(Clock::now() - start).count(),
                   body == SaveBytes ? ", whole" : ", cut off");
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
    static std::vector<std::string> OrdinaryRequests() {
        return {GetRequest("/getSysTime.do"), LoginRequest(),
                PostRequest(API::RequestRankList::Path, ToJson(API::RequestRankList{.rankType = 2}))};
    }

    Clock::duration beside;
    TempDir folder;
    LocalServices services;
    int port;
    std::string download;
    std::string slowUpload;
    std::string unsignedUpload;
    std::string smallUpload;
    std::string smallDownload;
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
    const auto alone = [](Attack::Kind kind, int count, bool renew, std::string request = "") {
        return std::vector<Part>{{kind, count, renew, std::move(request), {}}};
    };
    bench.Run("No attack", {}, Ordinary::Requests);
    bench.Run("64 header floods, each followed by another when cut off",
              alone(Attack::Kind::HeaderFlood, 64, true), Ordinary::Requests);
    bench.Run("300 requests sent a byte at a time", alone(Attack::Kind::Trickle, 300, false),
              Ordinary::Requests);
    bench.Run("128 requests sent a byte at a time, each followed by another when cut off",
              alone(Attack::Kind::Trickle, 128, true), Ordinary::Requests);
    bench.Run("70 downloads of an 8 MB save that are never read, each followed by another when cut off",
              alone(Attack::Kind::UnreadReply, 70, true, bench.Download()), Ordinary::Requests);
    bench.Run(
        fmt::format("{} logins abandoned at once and {} that wait, each followed by another when answered, "
                    "all from {}",
                    LoginsAbandoned, LoginsWaiting, Attacker),
        {{Attack::Kind::Waiting, LoginsWaiting, true, Bench::LoginRequest(), {.from = Attacker}}},
        Ordinary::Requests, [&] { bench.AbandonLogins(LoginsAbandoned); });
    bench.Run("No attack, beside saves", {}, Ordinary::Saves);
    const Attack::Manner slow{.from = Attacker, .bytesPerSecond = SlowPace, .bodyBytes = SaveBytes};
    bench.Run(fmt::format(
                  "8 unsigned headers of 8 MB uploads, 8 signed 8 MB uploads and 8 downloads of an 8 MB save "
                  "at {} KB/s, each followed by another when cut off, all from {}",
                  static_cast<int>(SlowPace) >> 10, Attacker),
              {{Attack::Kind::Waiting, 8, true, bench.UnsignedUpload(), {.from = Attacker}},
               {Attack::Kind::SlowUpload, 8, true, bench.SlowUpload(), slow},
               {Attack::Kind::SlowDownload, 8, true, bench.Download(), slow}},
              Ordinary::Saves);
    bench.ReadAtPace(fmt::format("An 8 MB save read at {} KB/s", static_cast<int>(ReaderPace) >> 10),
                     ReaderPace);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
