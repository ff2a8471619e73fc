#pragma once

#include "platform/HttpClient.h"

#include <QNetworkAccessManager>

#include <chrono>

class QtHttpClient final : public HttpClient {
public:
    /// A request that makes no progress for `timeout` ends as a network error.
    explicit QtHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~QtHttpClient() override;

    void Send(HttpRequest request, Callback done) override;

    bool IsBusy() const { return inFlight > 0; }
    /// Drops every request in flight; none of their callbacks runs.
    void AbandonAll();

private:
    QNetworkAccessManager network;
    int inFlight = 0;
};
