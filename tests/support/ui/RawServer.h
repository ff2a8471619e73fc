#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A socket of `type` that listens on a free loopback port, whose URL it gives.
inline int ListenOnLoopback(std::string& url, int type = SOCK_STREAM) {
    const int listener = socket(AF_INET, type, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, SOMAXCONN);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    return listener;
}

/// A server on a free loopback port that writes whatever a test gives it, as it stands, for replies that no
/// ordinary server would send. `reply` is given the path of each request and returns the bytes to send before
/// the connection closes; where it returns nothing, the server sends a status line and then header lines
/// without end, as fast as the client takes them, until the client hangs up.
class RawServer {
public:
    using Reply = std::function<std::optional<std::string>(const std::string& path)>;

    explicit RawServer(Reply reply) : reply(std::move(reply)) {
        listener = ListenOnLoopback(url);
        accepting = std::thread([this] { Accept(); });
    }

    ~RawServer() {
        isStopping = true;
        accepting.join();
        for (std::thread& connection : connections)
            connection.join();
        close(listener);
    }

    std::string url;
    /// Headers without end that the client has hung up on.
    std::atomic<int> endlessHeadersEnded = 0;

private:
    static constexpr int PollMilliseconds = 20;
    static constexpr size_t MostRequestBytes = 64 << 10;
    static constexpr size_t PaddingBytes = 1000;

    void Accept() {
        while (!isStopping) {
            pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
            if (poll(&waiting, 1, PollMilliseconds) <= 0)
                continue;
            if (const int connection = accept(listener, nullptr, nullptr); connection >= 0)
                connections.emplace_back([this, connection] { Serve(connection); });
        }
    }

    void Serve(int connection) {
        // A send that the client does not take in time is tried again, so that the server can stop.
        const timeval patience{.tv_sec = 0, .tv_usec = PollMilliseconds * 1000};
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const std::optional<std::string> answer = reply(PathOf(ReadRequestHead(connection)));
        if (answer) {
            SendAll(connection, *answer);
        } else {
            const std::string line = "X-Padding: " + std::string(PaddingBytes, 'x') + "\r\n";
            bool isTaken = SendAll(connection, "HTTP/1.1 200 OK\r\n");
            while (isTaken && !isStopping)
                isTaken = SendAll(connection, line);
            if (!isStopping)
                ++endlessHeadersEnded;
        }
        close(connection);
    }

    /// Up to the blank line; a test's requests carry small bodies, which are left unread.
    static std::string ReadRequestHead(int connection) {
        std::string head;
        char piece[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < MostRequestBytes) {
            const ssize_t got = recv(connection, piece, sizeof piece, 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (got <= 0)
                break;
            head.append(piece, static_cast<size_t>(got));
        }
        return head;
    }

    static std::string PathOf(const std::string& head) {
        const size_t start = std::min(head.find(' '), head.size() - 1) + 1;
        return head.substr(start, head.find_first_of("? ", start) - start);
    }

    /// Whether the client took it all.
    bool SendAll(int connection, std::string_view bytes) const {
        while (!bytes.empty() && !isStopping) {
            const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                continue;
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return bytes.empty();
    }

    const Reply reply;
    int listener = -1;
    std::atomic<bool> isStopping = false;
    std::thread accepting;
    std::vector<std::thread> connections;
};
