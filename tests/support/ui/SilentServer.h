#pragma once

#include "support/ui/RawServer.h"

/// A server on a free loopback port that takes every connection and never answers, and counts those that
/// their clients still hold open. It runs on no thread of its own: each count takes what has come since.
class SilentServer {
public:
    SilentServer() : listener(ListenOnLoopback(url, SOCK_STREAM | SOCK_NONBLOCK)) {}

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
    const int listener;
    std::vector<int> connections;
};
