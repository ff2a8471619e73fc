#include "services/HttpServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <limits>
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
/// A reply is cut off once the client has taken nothing of it for this long, and in any case once it has had
/// this and its length at the least pace.
constexpr Clock::duration WriteStall = 5s;
/// Large bodies, of requests or replies, that all connections together may hold at once. A connection that
/// would go beyond it is told to come back later.
constexpr uint64_t LargeBytesBudget = 32 << 20;
/// After a refusal, what the client still sends of its body is read and dropped for at most this long and
/// this much, so that it sees the refusal rather than a reset connection.
constexpr Clock::duration LingerTime = 2s;
constexpr uint64_t MaxLingerBytes = 16 << 20;
/// When the process has no file left for a new connection, the connection waits in the system's queue and
/// the listener tries again after this long.
constexpr Clock::duration AcceptRetry = 50ms;

std::string SecondsToWait() {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(WriteStall).count());
}

/// Bytes shared by every connection. Taken on the network thread; given back on whichever thread lets go of
/// a connection last.
class Budget {
public:
    bool Take(uint64_t bytes) {
        uint64_t left = free.load();
        while (left >= bytes)
            if (free.compare_exchange_weak(left, left - bytes))
                return true;
        return false;
    }

    void Give(uint64_t bytes) { free += bytes; }

private:
    std::atomic<uint64_t> free = LargeBytesBudget;
};

bool IsOutOfResources(const error_code& error) {
    const int value = error.value();
    return error.category() == boost::system::system_category() &&
           (value == EMFILE || value == ENFILE || value == ENOBUFS || value == ENOMEM);
}

/// What the connections share with the server.
struct Shared {
    Shared(Http::Handler handler, double leastBytesPerSecond)
        : handler(std::move(handler)), leastBytesPerSecond(leastBytesPerSecond) {}

    /// How long `bytes` of a body take at the least pace.
    Clock::duration TimeAtLeastPace(uint64_t bytes) const {
        return std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(bytes) / leastBytesPerSecond));
    }

    Http::Response Serve(const Http::Request& request) {
        try {
            return handler.serve(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "services: {} failed: {}\n", std::string(request.target()), error.what());
            return {Http::Status::internal_server_error, request.version()};
        }
    }

    Http::Handler handler;
    double leastBytesPerSecond;
    Budget budget;
    asio::io_context io{1};
    asio::thread_pool pool{HttpServer::WorkerCount};
};

/// One request and its reply. Everything but serving the request happens on the network thread.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket accepted, Shared& server)
        : socket(std::move(accepted)), deadline(server.io), server(server), buffer(ReadBufferBytes) {}

    ~Connection() { server.budget.Give(held); }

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
    enum class Stage { Reading, Serving, Writing, Lingering };

    void OnHeader(const error_code& error) {
        if (error)
            return ReadFailed(error);
        const Http::Request& request = parser->get();
        isHead = request.method() == http::verb::head;
        const Http::Screening screening = server.handler.screen(request);
        const uint64_t length = parser->content_length().value_or(0);
        // Without a stated length, only a chunked body follows the header.
        lingerBytes = std::min(parser->chunked() ? MaxHeaderBytes : length, MaxLingerBytes);
        if (screening.refusal != Http::Status::unknown)
            return Refuse(screening.refusal);
        if (length > screening.bodyLimit)
            return Refuse(Http::Status::payload_too_large);
        if (!server.budget.Take(screening.largeBytes))
            return Refuse(Http::Status::service_unavailable);
        held = screening.largeBytes;
        parser->body_limit(screening.bodyLimit);
        Expire(Clock::now() + HeaderTime + server.TimeAtLeastPace(length));
        http::async_read(socket, buffer, *parser,
                         [self = shared_from_this()](error_code error, size_t) { self->OnBody(error); });
    }

    void OnBody(const error_code& error) {
        if (error)
            return ReadFailed(error);
        stage = Stage::Serving;
        ++armed;
        deadline.cancel();
        asio::post(server.pool, [self = shared_from_this()] {
            Http::Response reply = self->server.Serve(self->parser->get());
            asio::post(self->server.io,
                       [self, reply = std::move(reply)]() mutable { self->Write(std::move(reply), false); });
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
        const bool isGone = error == http::error::end_of_stream || error == http::error::partial_message ||
                            error.category() != http::make_error_code(http::error::end_of_stream).category();
        if (isGone)
            return Close();
        Refuse(Http::Status::bad_request);
    }

    /// Answers at once, without reading the rest.
    void Refuse(Http::Status status) {
        Http::Response reply(status, 11);
        if (status == Http::Status::service_unavailable)
            reply.set(http::field::retry_after, SecondsToWait());
        const bool mayStillSend = status == Http::Status::payload_too_large ||
                                  status == Http::Status::length_required ||
                                  status == Http::Status::service_unavailable;
        if (!mayStillSend)
            lingerBytes = 0;
        Write(std::move(reply), mayStillSend);
    }

    void Write(Http::Response reply, bool shouldLinger) {
        // The request and its body are done with.
        parser.reset();
        reply.keep_alive(false);
        reply.prepare_payload();
        if (isHead)
            reply.body().clear();
        if (held > reply.body().size()) {
            server.budget.Give(held - reply.body().size());
            held = reply.body().size();
        }
        isLingering = shouldLinger;
        writeEnd = Clock::now() + WriteStall + server.TimeAtLeastPace(reply.body().size());
        response.emplace(std::move(reply));
        serializer.emplace(*response);
        stage = Stage::Writing;
        WriteSome();
    }

    /// Each piece that the client takes gives it WriteStall again for the next, but never beyond writeEnd.
    void WriteSome() {
        Expire(std::min(Clock::now() + WriteStall, writeEnd));
        http::async_write_some(socket, *serializer, [self = shared_from_this()](error_code error, size_t) {
            if (error)
                return self->Close();
            if (!self->serializer->is_done())
                return self->WriteSome();
            self->Written();
        });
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
            if (error || at != self->armed)
                return;
            error_code ignored;
            if (self->stage == Stage::Reading) {
                // The read ends with an error, and its handler answers.
                self->isTimedOut = true;
                self->socket.cancel(ignored);
            } else if (self->stage == Stage::Writing) {
                // Reset, so that the system too lets go of what the client would not take.
                self->socket.set_option(tcp::socket::linger(true, 0), ignored);
                self->Close();
            } else {
                self->Close();
            }
        });
    }

    tcp::socket socket;
    asio::steady_timer deadline;
    Shared& server;
    boost::beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<Http::Response> response;
    std::optional<http::response_serializer<http::string_body>> serializer;
    Stage stage = Stage::Reading;
    /// When the reply must have been taken whole, however steadily the client reads.
    Clock::time_point writeEnd;
    /// Counts the deadlines set, so that one which has been replaced does nothing.
    uint64_t armed = 0;
    uint64_t held = 0;
    uint64_t lingerBytes = 0;
    bool isHead = false;
    bool isTimedOut = false;
    bool isLingering = false;
};

} // namespace

class HttpServer::Impl {
public:
    Impl(const std::string& host, int port, Http::Handler handler, double leastBytesPerSecond)
        : shared(std::move(handler), leastBytesPerSecond) {
        Listen(host, port);
        network = std::thread([this] { Run(); });
    }

    ~Impl() {
        shared.io.stop();
        network.join();
        // Requests that are being served finish; those still waiting for a worker are dropped.
        shared.pool.stop();
        shared.pool.join();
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
            error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            try {
                std::make_shared<Connection>(std::move(socket), shared)->Start();
            } catch (const std::exception& failure) {
                // Out of memory: this connection is dropped, and the listener goes on.
                fmt::print(stderr, "services: {}\n", failure.what());
            }
        } else if (IsOutOfResources(error)) {
            acceptLater();
            return;
        }
        Accept();
    });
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

HttpServer::HttpServer(const std::string& host, int port, Http::Handler handler, double leastBytesPerSecond)
    : impl(std::make_unique<Impl>(host, port, std::move(handler), leastBytesPerSecond)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return impl->Port();
}

} // namespace Services
