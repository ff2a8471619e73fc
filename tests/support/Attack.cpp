#include "support/Attack.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr auto TrickleInterval = 50ms;
constexpr auto PollInterval = 10ms;
/// What a flood sends at once.
constexpr size_t FloodPiece = 4096;
/// A reply that is not read soon fills so small a window, and waits in the server.
constexpr int UnreadWindow = 4096;

sockaddr_in Loopback(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

std::string AttackerAddress(int index) {
    return fmt::format("127.0.{}.{}", 2 + index / 256, index % 256);
}

int OpenSocket() {
    const int handle = ::socket(AF_INET, SOCK_STREAM, 0);
    if (handle < 0)
        throw std::runtime_error("no socket");
    return handle;
}

int OpenSocketFrom(const std::string& from) {
    const int handle = OpenSocket();
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    if (inet_pton(AF_INET, from.c_str(), &address.sin_addr) != 1 ||
        bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(handle);
        throw std::runtime_error("cannot bind to " + from);
    }
    return handle;
}

bool ConnectSocket(int socket, int port) {
    const sockaddr_in address = Loopback(port);
    return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

namespace {

int Connect(int port, const std::string& from, int receiveBuffer = 0) {
    const int handle = OpenSocketFrom(from);
    if (receiveBuffer > 0)
        setsockopt(handle, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (!ConnectSocket(handle, port)) {
        close(handle);
        throw std::runtime_error("cannot connect");
    }
    return handle;
}

std::string FloodLines() {
    std::string lines;
    while (lines.size() < FloodPiece)
        lines += "X-Flood: " + std::string(54, 'f') + "\r\n";
    return lines;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's own count, which this compiler ships no header for.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

Attack::Attack(Kind kind, int port, int count, bool renew, std::string given, Manner manner)
    : kind(kind), port(port), request(std::move(given)), manner(std::move(manner)), isRenewing(renew) {
    if (kind == Kind::HeaderFlood)
        request = "POST /login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    else if (kind == Kind::Trickle)
        request =
            "GET /getSysTime.do HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(4000, 'x') + "\r\n\r\n";
    peers.resize(static_cast<size_t>(count));
    for (Peer& peer : peers)
        Renew(peer);
    driver = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Attack::~Attack() {
    driver.request_stop();
    driver.join();
    for (const Peer& peer : peers)
        if (!peer.isCutOff)
            close(peer.socket);
}

void Attack::StopRenewing() {
    const std::lock_guard lock(mutex);
    isRenewing = false;
}

int Attack::CutOffs() const {
    const std::lock_guard lock(mutex);
    return cutOffs;
}

void Attack::Renew(Peer& peer) {
    peer = {.socket = Connect(port, manner.from, kind == Kind::UnreadReply ? UnreadWindow : 0),
            .opened = Clock::now()};
    if (kind == Kind::UnreadReply || kind == Kind::Waiting || kind == Kind::SlowDownload)
        Send(peer, request);
}

int Attack::Open() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count(peers, false, &Peer::isCutOff));
}

bool Attack::WaitUntilAllCutOff(Clock::duration limit) const {
    const Clock::time_point giveUp = Clock::now() + limit;
    while (Open() > 0 && Clock::now() < giveUp)
        std::this_thread::sleep_for(PollInterval);
    return Open() == 0;
}

Attack::Clock::duration Attack::LongestToCutOff() const {
    const std::lock_guard lock(mutex);
    return longest;
}

void Attack::CutOff(Peer& peer) {
    peer.isCutOff = true;
    longest = std::max(longest, Clock::now() - peer.opened);
    ++cutOffs;
    close(peer.socket);
    try {
        if (isRenewing)
            Renew(peer);
    } catch (const std::exception&) {
        // The server's queue is full: the attack is one connection weaker.
    }
}

bool Attack::Send(Peer& peer, std::string_view bytes) {
    if (bytes.empty())
        return true;
    const ssize_t sent = send(peer.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
        peer.sent += static_cast<size_t>(sent);
        return true;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return true;
    CutOff(peer);
    return false;
}

void Attack::Run(const std::stop_token& stop) {
    const std::string lines = FloodLines();
    Clock::time_point nextTrickle = Clock::now();
    std::vector<pollfd> watched;
    std::vector<Peer*> watchedPeers;
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        watched.clear();
        watchedPeers.clear();
        for (Peer& peer : peers) {
            if (peer.isCutOff)
                continue;
            // A slow download reads at its own pace, whatever arrives.
            short events = peer.isAnswered ? 0 : POLLIN;
            if (kind == Kind::HeaderFlood)
                events |= POLLOUT;
            watched.push_back({.fd = peer.socket, .events = events, .revents = 0});
            watchedPeers.push_back(&peer);
        }
        if (watched.empty())
            return;
        // Only this thread changes the peers, so others may look at them meanwhile.
        lock.unlock();
        const int polled = poll(watched.data(), watched.size(), static_cast<int>(PollInterval.count()));
        if (polled < 0 && errno != EINTR)
            return;
        lock.lock();
        const bool isTrickleDue = kind == Kind::Trickle && Clock::now() >= nextTrickle;
        if (isTrickleDue)
            nextTrickle += TrickleInterval;
        for (size_t index = 0; index < watched.size(); ++index) {
            Peer& peer = *watchedPeers[index];
            const short ready = watched[index].revents;
            if (ready & (POLLERR | POLLHUP)) {
                CutOff(peer);
            } else if (kind == Kind::SlowDownload && peer.isAnswered) {
                ReadSome(peer);
            } else if (ready & POLLIN) {
                // A reply to a download may be the 200 that it waits in; anything else is an answer.
                char status[13] = "";
                const ssize_t peeked = recv(peer.socket, status, 12, MSG_PEEK | MSG_DONTWAIT);
                const bool isDownload = kind == Kind::UnreadReply || kind == Kind::SlowDownload;
                if (isDownload && peeked == 12 && std::string_view(status, 12) == "HTTP/1.1 200")
                    peer.isAnswered = true;
                else
                    CutOff(peer);
            } else if (kind == Kind::SlowUpload) {
                const size_t due = std::min(request.size() + manner.bodyBytes, request.size() + Due(peer));
                if (peer.sent < request.size())
                    Send(peer, std::string_view(request).substr(peer.sent));
                else if (peer.sent < due)
                    Send(peer, std::string(due - peer.sent, 's'));
            } else if (kind == Kind::HeaderFlood && (ready & POLLOUT)) {
                // The lines follow the request line for ever.
                const std::string_view rest =
                    peer.sent < request.size()
                        ? std::string_view(request).substr(peer.sent)
                        : std::string_view(lines).substr((peer.sent - request.size()) % lines.size());
                Send(peer, rest);
            } else if (isTrickleDue && peer.sent < request.size()) {
                Send(peer, std::string_view(request).substr(peer.sent, 1));
            }
        }
    }
}

size_t Attack::Due(const Peer& peer) const {
    const double seconds = std::chrono::duration<double>(Clock::now() - peer.opened).count();
    return static_cast<size_t>(seconds * manner.bytesPerSecond);
}

void Attack::ReadSome(Peer& peer) {
    std::vector<char> piece(Due(peer) - std::min(Due(peer), peer.received));
    if (piece.empty())
        return;
    const ssize_t received = recv(peer.socket, piece.data(), piece.size(), MSG_DONTWAIT);
    if (received > 0)
        peer.received += static_cast<size_t>(received);
    else if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        CutOff(peer);
}

Exchange Ask(int port, const std::string& request, std::chrono::milliseconds limit) {
    return Ask(OpenSocket(), port, request, limit);
}

Exchange Ask(int handle, int port, const std::string& request, std::chrono::milliseconds limit) {
    const auto sentAt = std::chrono::steady_clock::now();
    Exchange exchange;
    const timeval wait{.tv_sec = static_cast<time_t>(limit.count() / 1000),
                       .tv_usec = static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    bool isWhole = ConnectSocket(handle, port);
    isWhole = isWhole && send(handle, request.data(), request.size(), MSG_NOSIGNAL) ==
                             static_cast<ssize_t>(request.size());
    std::string reply;
    char piece[4096];
    for (ssize_t received = 1; isWhole && received > 0;) {
        received = recv(handle, piece, sizeof piece, 0);
        if (received > 0)
            reply.append(piece, static_cast<size_t>(received));
        isWhole = received >= 0;
    }
    close(handle);
    exchange.took = std::chrono::steady_clock::now() - sentAt;
    const size_t bodyStart = reply.find("\r\n\r\n");
    if (!isWhole || !reply.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos)
        return exchange;
    exchange.status = std::stoi(reply.substr(9, 3));
    exchange.head = reply.substr(0, bodyStart);
    exchange.body = reply.substr(bodyStart + 4);
    return exchange;
}

std::string GetRequest(const std::string& path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

std::string PostRequest(const std::string& path, const std::string& body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       path, body.size(), body);
}

int64_t MemoryBytes() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer keeps shadow memory beside the program's, and the address sanitizer also keeps freed
    // memory aside, up to hundreds of megabytes, before it reuses it.
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#endif
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stoll(line.substr(6)) * 1024;
    return 0;
}

bool SendAtPace(int socket, const std::string& header, size_t bodyBytes, double bytesPerSecond,
                size_t pacedBytes) {
    const timeval wait{.tv_sec = 20, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (send(socket, header.data(), header.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(header.size()))
        return false;
    const auto start = std::chrono::steady_clock::now();
    for (size_t sent = 0; sent < bodyBytes;) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const size_t due = sent < pacedBytes
                               ? std::min(pacedBytes, static_cast<size_t>(seconds * bytesPerSecond))
                               : bodyBytes;
        if (due == sent) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        const std::string piece(due - sent, 's');
        if (send(socket, piece.data(), piece.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(piece.size()))
            return false;
        sent = due;
    }
    return true;
}

std::string ReadAtPace(int socket, double bytesPerSecond, size_t pacedBytes) {
    std::string reply;
    std::vector<char> piece(64 << 10);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const double due =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * bytesPerSecond;
        const size_t room = reply.size() >= pacedBytes
                                ? piece.size()
                                : static_cast<size_t>(std::min<double>(
                                      static_cast<double>(piece.size()),
                                      std::max(0.0, due - static_cast<double>(reply.size()))));
        const ssize_t received = room == 0 ? 0 : recv(socket, piece.data(), room, MSG_DONTWAIT);
        if (received > 0)
            reply.append(piece.data(), static_cast<size_t>(received));
        else if (room > 0 && (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)))
            break;
        else
            std::this_thread::sleep_for(10ms);
    }
    close(socket);
    return reply;
}
