#pragma once

#include "platform/HttpClient.h"

#include <QObject>

#include <chrono>
#include <map>
#include <optional>

/// Requests over HTTP/1.1 on Qt's sockets, each on a connection of its own. A request has no time-out of its
/// own: an answer that comes minutes late is still taken, unless the request is given up first, because its
/// answer is of no more use or MostWaiting newer ones wait beside it. The game reads the connection itself, a
/// little at a time, through ReplyReader, because Qt's own HTTP reader keeps a reply's header however long
/// it grows: a reply past HttpClient's bounds is given up on before it has filled the memory, and its
/// connection closed at once.
class QtHttpClient final : public HttpClient {
public:
    using Moment = std::chrono::steady_clock::time_point;

    ~QtHttpClient() override;

    Ticket Send(HttpRequest request, Callback done) override;
    void Abandon(Ticket ticket) override;

    /// The last time that a request still waiting, sent at `sentSince` or later, was sent or sent or received
    /// a part of itself.
    std::optional<Moment> LatestActivity(Moment sentSince = {}) const;
    /// Drops every request in flight; none of their callbacks runs.
    void AbandonAll();

private:
    class Exchange;

    /// Ends a request, closes its connection and then runs its callback.
    void Finish(Exchange& exchange, const HttpResponse& response);

    /// The parent of every exchange, so that none outlives the client.
    QObject exchanges;
    /// In the order sent. One that has been given up stays until its callback has run.
    std::map<Ticket, Exchange*> inFlight;
    Ticket lastTicket = 0;
};
