#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <map>
#include <optional>

/// Requests over Qt Network. A request has no time-out: an answer that comes minutes late is still taken, and
/// only quitting gives up on it.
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
    QNetworkAccessManager network;
    std::map<const QNetworkReply*, Moment> lastActivity;
};
