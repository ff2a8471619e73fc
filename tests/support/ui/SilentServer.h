#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

/// A server on a free loopback port that takes every connection and never answers, and counts those that
/// their clients still hold open. It runs on no thread of its own: each count takes what has come since.
class SilentServer {
public:
    SilentServer() {
        listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, SOMAXCONN);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    ~SilentServer() {
        for (const int connection : connections)
            close(connection);
        close(listener);
    }

    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    /// The connections that have come and that their clients have not closed.
    int OpenConnections() {
        for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            connections.push_back(connection);
        std::erase_if(connections, [](int connection) {
            char piece[4096];
            ssize_t got = 0;
            while ((got = recv(connection, piece, sizeof piece, 0)) > 0) {
            }
            const bool isClosed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            if (isClosed)
                close(connection);
            return isClosed;
        });
        return static_cast<int>(connections.size());
    }

    std::string url;

private:
    int listener = -1;
    std::vector<int> connections;
};
