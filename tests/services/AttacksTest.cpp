#include "core/API.h"
#include "services/HttpServer.h"
#include "services/TestServices.h"
#include "support/Attack.h"

#include <SQLiteCpp/Database.h>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <vector>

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
/// Logins that wait are answered, not cut off, once an attack stops renewing them: as many as may wait, each
/// after the one before on one of the server's two threads for hashes.
constexpr int LoginsAnsweredInTurn = 64 / 2;
constexpr auto ServerWriteStall = 5s;
constexpr int64_t MemoryBound = 100 << 20;
/// How long ordinary requests go on beside an attack.
constexpr auto Beside = 2s;
/// Far larger than the system's buffers take for a client that reads nothing.
constexpr size_t LargeSaveBytes = 4 << 20;
/// The largest save that the store takes.
constexpr size_t MaxSaveBytes = 8 << 20;
/// A save as a game of some months writes it.
constexpr size_t SmallSaveBytes = 26 << 10;
/// The address that stands for an attacker; the ordinary requests come from 127.0.0.1.
constexpr const char* Attacker = "127.0.0.2";
/// Well above the least pace, as a client on a fair line may be.
constexpr double SlowPace = 80 << 10;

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

    /// A second player, on a device and address of their own, with a small save in the store: the requests
    /// that upload and download it.
    std::pair<std::string, std::string> SmallSave() const {
        EXPECT_EQ(Post(API::RegisterRequest{"neighbour", "secret", "tablet"}).status, 200);
        EXPECT_EQ(Call(API::LoginRequest{"neighbour", "secret", "tablet"}).code, API::Success);
        // Binding changes the key of the character's signs, so it comes first.
        EXPECT_EQ(Call(API::BindUidRequest{"neighbour", "mine", "tablet"}).code, API::Success);
        const std::string upload =
            fmt::format("PUT /saves/mine HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        Call(API::PutCloudSaveRequest{"tablet", "mine"}).sign, SmallSaveBytes,
                        std::string(SmallSaveBytes, 'm'));
        EXPECT_EQ(Ask(Port(), upload, 10s).status, 200);
        const std::string download =
            fmt::format("GET /saves/mine HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n\r\n",
                        Call(API::GetCloudSaveRequest{"tablet", "mine", "neighbour"}).sign);
        return {upload, download};
    }

    /// An upload and a download of the small save, twice a second, and ten of each at once every third
    /// time, for `time`; the slowest answer. Each must be answered whole.
    Clock::duration SlowestSaves(const std::pair<std::string, std::string>& save, Clock::duration time) {
        constexpr auto Interval = 500ms;
        constexpr int AtOnce = 10;
        const auto exchange = [&](const std::string& request, bool isDownload) {
            const Exchange answer = Ask(Port(), request, 30s);
            EXPECT_EQ(answer.status, 200) << (isDownload ? "download" : "upload");
            if (isDownload) {
                EXPECT_EQ(answer.body.size(), SmallSaveBytes);
            }
            return answer.took;
        };
        Clock::duration slowest{};
        int round = 0;
        const auto until = Clock::now() + time;
        do {
            const auto next = Clock::now() + Interval;
            std::vector<std::future<Clock::duration>> answers;
            for (int index = 0; index < (++round % 3 == 0 ? AtOnce : 1); ++index) {
                answers.push_back(std::async(std::launch::async, exchange, save.first, false));
                answers.push_back(std::async(std::launch::async, exchange, save.second, true));
            }
            for (auto& answer : answers)
                slowest = std::max(slowest, answer.get());
            peakBytes = std::max(peakBytes, MemoryBytes());
            std::this_thread::sleep_until(next);
        } while (Clock::now() < until);
        return slowest;
    }

    std::string LoginRequest() const {
        return PostRequest(API::LoginRequest::Path, ToJson(API::LoginRequest{"player", "secret", "phone"}));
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

TEST_F(AttacksTest, SavesHeldFromOneAddressLeaveTheStoreToOthers) {
    const std::string download = Download(MaxSaveBytes);
    const std::string unsigned8MB = fmt::format(
        "PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", MaxSaveBytes);
    const std::string signed8MB =
        fmt::format("PUT /saves/villain HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                    "Content-Length: {}\r\n\r\n",
                    Call(API::PutCloudSaveRequest{"phone", "villain"}).sign, MaxSaveBytes);
    const auto save = SmallSave();
    const Clock::duration alone = SlowestSaves(save, 0s);
    const int64_t before = MemoryBytes();
    peakBytes = before;
    Clock::duration slowest{};
    {
        constexpr int Count = 8;
        const Attack headers(Attack::Kind::Waiting, Port(), Count, true, unsigned8MB, {.from = Attacker});
        const Attack uploads(Attack::Kind::SlowUpload, Port(), Count, true, signed8MB,
                             {.from = Attacker, .bytesPerSecond = SlowPace, .bodyBytes = MaxSaveBytes});
        const Attack downloads(Attack::Kind::SlowDownload, Port(), Count, true, download,
                               {.from = Attacker, .bytesPerSecond = SlowPace});
        slowest = SlowestSaves(save, Beside);
        EXPECT_GT(headers.CutOffs(), Count) << "unsigned headers are refused at once, and come back";
    }
    EXPECT_LT(slowest, alone + OrdinaryBound);
    EXPECT_LT(peakBytes - before, MemoryBound);
    std::printf(
        "saves held from one address: slowest ordinary save %.0f ms (%.0f ms without); memory %.0f MB "
        "before, %.0f MB at most\n",
        Milliseconds(slowest), Milliseconds(alone), before / 1e6, peakBytes / 1e6);
}

/// An honest player's request from 127.0.0.1 beside an attack from many addresses, and how much longer than
/// without the attack its answer may take.
struct HonestRequest {
    const char* name;
    std::string request;
    Clock::duration bound;
    /// The body that its answer must carry, if it is a download.
    size_t bodyBytes = 0;
};

/// An attack of one kind from each of `addresses` loopback addresses, 127.0.2.1 and on.
std::vector<std::unique_ptr<Attack>> Siege(int addresses, Attack::Kind kind, int port, int perAddress,
                                           const std::string& request, Attack::Manner manner = {}) {
    std::vector<std::unique_ptr<Attack>> attacks;
    for (int address = 1; address <= addresses; ++address) {
        manner.from = AttackerAddress(address);
        attacks.push_back(std::make_unique<Attack>(kind, port, perAddress, true, request, manner));
    }
    return attacks;
}

class ManyAddressesTest : public AttacksTest {
protected:
    /// A player who stands last of many, so that a board asked for by them counts them all.
    static constexpr int Players = 20'000;
    /// Where the login stands among the honest requests.
    static constexpr size_t Login = 2;
    /// Beyond the turns of the addresses on the server's two threads for hashes, for a loaded machine.
    static constexpr int HashTurnsToSpare = 4;

    void SetUp() override {
        AttacksTest::SetUp();
        // Many players share a progress, as they do in a real game, and a tenth are new.
        SQLite::Database writer((std::filesystem::path(folder.path) / "services.db").string(),
                                SQLite::OPEN_READWRITE);
        writer.exec(fmt::format(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < {}) "
            "insert into standing select 'uid' || i, 'name' || i, 101, i % 50, 1 + i % 26, 1 + i % 500, '1', "
            "case when i % 10 = 0 then {} else 0 end from n; "
            "insert into standing values ('last', 'last', 101, 0, 1, 1, '1', 0)",
            Players - 1, time.UnixMilliseconds() / 1000));
        const auto save = SmallSave();
        honest = {
            {"upload", save.first, OrdinaryBound}, {"download", save.second, OrdinaryBound, SmallSaveBytes},
            {"login", LoginRequest(), LoginBound}, {"clock", GetRequest("/getSysTime.do"), ClockBound},
            {"board", CostlyBoard(), BoardBound},
        };
    }

    static std::string CostlyBoard() {
        return PostRequest(API::RequestRankList::Path,
                           ToJson(API::RequestRankList{.uid = "last", .deviceID = "phone", .rankType = 2}));
    }

    /// Each honest request, one after another, once or for `time`; the slowest answer of each.
    std::vector<Clock::duration> SlowestHonest(Clock::duration time) {
        std::vector<Clock::duration> slowest(honest.size());
        const auto until = Clock::now() + time;
        do {
            for (size_t index = 0; index < honest.size(); ++index) {
                const Exchange exchange = Ask(Port(), honest[index].request, 30s);
                EXPECT_EQ(exchange.status, 200) << honest[index].name;
                if (honest[index].bodyBytes > 0) {
                    EXPECT_EQ(exchange.body.size(), honest[index].bodyBytes);
                }
                slowest[index] = std::max(slowest[index], exchange.took);
                peakBytes = std::max(peakBytes, MemoryBytes());
            }
        } while (Clock::now() < until);
        return slowest;
    }

    /// Attacks of one kind from 1, 4 and 24 addresses in turn, each beside the honest player, whose every
    /// answer is 200 and within its bound, and each cut off or answered once it stops renewing.
    void Withstand(const char* name, Attack::Kind kind, int perAddress, const std::string& request,
                   const Attack::Manner& manner = {}) {
        // A login's hash alone takes long under the sanitizers, and longer under an emulator.
        const std::vector<Clock::duration> alone = SlowestHonest(0s);
        const bool isLogins = request == LoginRequest();
        const Clock::duration cutOff = CutOffBound + (isLogins ? LoginsAnsweredInTurn * alone[Login] : 0s);
        for (const int addresses : {1, 4, 24}) {
            SCOPED_TRACE(fmt::format("{} addresses", addresses));
            const int64_t before = MemoryBytes();
            peakBytes = before;
            std::vector<Clock::duration> slowest;
            int64_t during = 0;
            {
                const auto attacks = Siege(addresses, kind, Port(), perAddress, request, manner);
                slowest = SlowestHonest(Beside);
                during = MemoryBytes();
                for (const auto& attack : attacks)
                    attack->StopRenewing();
                for (const auto& attack : attacks) {
                    EXPECT_TRUE(attack->WaitUntilAllCutOff(cutOff)) << attack->Open() << " still open";
                    EXPECT_LT(attack->LongestToCutOff(), cutOff);
                }
            }
            std::string answers;
            for (size_t index = 0; index < honest.size(); ++index) {
                // A login waits for a turn of each address whose logins wait, which an emulator's slow hashes
                // make longer than the bound.
                const Clock::duration bound =
                    index == Login
                        ? std::max<Clock::duration>(honest[index].bound,
                                                    alone[index] * (addresses / 2 + HashTurnsToSpare))
                        : honest[index].bound;
                EXPECT_LT(slowest[index], alone[index] + bound) << honest[index].name;
                answers += fmt::format(", {} {:.0f} ms ({:.0f} alone)", honest[index].name,
                                       Milliseconds(slowest[index]), Milliseconds(alone[index]));
            }
            EXPECT_LT(peakBytes - before, MemoryBound);
            std::printf("%s from %d addresses: slowest%s; memory %.0f MB before, %.0f MB during, %.0f MB at "
                        "most, %.0f MB after\n",
                        name, addresses, answers.c_str(), before / 1e6, during / 1e6, peakBytes / 1e6,
                        MemoryBytes() / 1e6);
        }
    }

    /// An honest login waits for a hash of each address at most, on two threads, and the clock and a board
    /// never wait behind the pool.
    static constexpr auto LoginBound = 2s;
    static constexpr auto ClockBound = 100ms;
    static constexpr auto BoardBound = 500ms;

    std::vector<HonestRequest> honest;
};

TEST_F(ManyAddressesTest, UploadsThatDripAreCutOffAndHoldOnlyWhatHasArrived) {
    // A byte every 4.5 s never stalls for 5 s, and the largest save is stated for each.
    const std::string signed8MB =
        fmt::format("PUT /saves/villain HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                    "Content-Length: {}\r\n\r\n",
                    Call(API::PutCloudSaveRequest{"phone", "villain"}).sign, MaxSaveBytes);
    Withstand("uploads a byte every 4.5 s", Attack::Kind::SlowUpload, 2, signed8MB,
              {.bytesPerSecond = 1 / 4.5, .bodyBytes = MaxSaveBytes});
}

TEST_F(ManyAddressesTest, AnAddressWithNoLoginWaitingHasItsTurnBeforeThoseWithMany) {
    Withstand("4 logins waiting", Attack::Kind::Waiting, 4, LoginRequest());
}

TEST_F(ManyAddressesTest, TheWorkersTakeTurnsBetweenAddressesAndTheClocksWaitForNone) {
    Withstand("20 costly boards waiting", Attack::Kind::Waiting, 20, CostlyBoard());
}

/// Logins sent from `from` whose clients close at once.
void AbandonLogins(int port, const std::string& request, int count, const std::string& from) {
    for (int index = 0; index < count; ++index) {
        const int socket = OpenSocketFrom(from);
        if (ConnectSocket(socket, port))
            send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        close(socket);
    }
}

TEST_F(AttacksTest, LoginsFromOneAddressDelayAnothersByAHashOrTwo) {
    const Clock::duration alone = SlowestOrdinary(0s);
    Clock::duration slowest{};
    {
        const Attack waiting(Attack::Kind::Waiting, Port(), 200, true, LoginRequest(), {.from = Attacker});
        AbandonLogins(Port(), LoginRequest(), 400, Attacker);
        slowest = SlowestOrdinary(Beside);
    }
    EXPECT_LT(slowest, alone + OrdinaryBound);
    std::printf("logins from one address: slowest ordinary answer %.0f ms (%.0f ms without)\n",
                Milliseconds(slowest), Milliseconds(alone));
}

/// A server whose requests to /hash count as hashes, and each of them waits until it is let go; it records
/// the targets in the order that they started.
class HashingServer {
public:
    HashingServer()
        : server("127.0.0.1", 0,
                 {.screen =
                      [this](const Services::Http::Header& header) {
                          {
                              const std::lock_guard lock(mutex);
                              ++screened;
                          }
                          changed.notify_all();
                          return Services::Http::Screening{.hashes = header.target().starts_with("/hash")};
                      },
                  .serve =
                      [this](const Services::Http::Request& request) {
                          if (request.target().starts_with("/hash")) {
                              {
                                  const std::lock_guard lock(mutex);
                                  started.emplace_back(request.target());
                              }
                              changed.notify_all();
                              permits.acquire();
                          }
                          return Services::Http::Response(Services::Http::Status::ok, request.version());
                      }}) {}

    ~HashingServer() { permits.release(100); }

    /// Asks for `target` from `from` on a thread of its own.
    std::future<Exchange> Ask(const std::string& from, const std::string& target) {
        return std::async(std::launch::async, [this, from, target] {
            return ::Ask(OpenSocketFrom(from), server.Port(), GetRequest(target), 30s);
        });
    }

    /// Waits until `count` hashes have started; what they were.
    std::vector<std::string> Started(size_t count) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 20s, [&] { return started.size() >= count; });
        return started;
    }

    /// Waits until the server has read the header of `count` requests. A request without a body finds its
    /// place in the queue, or is refused, just after, before the server reads the next header.
    void Screened(size_t count) {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 20s, [&] { return screened >= count; });
    }

    std::counting_semaphore<> permits{0};
    Services::HttpServer server;

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> started;
    size_t screened = 0;
};

/// Long enough for a request to have arrived and found its place, on a loaded machine.
constexpr auto Settle = 300ms;

TEST(HttpServerTest, HashesTakeTurnsBetweenAddressesAndNothingElseWaitsForThem) {
    HashingServer hashing;
    std::vector<std::future<Exchange>> attacker;
    // Both hashing threads take the first two, two more wait, and beyond that the address has had its share.
    for (const char* name : {"a1", "a2", "a3", "a4"}) {
        attacker.push_back(hashing.Ask(Attacker, fmt::format("/hash?{}", name)));
        hashing.Screened(attacker.size());
    }
    const Exchange beyond = hashing.Ask(Attacker, "/hash?a5").get();
    EXPECT_EQ(beyond.status, 503);
    EXPECT_THAT(beyond.head, HasSubstr("Retry-After: "));
    std::future<Exchange> other = hashing.Ask("127.0.0.1", "/hash?b1");
    hashing.Screened(6);
    EXPECT_EQ(hashing.Ask("127.0.0.1", "/clock").get().status, 200) << "waited for a hash";
    EXPECT_EQ(hashing.Ask(Attacker, "/clock").get().status, 200);
    for (size_t count = 3; count <= 5; ++count) {
        hashing.permits.release();
        hashing.Started(count);
    }
    hashing.permits.release(2);
    EXPECT_THAT(hashing.Started(5),
                testing::ElementsAre("/hash?a1", "/hash?a2", "/hash?a3", "/hash?b1", "/hash?a4"));
    EXPECT_EQ(other.get().status, 200);
    for (auto& answer : attacker)
        EXPECT_EQ(answer.get().status, 200);
}

int RetryAfter(const Exchange& exchange) {
    const size_t field = exchange.head.find("Retry-After: ");
    return field == std::string::npos ? 0 : std::stoi(exchange.head.substr(field + 13));
}

TEST(HttpServerTest, WhenTheHashQueueIsFullTheAddressWithTheMostWaitingGivesWay) {
    HashingServer hashing;
    // The hashes take a second at least, and the server expects those to come to take as long.
    constexpr auto HashTime = 1s;
    std::vector<std::future<Exchange>> first;
    for (const char* name : {"t1", "t2"})
        first.push_back(hashing.Ask(Attacker, fmt::format("/hash?{}", name)));
    hashing.Started(2);
    std::this_thread::sleep_for(HashTime);
    hashing.permits.release(2);
    for (auto& answer : first)
        EXPECT_EQ(answer.get().status, 200);
    // Two hashes run and the 64 that may wait do, four from each of 16 addresses and two from another.
    constexpr int Addresses = 17;
    std::vector<std::future<Exchange>> attacker;
    for (int address = 1; address <= Addresses; ++address)
        for (int index = 0; index < (address < Addresses ? 4 : 2); ++index)
            attacker.push_back(hashing.Ask(fmt::format("127.0.1.{}", address), "/hash?attack"));
    hashing.Screened(2 + attacker.size());
    std::future<Exchange> honest = hashing.Ask("127.0.0.1", "/hash?honest");
    hashing.Screened(3 + attacker.size());
    // The server reads its headers one after another, so once a later request is answered, the honest one
    // has found its place.
    EXPECT_EQ(hashing.Ask("127.0.0.1", "/clock").get().status, 200);
    hashing.permits.release(100);
    EXPECT_EQ(honest.get().status, 200);
    std::vector<Exchange> refused;
    for (auto& answer : attacker) {
        Exchange exchange = answer.get();
        if (exchange.status != 200)
            refused.push_back(std::move(exchange));
    }
    ASSERT_EQ(refused.size(), 1U) << "one that waited gave way";
    EXPECT_EQ(refused[0].status, 503);
    // Behind some 60 others on two threads.
    EXPECT_GE(RetryAfter(refused[0]), 10) << refused[0].head;
    const std::vector<std::string> started = hashing.Started(2 + attacker.size());
    const auto turn = std::ranges::find(started, "/hash?honest") - started.begin();
    EXPECT_LE(turn, 2 + 2 + Addresses) << "after one hash of each address at most";
}

TEST(HttpServerTest, AHashWhoseClientHasGoneIsDroppedBeforeItStarts) {
    HashingServer hashing;
    std::vector<std::future<Exchange>> holders;
    for (const char* name : {"b1", "b2"}) {
        holders.push_back(hashing.Ask("127.0.0.1", fmt::format("/hash?{}", name)));
        hashing.Started(holders.size());
    }
    AbandonLogins(hashing.server.Port(), GetRequest("/hash?gone"), 2, Attacker);
    {
        // One sends a byte more while it waits, and then goes.
        const int socket = OpenSocketFrom(Attacker);
        ASSERT_TRUE(ConnectSocket(socket, hashing.server.Port()));
        const std::string request = GetRequest("/hash?gone");
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        hashing.Screened(5);
        send(socket, "x", 1, MSG_NOSIGNAL);
        close(socket);
    }
    // The server also sees that their clients have gone.
    std::this_thread::sleep_for(Settle);
    hashing.permits.release(5);
    for (auto& answer : holders)
        EXPECT_EQ(answer.get().status, 200);
    // A hash that is still wanted shows when the abandoned ones would have run.
    std::future<Exchange> last = hashing.Ask(Attacker, "/hash?last");
    EXPECT_EQ(last.get().status, 200);
    EXPECT_THAT(hashing.Started(3), testing::ElementsAre("/hash?b1", "/hash?b2", "/hash?last"));
}

/// What has arrived on the connected `socket` so far, without waiting.
std::string HeardSoFar(int socket) {
    std::string heard;
    char piece[4096];
    for (ssize_t received = 1; received > 0;) {
        received = recv(socket, piece, sizeof piece, MSG_DONTWAIT);
        if (received > 0)
            heard.append(piece, static_cast<size_t>(received));
    }
    return heard;
}

TEST_F(AttacksTest, UploadsFromAFewAddressesThatHoldAllTheMemoryGiveWayToAnother) {
    // Two of the largest saves from each of four addresses hold the whole budget once their room has grown
    // to what they state, which it does a little past half of each, and they keep it at the least pace.
    constexpr int Addresses = 4;
    constexpr int PerAddress = 2;
    constexpr size_t SentAtOnce = 6 << 20;
    constexpr size_t Drip = 16 << 10;
    constexpr auto DripEvery = 500ms;
    static_assert(Drip * 1s / DripEvery > Services::HttpServer::LeastBytesPerSecond);
    const std::string upload = fmt::format(
        "PUT /saves/villain HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        Call(API::PutCloudSaveRequest{"phone", "villain"}).sign, MaxSaveBytes, std::string(SentAtOnce, 'v'));
    const auto save = SmallSave();
    OpenSockets held(Addresses * PerAddress, [] { return -1; });
    std::atomic<size_t> sent = 0;
    std::jthread drip([&](const std::stop_token& stop) {
        const std::string piece(Drip, 'v');
        for (const auto until = Clock::now() + 30s; !stop.stop_requested() && Clock::now() < until;) {
            for (size_t index = 0; index < sent; ++index)
                send(held.handles[index], piece.data(), piece.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(DripEvery);
        }
    });
    for (size_t index = 0; index < held.handles.size(); ++index) {
        held.handles[index] = OpenSocketFrom(AttackerAddress(1 + static_cast<int>(index) / PerAddress));
        ASSERT_TRUE(ConnectSocket(held.handles[index], Port()));
        EXPECT_EQ(send(held.handles[index], upload.data(), upload.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(upload.size()));
        ++sent;
        // Each upload has taken its room before the next starts, so that the newer of an address is known.
        std::this_thread::sleep_for(Settle);
    }
    const Exchange honestUpload = Ask(Port(), save.first, 10s);
    const Exchange honestDownload = Ask(Port(), save.second, 10s);
    drip.request_stop();
    drip.join();
    EXPECT_EQ(honestUpload.status, 200) << honestUpload.head;
    EXPECT_EQ(honestDownload.status, 200) << honestDownload.head;
    EXPECT_EQ(honestDownload.body.size(), SmallSaveBytes);
    std::vector<size_t> refused;
    for (size_t index = 0; index < held.handles.size(); ++index) {
        const std::string heard = HeardSoFar(held.handles[index]);
        if (heard.empty())
            continue;
        refused.push_back(index);
        EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 503"));
        EXPECT_THAT(heard, HasSubstr("Retry-After: 5"));
    }
    ASSERT_EQ(refused.size(), 1U) << "one upload gave way, and the others still arrive";
    EXPECT_EQ(refused[0] % PerAddress, PerAddress - 1) << "the newest of its address";
}

/// One address holds no more than its share of the connections, however many it opens, and the others
/// still connect; a connection let go is given back to its address. A server that listens on both IPv4 and
/// IPv6 tells the IPv4 clients apart as well.
TEST(HttpServerTest, AnAddressHasAShareOfTheConnections) {
    constexpr size_t Share = 4;
    const Services::Http::Handler answerEach{
        .screen = [](const Services::Http::Header&) { return Services::Http::Screening{}; },
        .serve =
            [](const Services::Http::Request& request) {
                return Services::Http::Response(Services::Http::Status::ok, request.version());
            }};
    for (const char* host : {"127.0.0.1", "::"}) {
        SCOPED_TRACE(host);
        const Services::HttpServer server(host, 0, answerEach, Services::HttpServer::LeastBytesPerSecond,
                                          Share);
        const auto ask = [&](const char* from) {
            return Ask(OpenSocketFrom(from), server.Port(), GetRequest("/clock"), 10s);
        };
        {
            const Attack held(Attack::Kind::Trickle, server.Port(), Share, false, "", {.from = Attacker});
            std::this_thread::sleep_for(Settle);
            const Exchange beyond = ask(Attacker);
            EXPECT_EQ(beyond.status, 503);
            EXPECT_THAT(beyond.head, testing::HasSubstr("Retry-After: 5"));
            EXPECT_LT(beyond.took, 1s);
            EXPECT_EQ(ask("127.0.0.1").status, 200);
        }
        std::this_thread::sleep_for(Settle);
        EXPECT_EQ(ask(Attacker).status, 200);
    }
}

TEST(HttpServerTest, AClientOfIPv6IsItsWholeNetworkOf64) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:127.0.0.2", "127.0.0.2"},
        {"2001:db8:1:2::1", "2001:db8:1:2::"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::"},
        {"2001:db8:1:3::1", "2001:db8:1:3::"},
        {"::1", "::"},
    };
    for (const auto& [address, client] : cases)
        EXPECT_EQ(Services::HttpServer::ClientOf(boost::asio::ip::make_address(address)).to_string(), client)
            << address;
}

/// A connection to the server with what it has read so far.
struct Talk {
    explicit Talk(int port) : socket(OpenSocket()) {
        const timeval wait{.tv_sec = 20, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        EXPECT_TRUE(ConnectSocket(socket, port));
    }
    ~Talk() { close(socket); }
    Talk(const Talk&) = delete;
    Talk& operator=(const Talk&) = delete;

    void Say(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Reads until `ending` has arrived, or the server closes or stays silent; what arrived.
    std::string HearUntil(std::string_view ending) {
        char piece[4096];
        while (heard.find(ending) == std::string::npos) {
            const ssize_t received = recv(socket, piece, sizeof piece, 0);
            if (received <= 0)
                break;
            heard.append(piece, static_cast<size_t>(received));
        }
        return std::exchange(heard, {});
    }

    int socket;
    std::string heard;
};

TEST_F(AttacksTest, TheStoreLooksAtTheSignBeforeTheBodyWhichMustKeepMoving) {
    const std::string sign = Call(API::PutCloudSaveRequest{"phone", "hero"}).sign;
    const auto header = [](const std::string& authorization, size_t length, std::string_view more = "") {
        return fmt::format("PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\n"
                           "Content-Length: {}\r\n{}\r\n",
                           authorization, length, more);
    };
    constexpr std::string_view Expect = "Expect: 100-continue\r\n";
    {
        // A client that waits to hear whether it may send is told at once that it may not.
        Talk talk(Port());
        talk.Say(header("1:forged", MaxSaveBytes, Expect));
        EXPECT_THAT(talk.HearUntil("\r\n\r\n"), testing::StartsWith("HTTP/1.1 403"));
    }
    {
        Talk talk(Port());
        talk.Say(header(sign, SmallSaveBytes, Expect));
        EXPECT_EQ(talk.HearUntil("\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
        talk.Say(std::string(SmallSaveBytes, 's'));
        EXPECT_THAT(talk.HearUntil("\r\n\r\n"), testing::StartsWith("HTTP/1.1 200"));
    }
    for (const char* method : {"DELETE", "POST"}) {
        const Exchange refused = Ask(Port(),
                                     fmt::format("{} /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                                 "Authorization: {}\r\nContent-Length: 0\r\n\r\n",
                                                 method, sign),
                                     10s);
        EXPECT_EQ(refused.status, 405) << method;
        EXPECT_THAT(refused.head, HasSubstr("Allow: GET, HEAD, PUT")) << method;
    }
    {
        // A body that stops after a quarter, well ahead of the least pace, is cut off once it has stalled.
        constexpr size_t Stated = 1 << 20;
        Talk talk(Port());
        const auto start = Clock::now();
        talk.Say(header(sign, Stated) + std::string(Stated / 4, 's'));
        EXPECT_THAT(talk.HearUntil("\r\n\r\n"), testing::StartsWith("HTTP/1.1 408"));
        EXPECT_GT(Clock::now() - start, ServerWriteStall - 1s);
        EXPECT_LT(Clock::now() - start, CutOffBound);
    }
    {
        // A drip never stalls for that long, and is cut off in the first window that it falls short in.
        Talk talk(Port());
        const timeval second{.tv_sec = 1, .tv_usec = 0};
        setsockopt(talk.socket, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
        const auto start = Clock::now();
        talk.Say(header(sign, SmallSaveBytes));
        std::string heard;
        for (int drop = 0; drop < 10 && heard.empty(); ++drop) {
            talk.Say("s");
            heard = talk.HearUntil("\r\n\r\n");
        }
        EXPECT_THAT(heard, testing::StartsWith("HTTP/1.1 408"));
        EXPECT_GT(Clock::now() - start, Services::HttpServer::PaceWindow - 1s);
        EXPECT_LT(Clock::now() - start, CutOffBound);
    }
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
    // client that takes nothing, and still faster than the least pace.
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
    // would take half a minute for the whole; it falls short in the first window of the least pace.
    constexpr int Window = 64 << 10;
    constexpr auto Pause = 100ms;
    static_assert(Window * 1s / Pause < LeastPace / 4);
    const auto deadline = Services::HttpServer::PaceWindow;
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

TEST_F(AttacksTest, ALargeSaveCrossesASlowLineEitherWay) {
    // As a phone on a poor line may send and read; the largest save at this pace takes nine minutes.
    constexpr double Pace = 16 << 10;
    static_assert(Pace > Services::HttpServer::LeastBytesPerSecond);
    // Long enough that the system's queue, up to a few megabytes, cannot drain by half without the client
    // taking part of it; the rest goes at once, to keep the test short.
    constexpr size_t PacedBytes = 176 << 10;
    static_assert(PacedBytes / Pace * 1s > ServerWriteStall * 2);
    const std::string download = Download(MaxSaveBytes);
    {
        const std::string upload = fmt::format(
            "PUT /saves/hero HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\nContent-Length: {}\r\n\r\n",
            Call(API::PutCloudSaveRequest{"phone", "hero"}).sign, MaxSaveBytes);
        const int socket = OpenSocket();
        ASSERT_TRUE(ConnectSocket(socket, Port()));
        EXPECT_TRUE(SendAtPace(socket, upload, MaxSaveBytes, Pace, PacedBytes));
        EXPECT_THAT(ReadAtPace(socket, Pace, 0), testing::StartsWith("HTTP/1.1 200"));
    }
    // A phone's line carries small segments, and its system tells the server of each that it has read. The
    // loopback's segments are of 64 KB, which would show as progress only every few seconds at this pace.
    const int socket = OpenSocket();
    constexpr int Window = 16 << 10;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &Window, sizeof Window);
    ASSERT_TRUE(ConnectSocket(socket, Port()));
    send(socket, download.data(), download.size(), MSG_NOSIGNAL);
    const std::string reply = ReadAtPace(socket, Pace, PacedBytes);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(BodyBytes(reply), MaxSaveBytes);
}

TEST_F(AttacksTest, AtTheOpenFileLimitConnectionsWaitTheirTurn) {
    constexpr int Spare = 8;
    // More than the server can take, which say nothing until they are cut off.
    const OpenSockets idle(Spare + 2, OpenSocket);
    Exchange answer;
    {
        // A few more than are open now.
        const FileLimit limit(Spare);
        ASSERT_TRUE(limit.isLowered);
        for (const int socket : idle.handles)
            ASSERT_TRUE(ConnectSocket(socket, Port()));
        // It waits in the system's queue behind those that the server could not take yet.
        answer = Ask(Port(), GetRequest("/getSysTime.do"), 20s);
    }
    EXPECT_EQ(answer.status, 200);
    EXPECT_GT(answer.took, 3s) << "the server had files to spare";
    EXPECT_EQ(Ask(Port(), GetRequest("/getSysTime.do"), 10s).status, 200);
}

} // namespace
