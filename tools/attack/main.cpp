// Runs the attacks on the local services at their full size, each beside ordinary requests, and prints for
// each the slowest ordinary answer and the server's memory. The server runs in this process, so its memory is
// this process's resident memory.
//
// attack-services [--seconds N]     how long ordinary requests go on beside each attack; 10 by default
//
// Ordinary requests come from 127.0.0.1; the attacks that stand for one client come from 127.0.0.2, and those
// that stand for many from 127.0.2.1 and on.

#include "core/API.h"
#include "core/Archive.h"
#include "services/LocalServices.h"
#include "support/Attack.h"
#include "support/TempDir.h"

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <map>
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
/// Another honest player's.
constexpr const char* SecondPhone = "127.0.0.3";
/// Well above the least pace of the server, as a client on a fair line may send and read.
constexpr double SlowPace = 80 << 10;
/// As a phone on a poor line may send and read.
constexpr double ReaderPace = 48 << 10;
/// A byte every 4.5 s, which never stalls for 5 s.
constexpr double DripPace = 1 / 4.5;
/// Players on the boards, a tenth of them new this week, and the honest player stands last of them all, so
/// that their board counts everybody.
constexpr int Players = 100'000;
/// Ordinary saves: an upload and a download each second, and this many of each at once every fifth.
constexpr int SavesAtOnce = 10;
constexpr int LoginsAbandoned = 400;
constexpr int LoginsWaiting = 200;
constexpr int IdleHalfHeaders = 230;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Megabytes(int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

/// What goes on beside an attack: a clock, a login and a board one after another; uploads and downloads of a
/// small save; or an honest player's clock, login, board of everybody, upload and download of a small save,
/// one after another.
enum class Ordinary { Requests, Saves, Player };

/// One kind of misbehaving connection of an attack.
struct Part {
    Attack::Kind kind;
    int count;
    bool renew;
    std::string request;
    Attack::Manner manner;
};

/// The same connections from each of `addresses` attackers.
std::vector<Part> FromAddresses(int addresses, const Part& part) {
    std::vector<Part> parts(static_cast<size_t>(addresses), part);
    for (int index = 0; index < addresses; ++index)
        parts[static_cast<size_t>(index)].manner.from = AttackerAddress(index + 1);
    return parts;
}

/// The answers to one kind of ordinary request.
struct Answers {
    std::vector<Clock::duration> took;
    int failed = 0;
    std::map<int, int> statuses;

    std::string Tell(std::string_view name) const {
        if (took.empty())
            return "";
        std::vector<Clock::duration> sorted = took;
        std::ranges::sort(sorted);
        std::string told = fmt::format("{} {:.1f} ms median, {:.1f} ms slowest", name,
                                       Milliseconds(sorted[sorted.size() / 2]), Milliseconds(sorted.back()));
        if (failed > 0) {
            told += fmt::format(" ({} of {} failed:", failed, took.size());
            for (const auto& [status, count] : statuses)
                told += fmt::format(" {} × {}", count, status);
            told += ")";
        }
        return told;
    }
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
        unsignedUpload = fmt::format(
            "PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", SaveBytes);
        // A second player, whose small save goes up and down beside the attacks.
        Call(API::RegisterRequest{"neighbour", "secret", "tablet"});
        Call(API::LoginRequest{"neighbour", "secret", "tablet"});
        Call(API::BindUidRequest{"neighbour", "mine", "tablet"});
        if (Ask(port, SmallUpload(), 30'000ms).status != 200)
            throw std::runtime_error("cannot upload the small save");
        // Many players share a progress, as they do in a real game; the honest player is below every other.
        SQLite::Database writer(folder.path + "/services.db", SQLite::OPEN_READWRITE);
        writer.exec(fmt::format(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < {}) "
            "insert into standing select 'uid' || i, 'name' || i, 101, abs(random()) % 50, "
            "1 + abs(random()) % 26, 1 + abs(random()) % 500, '1', case when i % 10 = 0 then unixepoch() "
            "else 0 "
            "end from n; insert into standing values ('hero', 'last', 101, 0, 1, 1, '1', unixepoch())",
            Players - 1));
    }

    // A sign lasts ten minutes, and the whole bench takes longer, so each attack signs afresh.
    std::string Download() const {
        return fmt::format("GET /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                           Call(API::GetCloudSaveRequest{"phone", "hero", "player"}).sign);
    }
    /// The header of an upload of the largest save.
    std::string LargeUpload(const std::string& uid) const {
        return fmt::format("PUT /saves/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                           "Content-Length: {}\r\n\r\n",
                           uid, Call(API::PutCloudSaveRequest{"phone", uid}).sign, SaveBytes);
    }
    std::string SlowUpload() const { return LargeUpload("villain"); }
    std::string UnsignedUpload() const { return unsignedUpload; }
    static std::string LoginRequest() {
        return PostRequest(API::LoginRequest::Path, ToJson(API::LoginRequest{"player", "secret", "phone"}));
    }
    /// Board 2 asked for by the player who stands last of everybody.
    static std::string CostlyBoard() {
        return PostRequest(API::RequestRankList::Path,
                           ToJson(API::RequestRankList{.uid = "hero", .deviceID = "phone", .rankType = 2}));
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
        SignSmallSave();
        const int64_t before = MemoryBytes();
        int64_t most = before;
        int64_t during = before;
        const std::vector<std::string> names = NamesOf(ordinary);
        std::vector<Answers> answers(names.size());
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
                answers[index].took.push_back(exchange.took);
                const bool isWhole =
                    exchange.status == 200 && (bodyBytes == 0 || exchange.body.size() == bodyBytes);
                if (!isWhole) {
                    ++answers[index].failed;
                    ++answers[index].statuses[exchange.status];
                }
                most = std::max(most, MemoryBytes());
            };
            for (int second = 0; second == 0 || second < beside / 1s; ++second) {
                const auto next = Clock::now() + 1s;
                if (ordinary != Ordinary::Saves) {
                    // As many as fit in the second, one after another.
                    const std::vector<std::pair<std::string, size_t>> requests = OrdinaryRequests(ordinary);
                    do {
                        for (size_t index = 0; index < requests.size(); ++index)
                            tell(index, Ask(port, requests[index].first, 60'000ms), requests[index].second);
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
            during = MemoryBytes();
            for (const auto& attack : attacks)
                attack->StopRenewing();
            for (size_t index = 0; index < attacks.size(); ++index) {
                const bool isSlow = parts[index].kind == Attack::Kind::SlowUpload ||
                                    parts[index].kind == Attack::Kind::SlowDownload;
                isCutOff =
                    attacks[index]->WaitUntilAllCutOff(isSlow ? SlowCutOffLimit : CutOffLimit) && isCutOff;
                longestToCutOff = std::max(longestToCutOff, attacks[index]->LongestToCutOff());
            }
            most = std::max(most, MemoryBytes());
        }
        std::string told;
        int answered = 0;
        for (size_t index = 0; index < names.size(); ++index) {
            told += (index == 0 ? "" : "; ") + answers[index].Tell(names[index]);
            answered += static_cast<int>(answers[index].took.size());
        }
        fmt::print("{}:\n  {} ordinary answers: {}\n"
                   "  each attacking connection cut off within {:.1f} s of its start{}\n"
                   "  memory {:.0f} MB before, {:.0f} MB during, {:.0f} MB at most, {:.0f} MB after\n",
                   title, answered, told, Milliseconds(longestToCutOff) / 1000,
                   isCutOff ? "" : ", but some never were", Megabytes(before), Megabytes(during),
                   Megabytes(most), Megabytes(MemoryBytes()));
        std::fflush(stdout);
    }

    /// Uploads and downloads the large save at once, each at `pace`, from clients with the system's usual
    /// buffers on two addresses, as two phones would: one address's share holds one of them at a time.
    void CrossAtPace(std::string_view title, double pace) const {
        const auto cross = [this, pace](bool isUpload) {
            const std::string request = isUpload ? LargeUpload("hero") : Download();
            const int socket = isUpload ? OpenSocketFrom(SecondPhone) : OpenSocket();
            const auto start = Clock::now();
            std::string reply;
            const bool isSent = ConnectSocket(socket, port) &&
                                (isUpload ? SendAtPace(socket, request, SaveBytes, pace)
                                          : send(socket, request.data(), request.size(), MSG_NOSIGNAL) ==
                                                static_cast<ssize_t>(request.size()));
            if (isSent)
                reply = ReadAtPace(socket, isUpload ? 0 : pace, isUpload ? 0 : SIZE_MAX);
            else
                close(socket);
            const size_t header = reply.find("\r\n\r\n");
            const size_t body = header == std::string::npos ? 0 : reply.size() - header - 4;
            return fmt::format("{} {}, {:.1f} s{}", isUpload ? "upload" : "download",
                               reply.starts_with("HTTP/1.1 ") ? reply.substr(9, 3) : "no answer",
                               std::chrono::duration<double>(Clock::now() - start).count(),
                               isUpload || body == SaveBytes ? ""
                                                             : fmt::format(", cut off at {} KB", body >> 10));
        };
        auto upload = std::async(std::launch::async, cross, true);
        const std::string download = cross(false);
        fmt::print("{}:\n  {}; {}\n", title, upload.get(), download);
        std::fflush(stdout);
    }

private:
    std::string SmallUpload() const {
        return fmt::format("PUT /saves/mine HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                           "Content-Length: {}\r\n\r\n{}",
                           Call(API::PutCloudSaveRequest{"tablet", "mine"}).sign, SmallSaveBytes,
                           std::string(SmallSaveBytes, 'm'));
    }

    /// The small save's upload and download, signed afresh.
    void SignSmallSave() {
        smallUpload = SmallUpload();
        smallDownload =
            fmt::format("GET /saves/mine HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                        Call(API::GetCloudSaveRequest{"tablet", "mine", "neighbour"}).sign);
    }

    template <class Request>
    typename Request::Reply Call(const Request& request) const {
        const Exchange exchange = Ask(port, PostRequest(Request::Path, ToJson(request)), 30'000ms);
        auto reply = FromJson<typename Request::Reply>(exchange.body);
        if (reply.code != API::Success)
            throw std::runtime_error(fmt::format("{} refused: {}", Request::Path, reply.message));
        return reply;
    }

    static std::vector<std::string> NamesOf(Ordinary ordinary) {
        switch (ordinary) {
        case Ordinary::Requests: return {"clock", "login", "board"};
        case Ordinary::Saves: return {"upload", "download"};
        case Ordinary::Player: return {"clock", "login", "board", "upload", "download"};
        }
        return {};
    }

    /// The requests of `NamesOf(ordinary)`, each with the bytes of the body that its answer must carry.
    std::vector<std::pair<std::string, size_t>> OrdinaryRequests(Ordinary ordinary) const {
        if (ordinary == Ordinary::Player)
            return {{GetRequest("/getSysTime.do"), 0},
                    {LoginRequest(), 0},
                    {CostlyBoard(), 0},
                    {smallUpload, 0},
                    {smallDownload, SmallSaveBytes}};
        return {{GetRequest("/getSysTime.do"), 0},
                {LoginRequest(), 0},
                {PostRequest(API::RequestRankList::Path, ToJson(API::RequestRankList{.rankType = 2})), 0}};
    }

    Clock::duration beside;
    TempDir folder;
    LocalServices services;
    int port;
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
    bench.CrossAtPace(fmt::format("An 8 MB save uploaded and downloaded at once, each at {} KB/s",
                                  static_cast<int>(ReaderPace) >> 10),
                      ReaderPace);

    // Many addresses at once, beside an honest player whose board counts everybody.
    bench.Run("No attack, beside a player", {}, Ordinary::Player);
    for (const int addresses : {4, 8, 16, 32})
        bench.Run(
            fmt::format("{} addresses, each with one signed upload that states 8 MB and sends a byte every "
                        "4.5 s, followed by another when cut off",
                        addresses),
            FromAddresses(addresses, {Attack::Kind::SlowUpload,
                                      1,
                                      true,
                                      bench.SlowUpload(),
                                      {.bytesPerSecond = DripPace, .bodyBytes = SaveBytes}}),
            Ordinary::Player);
    for (const int addresses : {16, 17, 24})
        bench.Run(fmt::format("{} addresses × 4 logins that wait, each followed by another when answered",
                              addresses),
                  FromAddresses(addresses, {Attack::Kind::Waiting, 4, true, Bench::LoginRequest(), {}}),
                  Ordinary::Player);
    for (const int addresses : {1, 8})
        bench.Run(fmt::format("{} addresses × 500 connections asking for board 2 as the last of {} players, "
                              "each followed by another when answered",
                              addresses, Players),
                  FromAddresses(addresses, {Attack::Kind::Waiting, 500, true, Bench::CostlyBoard(), {}}),
                  Ordinary::Player);
    // Both ends of each connection are files of this process, so this many fit in its limit of 20,000.
    bench.Run(fmt::format("40 addresses × {} idle half headers, each followed by another when cut off",
                          IdleHalfHeaders),
              FromAddresses(40, {Attack::Kind::Waiting,
                                 IdleHalfHeaders,
                                 true,
                                 "GET /getSysTime.do HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                                 {}}),
              Ordinary::Player);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
