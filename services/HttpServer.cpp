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
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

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
/// A body, either way, is cut off once nothing of it has moved for this long, and in any case once it has had
/// this and its length at the least pace.
constexpr Clock::duration Stall = 5s;
/// How often the server looks at what a client has taken of a reply while the system still queues some of it.
constexpr Clock::duration TakenCheck = 500ms;
/// Large bodies, of requests or replies, that all connections together may hold at once, and what those of
/// one client address may hold: the largest save, counted twice while the store reads or writes it. So one
/// address cannot keep the others waiting, and four move the largest saves at once. A connection that would
/// go beyond either is told to come back later.
constexpr uint64_t LargeBytesBudget = 64 << 20;
constexpr uint64_t LargeBytesPerAddress = 16 << 20;
/// Password hashes run on threads of their own, each taking its 32 MB, so that nothing else waits behind
/// them. An address may have this many hashes running or waiting, and they take turns with other addresses',
/// so that a flood from one delays another's by a hash or two; beyond them, or beyond the queue's bound,
/// the client is told to come back later.
constexpr int HashWorkerCount = 2;
constexpr size_t HashesPerAddress = 4;
constexpr size_t MaxWaitingHashes = 64;
/// After a refusal, what the client still sends of its body is read and dropped for at most this long and
/// this much, so that it sees the refusal rather than a reset connection.
constexpr Clock::duration LingerTime = 2s;
constexpr uint64_t MaxLingerBytes = 16 << 20;
/// When the process has no file left for a new connection, the connection waits in the system's queue and
/// the listener tries again after this long.
constexpr Clock::duration AcceptRetry = 50ms;
/// Sent before the body of a request that waits to hear that it may send it.
constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";

std::string SecondsToWait() {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(Stall).count());
}

/// What a connection beyond its address's share hears, before it is closed.
const std::string& TooManyConnections() {
    static const std::string reply = "HTTP/1.1 503 Service Unavailable\r\nRetry-After: " + SecondsToWait() +
                                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return reply;
}

using Address = asio::ip::address;

/// Bytes shared by every connection, and by those of each client address. Taken on the network thread; given
/// back on whichever thread lets go of a connection last.
class Budget {
public:
    bool Take(const Address& from, uint64_t bytes) {
        if (bytes == 0)
            return true;
        const std::lock_guard lock(mutex);
        uint64_t& own = held[from];
        if (bytes > free || own + bytes > LargeBytesPerAddress) {
            if (own == 0)
                held.erase(from);
            return false;
        }
        free -= bytes;
        own += bytes;
        return true;
    }

    /// Counts bytes that are held already, within the limits or not.
    void Hold(const Address& from, uint64_t bytes) {
        const std::lock_guard lock(mutex);
        free -= std::min(free, bytes);
        held[from] += bytes;
    }

    void Give(const Address& from, uint64_t bytes) {
        if (bytes == 0)
            return;
        const std::lock_guard lock(mutex);
        free = std::min(LargeBytesBudget, free + bytes);
        const auto own = held.find(from);
        if (own != held.end() && (own->second -= std::min(own->second, bytes)) == 0)
            held.erase(own);
    }

private:
    std::mutex mutex;
    uint64_t free = LargeBytesBudget;
    std::map<Address, uint64_t> held;
};

/// The connections open from each client address. Taken on the network thread; given back on whichever thread
/// lets go of a connection last.
class ConnectionTally {
public:
    explicit ConnectionTally(size_t most) : most(most) {}

    bool Take(const Address& from) {
        const std::lock_guard lock(mutex);
        size_t& open = counts[from];
        if (open >= most) {
            if (open == 0)
                counts.erase(from);
            return false;
        }
        ++open;
        return true;
    }

    void Give(const Address& from) {
        const std::lock_guard lock(mutex);
        const auto open = counts.find(from);
        if (open != counts.end() && --open->second == 0)
            counts.erase(open);
    }

private:
    const size_t most;
    std::mutex mutex;
    std::map<Address, size_t> counts;
};

/// Password hashes that wait for a thread, one queue for each client address, which take turns.
class HashQueue {
public:
    using Job = std::function<void()>;

    /// False when the address has its share already, or the queue is full.
    bool Push(const Address& from, Job job) {
        const std::lock_guard lock(mutex);
        Queue& queue = queues[from];
        if (waiting >= MaxWaitingHashes || queue.jobs.size() + queue.running >= HashesPerAddress) {
            if (queue.jobs.empty() && queue.running == 0)
                queues.erase(from);
            return false;
        }
        if (queue.jobs.empty())
            turns.push_back(from);
        queue.jobs.push_back(std::move(job));
        ++waiting;
        return true;
    }

    /// Runs the job whose address's turn it is, if any waits.
    void RunNext() {
        Address from;
        Job job;
        {
            const std::lock_guard lock(mutex);
            if (turns.empty())
                return;
            from = turns.front();
            turns.pop_front();
            Queue& queue = queues[from];
            job = std::move(queue.jobs.front());
            queue.jobs.pop_front();
            ++queue.running;
            --waiting;
            if (!queue.jobs.empty())
                turns.push_back(from);
        }
        job();
        const std::lock_guard lock(mutex);
        Queue& queue = queues[from];
        if (--queue.running == 0 && queue.jobs.empty())
            queues.erase(from);
    }

private:
    struct Queue {
        std::deque<Job> jobs;
        size_t running = 0;
    };

    std::mutex mutex;
    std::map<Address, Queue> queues;
    /// The addresses that have jobs waiting, the next to run first.
    std::deque<Address> turns;
    size_t waiting = 0;
};

bool IsOutOfResources(const error_code& error) {
    const int value = error.value();
    return error.category() == boost::system::system_category() &&
           (value == EMFILE || value == ENFILE || value == ENOBUFS || value == ENOMEM);
}

/// What the connections share with the server.
struct Shared {
    Shared(Http::Handler handler, double leastBytesPerSecond, size_t connectionsPerAddress)
        : handler(std::move(handler)), leastBytesPerSecond(leastBytesPerSecond),
          connections(connectionsPerAddress) {}

    /// How long `bytes` of a body take at the least pace.
    Clock::duration TimeAtLeastPace(uint64_t bytes) const {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(bytes) / leastBytesPerSecond));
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

    /// Runs `job` on a hashing thread in its address's turn, unless the address or the queue is full.
    bool PostHash(const Address& from, HashQueue::Job job) {
        if (!hashes.Push(from, std::move(job)))
            return false;
        asio::post(hashPool, [this] { hashes.RunNext(); });
        return true;
    }

    Http::Handler handler;
    double leastBytesPerSecond;
    Budget budget;
    ConnectionTally connections;
    asio::io_context io{1};
    /// Its jobs hold connections, which must go before the context that they belong to.
    HashQueue hashes;
    asio::thread_pool pool{HttpServer::WorkerCount};
    asio::thread_pool hashPool{HashWorkerCount};
};

/// One request and its reply. Everything but admitting and serving the request happens on the network thread.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    /// Counted among the connections of `from` already.
    Connection(tcp::socket accepted, const Address& from, Shared& server)
        : socket(std::move(accepted)), peer(from), deadline(server.io), server(server),
          buffer(ReadBufferBytes) {}

    ~Connection() {
        server.budget.Give(peer, held);
        server.connections.Give(peer);
    }

    void Start() {
        parser.emplace();
        parser->header_limit(MaxHeaderBytes);
        // The routes' limit, which depends on the request, is checked once the header is in. (This version
        // of the parser takes no limit as a limit of nothing.)
        parser->body_limit(std::numeric_limits<uint64_t>::max());
        Expire(Clock::now() + HeaderTime);
        http::async_read_header(
            socket, buffer, *parser,
            [self = shared_from_this()](error_code error, size_t) { self->OnHeader(error); });
    }

private:
    enum class Stage { Reading, Admitting, Serving, Writing, Lingering };

    void OnHeader(const error_code& error) {
        if (error)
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
        asio::post(server.pool, [self = shared_from_this()] {
            const Http::Screening admitted = self->server.Admit(self->parser->get());
            asio::post(self->server.io, [self, admitted] { self->Admitted(admitted); });
        });
    }

    void Admitted(const Http::Screening& screening) {
        stage = Stage::Reading;
        isHashing = screening.hashes;
        const uint64_t length = parser->content_length().value_or(0);
        if (screening.refusal != Http::Status::unknown)
            return Refuse(screening.refusal, screening.allowed);
        if (length > screening.bodyLimit)
            return Refuse(Http::Status::payload_too_large);
        if (!server.budget.Take(peer, screening.largeBytes))
            return Refuse(Http::Status::service_unavailable);
        held = screening.largeBytes;
        parser->body_limit(screening.bodyLimit);
        lastProgress = Clock::now();
        stageEnd = lastProgress + HeaderTime + server.TimeAtLeastPace(length);
        Watch();
        const Http::Request& request = parser->get();
        const bool waitsToSend = request.version() >= 11 && !parser->is_done() &&
                                 boost::beast::iequals(request[http::field::expect], "100-continue");
        if (!waitsToSend)
            return ReadBody();
        asio::async_write(socket, asio::buffer(Continue.data(), Continue.size()),
                          [self = shared_from_this()](error_code error, size_t) {
                              if (error)
                                  return self->ReadFailed(error);
                              self->ReadBody();
                          });
    }

    /// Each piece that arrives is progress.
    void ReadBody() {
        if (parser->is_done())
            return OnBody();
        http::async_read_some(socket, buffer, *parser,
                              [self = shared_from_this()](error_code error, size_t read) {
                                  if (error)
                                      return self->ReadFailed(error);
                                  if (read > 0)
                                      self->lastProgress = Clock::now();
                                  self->ReadBody();
                              });
    }

    void OnBody() {
        stage = Stage::Serving;
        lingerBytes = 0;
        ++armed;
        deadline.cancel();
        if (!isHashing) {
            asio::post(server.pool, [self = shared_from_this()] { self->Serve(); });
            return;
        }
        if (!server.PostHash(peer, [self = shared_from_this()] {
                // A client that has gone is not worth a hash.
                if (!self->isGone)
                    self->Serve();
            }))
            return Refuse(Http::Status::service_unavailable);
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
    /// down its sending side looks the same, but a game never does.)
    void WatchForLeaving() {
        socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
            if (error || self->stage != Stage::Serving)
                return;
            char next = 0;
            const ssize_t peeked = recv(self->socket.native_handle(), &next, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                self->isGone = true;
                self->Close();
            }
        });
    }

    void ReadFailed(const error_code& error) {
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

    /// Answers at once, without reading the rest.
    void Refuse(Http::Status status, const char* allowed = nullptr) {
        Http::Response reply(status, 11);
        if (status == Http::Status::service_unavailable)
            reply.set(http::field::retry_after, SecondsToWait());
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
        if (!socket.is_open())
            return;
        // The request and its body are done with.
        parser.reset();
        reply.keep_alive(false);
        reply.prepare_payload();
        if (isHead)
            reply.body().clear();
        const uint64_t size = reply.body().size();
        if (held > size) {
            server.budget.Give(peer, held - size);
            held = size;
        } else if (held > 0 && size > held) {
            // The stored save has grown since it was admitted, and is in memory already.
            server.budget.Hold(peer, size - held);
            held = size;
        }
        isLingering = shouldLinger;
        stage = Stage::Writing;
        lastProgress = Clock::now();
        stageEnd = lastProgress + Stall + server.TimeAtLeastPace(size);
        response.emplace(std::move(reply));
        serializer.emplace(*response);
        Watch();
        WriteSome();
    }

    void WriteSome() {
        http::async_write_some(socket, *serializer,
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
        if (ioctl(socket.native_handle(), TIOCOUTQ, &queued) != 0)
            return;
        const uint64_t taken = written - std::min<uint64_t>(written, static_cast<uint64_t>(queued));
        if (taken > lastTaken) {
            lastTaken = taken;
            lastProgress = Clock::now();
        }
    }

    void Written() {
        serializer.reset();
        response.reset();
        if (!isLingering || lingerBytes == 0)
            return Close();
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_send, ignored);
        stage = Stage::Lingering;
        lingerBytes -= std::min<uint64_t>(lingerBytes, buffer.size());
        buffer.clear();
        Expire(Clock::now() + LingerTime);
        Drop();
    }

    void Drop() {
        const size_t size = std::min<uint64_t>(lingerBytes, ReadBufferBytes);
        socket.async_read_some(buffer.prepare(size),
                               [self = shared_from_this()](error_code error, size_t read) {
                                   self->lingerBytes -= std::min<uint64_t>(self->lingerBytes, read);
                                   if (error || self->lingerBytes == 0)
                                       return self->Close();
                                   self->Drop();
                               });
    }

    void Close() {
        ++armed;
        deadline.cancel();
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    /// Ends what the connection is waiting for at `when`, unless it has moved on by then.
    void Expire(Clock::time_point when) {
        deadline.expires_at(when);
        deadline.async_wait([self = shared_from_this(), at = ++armed](const error_code& error) {
            if (!error && at == self->armed)
                self->TimedOut();
        });
    }

    /// Ends a body that has stalled or outlasted its time, and otherwise looks again when it next could
    /// have; a reply's progress shows only when asked for, so that is asked for often.
    void Watch() {
        const Clock::time_point now = Clock::now();
        if (stage == Stage::Writing)
            NoteTaken();
        const Clock::time_point end = std::min(lastProgress + Stall, stageEnd);
        if (now >= end)
            return TimedOut();
        deadline.expires_at(stage == Stage::Writing ? std::min(end, now + TakenCheck) : end);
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
            socket.cancel(ignored);
        } else if (stage == Stage::Writing) {
            // Reset, so that the system too lets go of what the client would not take.
            socket.set_option(tcp::socket::linger(true, 0), ignored);
            Close();
        } else {
            Close();
        }
    }

    tcp::socket socket;
    Address peer;
    asio::steady_timer deadline;
    Shared& server;
    boost::beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<Http::Response> response;
    std::optional<http::response_serializer<http::string_body>> serializer;
    Stage stage = Stage::Reading;
    /// When the body that is on its way must have arrived or been taken whole, however steadily it moves.
    Clock::time_point stageEnd;
    Clock::time_point lastProgress;
    /// Counts the deadlines set, so that one which has been replaced does nothing.
    uint64_t armed = 0;
    uint64_t held = 0;
    uint64_t lingerBytes = 0;
    /// Bytes of the reply handed to the system, and those of them that the client has taken.
    uint64_t written = 0;
    uint64_t lastTaken = 0;
    bool isHead = false;
    bool isHashing = false;
    bool isTimedOut = false;
    bool isLingering = false;
    /// Set on the network thread while the request waits for a hashing thread, which reads it.
    std::atomic<bool> isGone = false;
};

} // namespace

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
        // Requests that are being served finish; those still waiting for a worker or a hash are dropped.
        shared.pool.stop();
        shared.hashPool.stop();
        shared.pool.join();
        shared.hashPool.join();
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
            const Address peer = socket.remote_endpoint(unknown).address();
            if (!shared.connections.Take(peer)) {
                RefuseBeyondShare(socket);
                Accept();
                return;
            }
            error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            try {
                std::make_shared<Connection>(std::move(socket), peer, shared)->Start();
            } catch (const std::exception& failure) {
                // Out of memory: this connection is dropped, and the listener goes on.
                shared.connections.Give(peer);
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
