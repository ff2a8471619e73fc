#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <chrono>
#include <optional>
#include <set>

/// Requests over HTTP/1.1 on Qt's sockets, each on a connection of its own. A request has no time-out: an
/// answer that comes minutes late is still taken, and only quitting gives up on it. The game reads the
/// connection itself, a little at a time, because Qt's own HTTP reader keeps a reply's header however long it
/// grows: a header longer than MaxHeaderBytes, or a body longer than MaxReplyBytes, is given up on before it
/// has filled the memory, and its connection closed at once.
class QtHttpClient final : public HttpClient {
public:
    using Moment = std::chrono::steady_clock::time_point;

    ~QtHttpClient() override;

    void Send(HttpRequest request, Callback done) override;

    /// The last time that a request still in flight was sent, or sent or received a part of itself.
    std::optional<Moment> LatestActivity() const;
    /// Drops every request in flight; none of their callbacks runs.
    void AbandonAll();

private:
    class Exchange;

    /// Ends a request, closes its connection and then runs its callback.
    void Finish(Exchange& exchange, const HttpResponse& response);

    /// The parent of every exchange, so that none outlives the client.
    QObject exchanges;
    std::set<Exchange*> inFlight;
};
