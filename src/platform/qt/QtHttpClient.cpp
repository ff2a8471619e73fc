#include "platform/qt/QtHttpClient.h"

#include <QNetworkReply>

#include <algorithm>

namespace {

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    constexpr int FirstErrorStatus = 400;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A good status with an error beside it is an answer that was cut off.
    if (reply.error() != QNetworkReply::NoError && status < FirstErrorStatus)
        return {};
    HttpResponse response{.status = status, .body = reply.isOpen() ? reply.readAll().toStdString() : ""};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers[name.toLower().toStdString()] = value.toStdString();
    return response;
}

} // namespace

QtHttpClient::~QtHttpClient() {
    AbandonAll();
}

void QtHttpClient::Send(HttpRequest request, Callback done) {
    QNetworkRequest outgoing(QUrl::fromEncoded(Bytes(request.url)));
    // A signature comes from a server, and must not be able to start a header of its own.
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(Bytes(name), Bytes(value).replace('\r', ' ').replace('\n', ' '));

    QNetworkReply* reply = nullptr;
    if (request.method == "GET")
        reply = network.get(outgoing);
    else if (request.method == "HEAD")
        reply = network.head(outgoing);
    else
        reply = network.sendCustomRequest(outgoing, Bytes(request.method), Bytes(request.body));

    lastActivity.emplace(reply, std::chrono::steady_clock::now());
    const auto progress = [this, reply] {
        if (const auto found = lastActivity.find(reply); found != lastActivity.end())
            found->second = std::chrono::steady_clock::now();
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &network, progress);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &network, progress);
    QObject::connect(reply, &QNetworkReply::finished, &network, [this, reply, done = std::move(done)] {
        lastActivity.erase(reply);
        reply->deleteLater();
        done(ResponseOf(*reply));
    });
}

void QtHttpClient::AbandonAll() {
    for (QNetworkReply* reply : network.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(reply, nullptr, &network, nullptr);
        reply->abort();
    }
    lastActivity.clear();
}

std::optional<QtHttpClient::Moment> QtHttpClient::LatestActivity() const {
    if (lastActivity.empty())
        return std::nullopt;
    return std::max_element(lastActivity.begin(), lastActivity.end(),
                            [](const auto& one, const auto& other) { return one.second < other.second; })
        ->second;
}
