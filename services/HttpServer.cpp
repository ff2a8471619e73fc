#include "services/HttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Services {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Ample for the largest honest header, whose longest line is a store sign.
constexpr size_t MaxHeaderBytes = 16 << 10;
/// What a connection reads ahead of its parser at most.
constexpr size_t ReadBufferBytes = MaxHeaderBytes + (4 << 10);
/// A game sends its header in one piece, so this much time is a lot; it does not grow with what arrives.
constexpr Clock::duration HeaderTime = 5s;
/// A body, either way, is cut off once nothing of it has moved for this long.
constexpr Clock::duration Stall = 5s;
/// How often the server looks at what a client has taken of a reply while the system still queues some of it.
constexpr Clock::duration TakenCheck = 500ms;
/// The bytes of bodies, of requests as they arrive or of replies, that all connections together may hold at
/// once, and what those of one client address may hold: the largest save, counted twice while the store reads
/// or writes it. So one address cannot keep the others waiting, and four move the largest saves at once. A
/// connection that would go beyond its address's share is told to come back later, and so is one that would
/// go beyond the budget, unless an address that holds more than its own would gives way to it.
constexpr uint64_t LargeBytesBudget = 64 << 20;
constexpr uint64_t LargeBytesPerAddress = 16 << 20;
/// A body no larger than a header costs what a header does: it fits in the connection's buffer, which the
/// connections of an address bound, so it takes nothing from the budget of large bodies. Records and short
/// replies are such bodies, so an address whose share is full of saves can still log in and see a board.
constexpr uint64_t SmallBodyBytes = MaxHeaderBytes;
/// Password hashes run on threads of their own, each taking its 32 MB, so that nothing else waits behind
/// them. An address may have this many hashes running or waiting, and they take turns with other addresses',
/// so that a flood from one delays another's by a hash or two; beyond them, or beyond the queue's bound,
/// the address that has the most waiting gives way.
constexpr int HashWorkerCount = 2;
constexpr size_t HashesPerAddress = 4;
constexpr size_t MaxWaitingHashes = 64;
/// A store's check of a sign is quick and may spare reading a body, so it has a thread of its own and never
/// waits behind the requests that are served, nor they behind a stream of checks.
constexpr int AdmittingThreadCount = 1;
/// Requests that may wait for a worker in all; beyond them the address that has the most waiting gives way.
/// The connections of an address bound what it can have waiting.
constexpr size_t MaxWaitingRequests = 4096;
/// What waiting for a hash or a worker bounds nothing else of.
constexpr uint64_t Unbounded = std::numeric_limits<uint64_t>::max();
/// A drip that sends less than this beyond its request, while it waits to be served, is read and dropped; a
/// client that sends more is no longer watched for leaving.
constexpr size_t MaxBytesBeyondRequest = MaxHeaderBytes;
/// After a refusal, what the client still sends of its body is read and dropped for at most this long and
/// this much, so that it sees the refusal rather than a reset connection.
constexpr Clock::duration LingerTime = 2s;
constexpr uint64_t MaxLingerBytes = 16 << 20;
/// When the process has no file left for a new connection, the connection waits in the system's queue and
/// the listener tries again after this long.
constexpr Clock::duration AcceptRetry = 50ms;
/// Sent before the body of a request that waits to hear that it may send it.
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";

/// What `Retry-After` tells of a wait: whole seconds, rounded up, and at least one.
std::string SecondsToWait(Clock::duration wait) {
    return std::to_string(std::max<int64_t>(1, std::chrono::ceil<std::chrono::seconds>(wait).count()));
}

/// What a connection beyond its address's share hears, before it is closed. A connection that sends nothing
/// is cut off within the time for a header, so one of the address's is free by then unless all are busy.
const std::string& TooManyConnections() {
    static const std::string reply =
        "HTTP/1.1 503 Service Unavailable\r\nRetry-After: " + SecondsToWait(HeaderTime) +
        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return reply;
}

using Address = asio::ip::address;

/// What a body of `bytes` takes from the budget of large bodies.
uint64_t Budgeted(uint64_t bytes) {
    return bytes > SmallBodyBytes ? bytes : 0;
}

/// What a client address holds of what all share.
enum class Held { Connections, BodyBytes, Hashes, Requests, Count };

/// What each client address holds, with a bound for each address and one for all of them together. Taken and
/// given back on any thread, and only through a `Share`.
class Holdings {
public:
    using Amounts = std::array<uint64_t, static_cast<size_t>(Held::Count)>;

    Holdings(const Amounts& perAddress, const Amounts& total) : perAddress(perAddress), total(total) {}

    /// Turns what `from` holds of `kind` from `was` into `now`. Growing must keep within both bounds unless
    /// `always`, when what it counts is held already; false when it would not.
    bool Change(const Address& from, Held kind, uint64_t was, uint64_t now, bool always) {
        const auto index = static_cast<size_t>(kind);
        const std::lock_guard lock(mutex);
        Amounts& own = held[from];
        const uint64_t more = now > was ? now - was : 0;
        if (!always && (more > perAddress[index] - std::min(perAddress[index], own[index]) ||
                        more > total[index] - std::min(total[index], all[index]))) {
            if (own == Amounts{})
                held.erase(from);
            return false;
        }
        own[index] = own[index] - was + now;
        all[index] = all[index] - was + now;
        if (own == Amounts{})
            held.erase(from);
        return true;
    }

    /// What `from` holds of `kind`.
    uint64_t Of(const Address& from, Held kind) const {
        const std::lock_guard lock(mutex);
        const auto own = held.find(from);
        return own == held.end() ? 0 : own->second[static_cast<size_t>(kind)];
    }

    /// What one address may hold of `kind`.
    uint64_t PerAddress(Held kind) const { return perAddress[static_cast<size_t>(kind)]; }

private:
    const Amounts perAddress;
    const Amounts total;
    mutable std::mutex mutex;
    std::map<Address, Amounts> held;
    Amounts all{};
};

/// A part of what one address holds, given back whole by its destructor, so that no path can give it back
/// twice or forget it.
class Share {
public:
    Share() = default;
    Share(Holdings& holdings, const Address& from, Held kind) : holdings(&holdings), from(from), kind(kind) {}
    Share(Share&& other) noexcept
        : holdings(std::exchange(other.holdings, nullptr)), from(other.from), kind(other.kind),
          amount(std::exchange(other.amount, 0)) {}
    Share& operator=(Share&& other) noexcept {
        Share given(std::move(*this));
        holdings = std::exchange(other.holdings, nullptr);
        from = other.from;
        kind = other.kind;
        amount = std::exchange(other.amount, 0);
        return *this;
    }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() {
        if (holdings != nullptr)
            holdings->Change(from, kind, amount, 0, true);
    }

    /// Holds `wanted` instead, if the bounds allow what it adds; false when they do not.
    bool Resize(uint64_t wanted) {
        if (!holdings->Change(from, kind, amount, wanted, false))
            return false;
        amount = wanted;
        return true;
    }

    /// Counts `held`, which is in memory already, within the bounds or beyond them.
    void Count(uint64_t held) {
        holdings->Change(from, kind, amount, held, true);
        amount = held;
    }

    uint64_t Amount() const { return amount; }

private:
    Holdings* holdings = nullptr;
    Address from;
    Held kind = Held::Connections;
    uint64_t amount = 0;
};

/// Jobs that wait for the threads of a pool, a queue for each client address, which take turns, so that an
/// address with one job waiting has its turn however many another has. When as many wait as may, the
/// address with the most waiting gives way: its newest job is refused, and the newcomer is taken, unless it
/// would then have the most itself.
class TurnQueue {
public:
    struct Job {
        /// On a thread of the pool.
        std::function<void()> run;
        /// When the job gives way to another address's, with the wait that its client should be told.
        std::function<void(Clock::duration)> refuse;
        /// What the job holds while it waits and runs.
        Share share;
    };

    TurnQueue(size_t mostWaiting, int threads) : mostWaiting(mostWaiting), threads(threads) {}

    /// False when the queue is full and `from` has the most waiting already.
    bool Push(const Address& from, Job job) {
        std::optional<Job> refused;
        Clock::duration wait{};
        {
            const std::lock_guard lock(mutex);
            if (waiting >= mostWaiting) {
                const auto fullest = std::ranges::max_element(
                    queues, {}, [](const auto& entry) { return entry.second.jobs.size(); });
                if (fullest == queues.end() || fullest->second.jobs.size() <= WaitingOf(from) + 1)
                    return false;
                refused.emplace(std::move(fullest->second.jobs.back()));
                fullest->second.jobs.pop_back();
                --waiting;
                wait = ExpectedWaitOf(fullest->first);
                if (fullest->second.jobs.empty()) {
                    std::erase(turns, fullest->first);
                    if (fullest->second.running == 0)
                        queues.erase(fullest);
                }
            }
            Queue& queue = queues[from];
            if (queue.jobs.empty())
                turns.push_back(from);
            queue.jobs.push_back(std::move(job));
            ++waiting;
        }
        if (refused)
            refused->refuse(wait);
        return true;
    }

    /// Runs the job whose address's turn it is; false when none waits.
    bool RunNext() {
        Address from;
        std::optional<Job> job;
        {
            const std::lock_guard lock(mutex);
            if (turns.empty())
                return false;
            from = turns.front();
            turns.pop_front();
            Queue& queue = queues[from];
            job.emplace(std::move(queue.jobs.front()));
            queue.jobs.pop_front();
            ++queue.running;
            --waiting;
            if (!queue.jobs.empty())
                turns.push_back(from);
        }
        const Clock::time_point start = Clock::now();
        job->run();
        job.reset();
        const Clock::duration took = Clock::now() - start;
        const std::lock_guard lock(mutex);
        lastTimes = lastTimes == Clock::duration{} ? took : (lastTimes * 7 + took) / 8;
        const auto queue = queues.find(from);
        if (--queue->second.running == 0 && queue->second.jobs.empty())
            queues.erase(queue);
        return true;
    }

    /// How long a job that `from` adds now may expect to wait: its turn comes after a job of each address
    /// that has as many waiting, and each has taken about as long as the last ones did.
    Clock::duration ExpectedWait(const Address& from) const {
        const std::lock_guard lock(mutex);
        return ExpectedWaitOf(from);
    }

private:
    struct Queue {
        std::deque<Job> jobs;
        size_t running = 0;
    };

    size_t WaitingOf(const Address& from) const {
        const auto queue = queues.find(from);
        return queue == queues.end() ? 0 : queue->second.jobs.size();
    }

    Clock::duration ExpectedWaitOf(const Address& from) const {
        const size_t turnsOfOwn = WaitingOf(from) + 1;
        size_t ahead = 0;
        for (const auto& [address, queue] : queues)
            ahead += std::min(queue.jobs.size(), turnsOfOwn);
        return lastTimes * static_cast<int64_t>(ahead / static_cast<size_t>(threads) + 1);
    }

    const size_t mostWaiting;
    const int threads;
    mutable std::mutex mutex;
    std::map<Address, Queue> queues;
    /// The addresses that have jobs waiting, the next to run first.
    std::deque<Address> turns;
    size_t waiting = 0;
    /// How long the last jobs ran, each weighing more than those before it.
    Clock::duration lastTimes{};
};

bool IsOutOfResources(const error_code& error) {
    const int value = error.value();
    return error.category() == boost::system::system_category() &&
           (value == EMFILE || value == ENFILE || value == ENOBUFS || value == ENOMEM);
}

class Connection;

/// What the connections share with the server.
struct Shared {
    Shared(Http::Handler handler, double leastBytesPerSecond, size_t connectionsPerAddress)
        : handler(std::move(handler)), leastBytesPerSecond(leastBytesPerSecond),
          holdings({connectionsPerAddress, LargeBytesPerAddress, HashesPerAddress, Unbounded},
                   {Unbounded, LargeBytesBudget, Unbounded, Unbounded}) {}

    /// What a body must move in each window at the least pace.
    uint64_t BytesOfWindow() const {
        return static_cast<uint64_t>(leastBytesPerSecond *
                                     std::chrono::duration<double>(HttpServer::PaceWindow).count());
    }

    Http::Screening Admit(const Http::Header& header) {
        try {
            return handler.admit(header);
        } catch (const std::exception& error) {
            fmt::print(stderr, "services: {} failed: {}\n", std::string(header.target()), error.what());
            return {.refusal = Http::Status::service_unavailable};
        }
    }

    Http::Response Serve(const Http::Request& request) {
        try {
            return handler.serve(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "services: {} failed: {}\n", std::string(request.target()), error.what());
            return {Http::Status::internal_server_error, request.version()};
        }
    }

    /// Runs `job` on one of `threads` in its address's turn of `queue`.
    static bool Post(TurnQueue& queue, asio::thread_pool& threads, const Address& from, TurnQueue::Job job) {
        if (!queue.Push(from, std::move(job)))
            return false;
        asio::post(threads, [&queue] { queue.RunNext(); });
        return true;
    }

    Http::Handler handler;
    double leastBytesPerSecond;
    Holdings holdings;
    /// The uploads of each address that hold a part of the body memory while they are still being read,
    /// oldest first. Only the network thread touches them.
    std::map<Address, std::vector<std::weak_ptr<Connection>>> uploads;
    asio::io_context io{1};
    /// Their jobs hold connections, which must go before the context that they belong to, and hold shares,
    /// which must go before the holdings.
    TurnQueue admissions{MaxWaitingRequests, AdmittingThreadCount};
    TurnQueue requests{MaxWaitingRequests, HttpServer::WorkerCount};
    TurnQueue hashes{MaxWaitingHashes, HashWorkerCount};
    asio::thread_pool admitPool{AdmittingThreadCount};
    asio::thread_pool pool{HttpServer::WorkerCount};
    asio::thread_pool hashPool{HashWorkerCount};
};

/// One request and its reply. Everything but admitting and serving the request happens on the network thread.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    /// `connection` is its share of the connections of `from`, the client's address as the shares count it.
    Connection(tcp::socket accepted, const Address& from, Share connection, Shared& server)
        : stream(std::move(accepted)), peer(from), connection(std::move(connection)), deadline(server.io),
          server(server), bytes(server.holdings, from, Held::BodyBytes), buffer(ReadBufferBytes) {}

    void Start() {
        parser.emplace();
        parser->header_limit(MaxHeaderBytes);
        // The routes' limit, which depends on the request, is checked once the header is in. (This version
        // of the parser takes no limit as a limit of nothing.)
        parser->body_limit(std::numeric_limits<uint64_t>::max());
        Expire(Clock::now() + HeaderTime);
        http::async_read_header(
            stream, buffer, *parser,
            [self = shared_from_this()](error_code error, size_t) { self->OnHeader(error); });
    }

private:
    enum class Stage { Reading, Admitting, Serving, Writing, Lingering };

    tcp::socket& Socket() { return stream.socket(); }

    void OnHeader(const error_code& error) {
        // A header that came whole as its time ran out has used up that time all the same.
        if (error || isTimedOut)
            return ReadFailed(error);
        const Http::Request& request = parser->get();
        isHead = request.method() == http::verb::head;
        const Http::Screening screening = server.handler.screen(request);
        const uint64_t length = parser->content_length().value_or(0);
        // Without a stated length, only a chunked body follows the header.
        lingerBytes = std::min(parser->chunked() ? MaxHeaderBytes : length, MaxLingerBytes);
        if (screening.refusal != Http::Status::unknown || !screening.needsAdmission)
            return Admitted(screening);
        // The routes may read the database to decide, which the network thread never waits for. Nothing is
        // read from the client meanwhile, so the parser is the worker's alone.
        stage = Stage::Admitting;
        ++armed;
        deadline.cancel();
        const bool isQueued =
            Shared::Post(server.admissions, server.admitPool, peer,
                         {.run =
                              [self = shared_from_this()] {
                                  const Http::Screening admitted = self->server.Admit(self->parser->get());
                                  asio::post(self->server.io, [self, admitted] { self->Admitted(admitted); });
                              },
                          .refuse = RefuseLater(),
                          .share = Waiting()});
        if (!isQueued)
            Refuse(Http::Status::service_unavailable, nullptr, server.admissions.ExpectedWait(peer));
    }

    /// A share of the requests waiting from this address.
    Share Waiting() {
        Share waiting(server.holdings, peer, Held::Requests);
        waiting.Count(1);
        return waiting;
    }

    /// Refuses the request, from any thread, when it gives way to another address's in a queue.
    std::function<void(Clock::duration)> RefuseLater() {
        return [self = shared_from_this()](Clock::duration wait) {
            asio::post(self->server.io, [self, wait] {
                if (self->stage == Stage::Admitting || self->stage == Stage::Serving)
                    self->Refuse(Http::Status::service_unavailable, nullptr, wait);
            });
        };
    }

    void Admitted(const Http::Screening& screening) {
        stage = Stage::Reading;
        isHashing = screening.hashes;
        costsNothing = screening.costsNothing;
        servingBytes = screening.largeBytes;
        const uint64_t length = parser->content_length().value_or(0);
        if (screening.refusal != Http::Status::unknown)
            return Refuse(screening.refusal, screening.allowed);
        if (length > screening.bodyLimit)
            return Refuse(Http::Status::payload_too_large);
        parser->body_limit(screening.bodyLimit);
        StartMoving(length);
        Watch();
        const Http::Request& request = parser->get();
        const bool waitsToSend = request.version() >= 11 && !parser->is_done() &&
                                 boost::beast::iequals(request[http::field::expect], "100-continue");
        if (!waitsToSend)
            return ReadBody();
        asio::async_write(stream, asio::buffer(Continue.data(), Continue.size()),
                          [self = shared_from_this()](error_code error, size_t) {
                              if (error)
                                  return self->ReadFailed(error);
                              self->ReadBody();
                          });
    }

    /// Each piece that arrives is progress, and takes its room from the address's share only once it comes.
    void ReadBody() {
        if (parser->is_done())
            return OnBody();
        if (!MakeRoom())
            return Refuse(Http::Status::service_unavailable);
        http::async_read_some(stream, buffer, *parser, [self = shared_from_this()](error_code error, size_t) {
            // A read may have ended well just as the upload was stopped, because it gave way or its time ran
            // out: it is stopped all the same, or it would go on without room or without a deadline.
            if (error || self->isGivingWay || self->isTimedOut)
                return self->ReadFailed(error);
            const std::string& body = self->parser->get().body();
            // The body grows only into the room made for it, but should it grow beyond, that is counted too.
            if (Budgeted(body.capacity()) > self->bytes.Amount())
                self->bytes.Count(Budgeted(body.capacity()));
            if (body.size() > self->moved) {
                self->moved = body.size();
                self->lastProgress = Clock::now();
            }
            self->ReadBody();
        });
    }

    /// Makes room for what the next read may bring, twice what has arrived at most, so that a body is copied
    /// a few times as it grows rather than once for each piece.
    bool MakeRoom() {
        std::string& body = parser->get().body();
        const uint64_t stated = parser->content_length().value_or(0);
        if (body.capacity() >= stated || body.capacity() - body.size() >= ReadBufferBytes)
            return true;
        const uint64_t room = std::min<uint64_t>(
            stated, std::max<uint64_t>(body.size() + ReadBufferBytes, 2 * uint64_t{body.capacity()}));
        if (!TakeRoom(std::max(bytes.Amount(), Budgeted(room))))
            return false;
        std::string grown;
        grown.reserve(room);
        grown.append(body);
        body.swap(grown);
        bytes.Count(Budgeted(body.capacity()));
        if (!isListed && bytes.Amount() > 0) {
            isListed = true;
            server.uploads[peer].push_back(weak_from_this());
        }
        return true;
    }

    /// Holds `wanted` of the body memory. When all of it is held, an address that holds more than this one's
    /// would gives way, the one that holds the most first, for as long as one does: its newest upload that
    /// is still arriving is refused, so that a few addresses cannot keep the memory from all the others.
    bool TakeRoom(uint64_t wanted) {
        while (!bytes.Resize(wanted)) {
            const uint64_t after = server.holdings.Of(peer, Held::BodyBytes) - bytes.Amount() + wanted;
            // Beyond the address's own share, nobody gives way.
            if (after > server.holdings.PerAddress(Held::BodyBytes))
                return false;
            const std::shared_ptr<Connection> newest = NewestOfFullest(after);
            if (newest == nullptr)
                return false;
            newest->GiveWay();
        }
        return true;
    }

    /// The newest upload still arriving of the address that holds the most body memory, if that is more
    /// than `held`; it is not this connection's address.
    std::shared_ptr<Connection> NewestOfFullest(uint64_t held) const {
        std::shared_ptr<Connection> newest;
        uint64_t most = held;
        for (const auto& [address, listed] : server.uploads) {
            const uint64_t holds = server.holdings.Of(address, Held::BodyBytes);
            if (address == peer || holds <= most)
                continue;
            for (auto upload = listed.rbegin(); upload != listed.rend(); ++upload) {
                std::shared_ptr<Connection> reading = upload->lock();
                if (reading != nullptr && reading->bytes.Amount() > 0) {
                    newest = std::move(reading);
                    most = holds;
                    break;
                }
            }
        }
        return newest;
    }

    /// Gives back the memory of the body at once; the read that is under way ends, and the client is told
    /// to come back later.
    void GiveWay() {
        isGivingWay = true;
        Unlist();
        bytes.Count(0);
        error_code ignored;
        Socket().cancel(ignored);
    }

    /// The upload no longer arrives, or has gone.
    void Unlist() {
        if (!isListed)
            return;
        isListed = false;
        const auto listed = server.uploads.find(peer);
        std::erase_if(listed->second, [this](const std::weak_ptr<Connection>& upload) {
            return upload.expired() || upload.lock().get() == this;
        });
        if (listed->second.empty())
            server.uploads.erase(listed);
    }

    void OnBody() {
        stage = Stage::Serving;
        Unlist();
        lingerBytes = 0;
        ++armed;
        deadline.cancel();
        if (!TakeRoom(bytes.Amount() + servingBytes))
            return Refuse(Http::Status::service_unavailable);
        if (costsNothing)
            return Write(server.Serve(parser->get()), false);
        TurnQueue::Job job{.run =
                               [self = shared_from_this()] {
                                   // A client that has gone is not worth serving.
                                   if (!self->isGone)
                                       self->Serve();
                               },
                           .refuse = RefuseLater()};
        TurnQueue& queue = isHashing ? server.hashes : server.requests;
        job.share = isHashing ? Share(server.holdings, peer, Held::Hashes) : Waiting();
        const bool hasShare = !isHashing || job.share.Resize(1);
        const bool isQueued =
            hasShare && Shared::Post(queue, isHashing ? server.hashPool : server.pool, peer, std::move(job));
        if (!isQueued)
            return Refuse(Http::Status::service_unavailable, nullptr, queue.ExpectedWait(peer));
        WatchForLeaving();
    }

    /// On a worker.
    void Serve() {
        Http::Response reply = server.Serve(parser->get());
        asio::post(server.io, [self = shared_from_this(), reply = std::move(reply)]() mutable {
            self->Write(std::move(reply), false);
        });
    }

    /// A client that closes its connection while its request waits has given up on it. (One that only shuts
    /// down its sending side looks the same, but a game never does.) What it sends beyond its request is
    /// dropped, up to a bound.
    void WatchForLeaving() {
        Socket().async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
            if (error || self->stage != Stage::Serving)
                return;
            std::array<char, 4096> beyond{};
            const ssize_t read =
                recv(self->Socket().native_handle(), beyond.data(), beyond.size(), MSG_DONTWAIT);
            if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                self->isGone = true;
                return self->Close();
            }
            self->droppedBeyond += static_cast<size_t>(std::max<ssize_t>(read, 0));
            if (self->droppedBeyond < MaxBytesBeyondRequest)
                self->WatchForLeaving();
        });
    }

    void ReadFailed(const error_code& error) {
        if (isGivingWay)
            return Refuse(Http::Status::service_unavailable);
        if (isTimedOut)
            return Refuse(Http::Status::request_timeout);
        if (error == http::error::header_limit || error == http::error::buffer_overflow)
            return Refuse(Http::Status::request_header_fields_too_large);
        if (error == http::error::body_limit)
            return Refuse(Http::Status::payload_too_large);
        // A length stated twice over, or beside a chunked body, is no length.
        if (error == http::error::bad_content_length || error == http::error::bad_transfer_encoding)
            return Refuse(Http::Status::length_required);
        const bool isGoneNow =
            error == http::error::end_of_stream || error == http::error::partial_message ||
            error.category() != http::make_error_code(http::error::end_of_stream).category();
        if (isGoneNow)
            return Close();
        Refuse(Http::Status::bad_request);
    }

    /// Answers at once, without reading the rest. A refusal for want of memory expects a body that holds it
    /// to have moved on, or stalled and been cut off, within the stall's time.
    void Refuse(Http::Status status, const char* allowed = nullptr, Clock::duration wait = Stall) {
        Http::Response reply(status, 11);
        if (status == Http::Status::service_unavailable)
            reply.set(http::field::retry_after, SecondsToWait(wait));
        if (allowed != nullptr)
            reply.set(http::field::allow, allowed);
        const bool mayStillSend =
            status == Http::Status::payload_too_large || status == Http::Status::length_required ||
            status == Http::Status::service_unavailable || status == Http::Status::forbidden ||
            status == Http::Status::method_not_allowed;
        if (!mayStillSend)
            lingerBytes = 0;
        Write(std::move(reply), mayStillSend);
    }

    void Write(Http::Response reply, bool shouldLinger) {
        Unlist();
        if (!Socket().is_open())
            return;
        // The request and its body are done with.
        parser.reset();
        reply.keep_alive(false);
        // A reply to HEAD may tell the length of what it does not carry.
        if (!isHead || !reply.has_content_length())
            reply.prepare_payload();
        if (isHead)
            reply.body().clear();
        const uint64_t size = reply.body().size();
        // What is held now is the reply, which is in memory already, however it grew since it was admitted.
        bytes.Count(Budgeted(size));
        isLingering = shouldLinger;
        stage = Stage::Writing;
        StartMoving(size);
        response.emplace(std::move(reply));
        serializer.emplace(*response);
        Watch();
        WriteSome();
    }

    void WriteSome() {
        http::async_write_some(stream, *serializer,
                               [self = shared_from_this()](error_code error, size_t sent) {
                                   if (error)
                                       return self->Close();
                                   self->written += sent;
                                   self->NoteTaken();
                                   if (!self->serializer->is_done())
                                       return self->WriteSome();
                                   self->Written();
                               });
    }

    /// What the client has taken is what the system no longer queues for it: a write completes only once
    /// the queue has room, which for a slow reader of a large reply may take longer than it may stall.
    void NoteTaken() {
        int queued = 0;
        if (ioctl(Socket().native_handle(), TIOCOUTQ, &queued) != 0)
            return;
        const uint64_t taken = written - std::min<uint64_t>(written, static_cast<uint64_t>(queued));
        if (taken > moved) {
            moved = taken;
            lastProgress = Clock::now();
        }
    }

    void Written() {
        serializer.reset();
        response.reset();
        if (!isLingering || lingerBytes == 0)
            return Close();
        error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_send, ignored);
        stage = Stage::Lingering;
        lingerBytes -= std::min<uint64_t>(lingerBytes, buffer.size());
        buffer.clear();
        ++armed;
        deadline.cancel();
        // The read in which the time runs out ends with an error, and the connection closes.
        stream.expires_after(LingerTime);
        Drop();
    }

    void Drop() {
        const size_t size = std::min<uint64_t>(lingerBytes, ReadBufferBytes);
        stream.async_read_some(buffer.prepare(size),
                               [self = shared_from_this()](error_code error, size_t read) {
                                   self->lingerBytes -= std::min<uint64_t>(self->lingerBytes, read);
                                   if (error || self->lingerBytes == 0)
                                       return self->Close();
                                   self->Drop();
                               });
    }

    void Close() {
        Unlist();
        ++armed;
        deadline.cancel();
        error_code ignored;
        Socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.close();
    }

    /// Ends what the connection is waiting for at `when`, unless it has moved on by then.
    void Expire(Clock::time_point when) {
        deadline.expires_at(when);
        deadline.async_wait([self = shared_from_this(), at = ++armed](const error_code& error) {
            if (!error && at == self->armed)
                self->TimedOut();
        });
    }

    /// A body of `length` bytes starts to move, either way.
    void StartMoving(uint64_t length) {
        movingLength = length;
        moved = 0;
        lastProgress = Clock::now();
        StartWindow(lastProgress);
    }

    void StartWindow(Clock::time_point now) {
        windowEnd = now + HttpServer::PaceWindow;
        windowGoal = std::min(movingLength, moved + server.BytesOfWindow());
    }

    /// Ends a body that has stalled or fallen short of the least pace in a window, and otherwise looks again
    /// when it next could have; a reply's progress shows only when asked for, so that is asked for often.
    void Watch() {
        const Clock::time_point now = Clock::now();
        if (stage == Stage::Writing)
            NoteTaken();
        if (now >= windowEnd) {
            if (moved < windowGoal)
                return TimedOut();
            StartWindow(now);
        }
        const Clock::time_point stalled = lastProgress + Stall;
        if (now >= stalled)
            return TimedOut();
        const Clock::time_point next = std::min(stalled, windowEnd);
        deadline.expires_at(stage == Stage::Writing ? std::min(next, now + TakenCheck) : next);
        deadline.async_wait([self = shared_from_this(), at = ++armed](const error_code& error) {
            if (!error && at == self->armed)
                self->Watch();
        });
    }

    void TimedOut() {
        error_code ignored;
        if (stage == Stage::Reading) {
            // The read ends with an error, and its handler answers.
            isTimedOut = true;
            Socket().cancel(ignored);
        } else if (stage == Stage::Writing) {
            // Reset, so that the system too lets go of what the client would not take.
            Socket().set_option(tcp::socket::linger(true, 0), ignored);
            Close();
        } else {
            Close();
        }
    }

    boost::beast::tcp_stream stream;
    Address peer;
    Share connection;
    asio::steady_timer deadline;
    Shared& server;
    /// The body that arrives, then what serving it holds beside it, then the reply.
    Share bytes;
    boost::beast::flat_buffer buffer;
    std::optional<http::request_parser<Http::ArrivingBody>> parser;
    std::optional<Http::Response> response;
    std::optional<http::response_serializer<http::string_body>> serializer;
    Stage stage = Stage::Reading;
    /// The bytes of the body that is moving, either way, and those of them that have arrived or been taken.
    uint64_t movingLength = 0;
    uint64_t moved = 0;
    /// The body must have moved `windowGoal` bytes by `windowEnd`.
    Clock::time_point windowEnd;
    uint64_t windowGoal = 0;
    Clock::time_point lastProgress;
    /// Counts the deadlines set, so that one which has been replaced does nothing.
    uint64_t armed = 0;
    /// What serving the request holds beside its body, once the body is whole.
    uint64_t servingBytes = 0;
    uint64_t lingerBytes = 0;
    size_t droppedBeyond = 0;
    /// Bytes of the reply handed to the system.
    uint64_t written = 0;
    bool isHead = false;
    bool isHashing = false;
    bool costsNothing = false;
    bool isTimedOut = false;
    bool isLingering = false;
    /// Whether the upload holds a part of the body memory while it arrives, and so may have to give way.
    bool isListed = false;
    bool isGivingWay = false;
    /// Set on the network thread while the request waits for a worker, which reads it.
    std::atomic<bool> isGone = false;
};

} // namespace

Address HttpServer::ClientOf(const Address& address) {
    if (!address.is_v6())
        return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    asio::ip::address_v6::bytes_type network = v6.to_bytes();
    std::fill(network.begin() + network.size() / 2, network.end(), 0);
    return asio::ip::address_v6(network);
}

class HttpServer::Impl {
public:
    Impl(const std::string& host, int port, Http::Handler handler, double leastBytesPerSecond,
         size_t connectionsPerAddress)
        : shared(std::move(handler), leastBytesPerSecond, connectionsPerAddress) {
        Listen(host, port);
        network = std::thread([this] { Run(); });
    }

    ~Impl() {
        shared.io.stop();
        network.join();
        // Requests that are being served finish; those still waiting for a worker or a hash are dropped with
        // the queues.
        for (asio::thread_pool* threads : {&shared.admitPool, &shared.pool, &shared.hashPool})
            threads->stop();
        for (asio::thread_pool* threads : {&shared.admitPool, &shared.pool, &shared.hashPool})
            threads->join();
    }

    int Port() const { return acceptor.local_endpoint().port(); }

private:
    void Listen(const std::string& host, int port) {
        error_code error;
        tcp::resolver resolver(shared.io);
        const auto found = resolver.resolve(host, std::to_string(port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
        if (!error && !found.empty()) {
            const tcp::endpoint endpoint = found.begin()->endpoint();
            acceptor.open(endpoint.protocol(), error);
            // Lets a restart take its port back at once. On this system it does not let two servers share
            // one.
            if (!error)
                acceptor.set_option(tcp::acceptor::reuse_address(true), error);
            if (!error)
                acceptor.bind(endpoint, error);
            if (!error)
                acceptor.listen(asio::socket_base::max_listen_connections, error);
        }
        if (error || found.empty())
            throw std::runtime_error("cannot listen on " + host);
        Accept();
    }

    void Accept();
    /// Answers a connection beyond its address's share at once, and closes it.
    static void RefuseBeyondShare(tcp::socket& socket);
    /// Files that new connections leave to the requests, so that one that comes at the limit on open files
    /// can still open the database, its log and its index, and a file of codes.
    static constexpr rlim_t FilesKeptForRequests = 32;
    /// Of a low limit, one file in this many is kept, so that most are still left to connections.
    static constexpr rlim_t LimitFilesPerFileKept = 8;
    /// Files that connections do not hold are not given back by waiting. When there have been too few for
    /// this long, new connections are taken as they come.
    static constexpr Clock::duration ShortOfFilesPatience = 10s;
    /// Whether a new connection should wait for files to be given back.
    bool IsShortOfFiles();

    /// What goes wrong on this thread is told, and the others are served on.
    void Run() {
        for (;;) {
            try {
                shared.io.run();
                return;
            } catch (const std::exception& error) {
                fmt::print(stderr, "services: {}\n", error.what());
            }
        }
    }

    Shared shared;
    tcp::acceptor acceptor{shared.io};
    asio::steady_timer acceptRetry{shared.io};
    /// Since when the listener has found too few files, if it has.
    std::optional<Clock::time_point> shortOfFilesSince;
    std::thread network;
};

void HttpServer::Impl::Accept() {
    // The connections that are waiting stay in the system's queue meanwhile.
    const auto acceptLater = [this] {
        acceptRetry.expires_after(AcceptRetry);
        acceptRetry.async_wait([this](const error_code& stopped) {
            if (!stopped)
                Accept();
        });
    };
    if (IsShortOfFiles()) {
        acceptLater();
        return;
    }
    acceptor.async_accept(shared.io, [this, acceptLater](const error_code& error, tcp::socket socket) {
        if (error == asio::error::operation_aborted)
            return;
        if (!error) {
            error_code unknown;
            const Address peer = HttpServer::ClientOf(socket.remote_endpoint(unknown).address());
            Share connection(shared.holdings, peer, Held::Connections);
            if (!connection.Resize(1)) {
                RefuseBeyondShare(socket);
                Accept();
                return;
            }
            error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            try {
                std::make_shared<Connection>(std::move(socket), peer, std::move(connection), shared)->Start();
            } catch (const std::exception& failure) {
                // Out of memory: this connection is dropped, its share with it, and the listener goes on.
                fmt::print(stderr, "services: {}\n", failure.what());
            }
        } else if (IsOutOfResources(error)) {
            acceptLater();
            return;
        }
        Accept();
    });
}

void HttpServer::Impl::RefuseBeyondShare(tcp::socket& socket) {
    // What the client has sent already is read first, as far as it is there, so that closing the socket does
    // not reset the connection before the client has read its answer. Nothing here waits.
    error_code ignored;
    socket.non_blocking(true, ignored);
    std::array<char, 4096> sent{};
    for (size_t read = 0; read < MaxHeaderBytes;) {
        error_code error;
        const size_t got = socket.read_some(asio::buffer(sent), error);
        if (error || got == 0)
            break;
        read += got;
    }
    asio::write(socket, asio::buffer(TooManyConnections()), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

bool HttpServer::Impl::IsShortOfFiles() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    // A new file takes the lowest number that is free, so when that is among the last few below the limit,
    // every file below it is open.
    const int lowestFree = fcntl(acceptor.native_handle(), F_DUPFD_CLOEXEC, 0);
    if (lowestFree >= 0)
        close(lowestFree);
    const rlim_t kept = std::min(FilesKeptForRequests, limit.rlim_cur / LimitFilesPerFileKept);
    if (lowestFree >= 0 && static_cast<rlim_t>(lowestFree) + kept < limit.rlim_cur) {
        shortOfFilesSince.reset();
        return false;
    }
    const Clock::time_point now = Clock::now();
    if (!shortOfFilesSince)
        shortOfFilesSince = now;
    return now - *shortOfFilesSince < ShortOfFilesPatience;
}

HttpServer::HttpServer(const std::string& host, int port, Http::Handler handler, double leastBytesPerSecond,
                       size_t connectionsPerAddress)
    : impl(std::make_unique<Impl>(host, port, std::move(handler), leastBytesPerSecond,
                                  connectionsPerAddress)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return impl->Port();
}

} // namespace Services
