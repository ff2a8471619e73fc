#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>

#include <chrono>
#include <map>
#include <optional>
#include <string>

/// Requests over Qt Network. A request has no time-out: an answer that comes minutes late is still taken, and
/// only quitting gives up on it. A body is read as it arrives, a little at a time, so that one longer than
/// MaxReplyBytes is given up on before it has filled the memory.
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
    struct InFlight {
        Moment lastActivity;
        std::string body;
        bool isTooLong = false;
    };

    void ReadArrived(QNetworkReply& reply);

    QNetworkAccessManager network;
    std::map<const QNetworkReply*, InFlight> inFlight;
};
