#include "platform/qt/QtHttpClient.h"

#include "platform/Log.h"

#include <QNetworkReply>

#include <algorithm>

namespace {

/// How far Qt reads ahead of the game. Without a bound it would hold the whole body, however long.
constexpr qint64 ReadAhead = 64 << 10;

QByteArray Bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

HttpResponse ResponseOf(QNetworkReply& reply, std::string body) {
    constexpr int FirstErrorStatus = 400;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A good status with an error beside it is an answer that was cut off.
    if (reply.error() != QNetworkReply::NoError && status < FirstErrorStatus)
        return {};
    HttpResponse response{.status = status, .body = std::move(body)};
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
    reply->setReadBufferSize(ReadAhead);

    inFlight.emplace(reply, InFlight{.lastActivity = std::chrono::steady_clock::now()});
    const auto progress = [this, reply] {
        if (const auto found = inFlight.find(reply); found != inFlight.end())
            found->second.lastActivity = std::chrono::steady_clock::now();
    };
    QObject::connect(reply, &QNetworkReply::uploadProgress, &network, progress);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &network, progress);
    QObject::connect(reply, &QNetworkReply::readyRead, &network, [this, reply] { ReadArrived(*reply); });
    QObject::connect(reply, &QNetworkReply::finished, &network, [this, reply, done = std::move(done)] {
        ReadArrived(*reply);
        const auto found = inFlight.find(reply);
        if (found == inFlight.end())
            return;
        InFlight request = std::move(found->second);
        inFlight.erase(found);
        reply->deleteLater();
        done(request.isTooLong ? HttpResponse() : ResponseOf(*reply, std::move(request.body)));
    });
}

void QtHttpClient::ReadArrived(QNetworkReply& reply) {
    const auto found = inFlight.find(&reply);
    if (found == inFlight.end() || found->second.isTooLong || !reply.isOpen())
        return;
    std::string& body = found->second.body;
    const QByteArray arrived = reply.readAll();
    if (body.size() + static_cast<size_t>(arrived.size()) <= MaxReplyBytes) {
        body.append(arrived.constData(), static_cast<size_t>(arrived.size()));
        return;
    }
    found->second.isTooLong = true;
    body = std::string();
    Log::Warning("回复过长,已放弃:" +
                 reply.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString());
    // This finishes the reply at once, and its callback hears of a failure.
    reply.abort();
}

void QtHttpClient::AbandonAll() {
    for (QNetworkReply* reply : network.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(reply, nullptr, &network, nullptr);
        reply->abort();
    }
    inFlight.clear();
}

std::optional<QtHttpClient::Moment> QtHttpClient::LatestActivity() const {
    if (inFlight.empty())
        return std::nullopt;
    return std::max_element(inFlight.begin(), inFlight.end(),
                            [](const auto& one, const auto& other) {
                                return one.second.lastActivity < other.second.lastActivity;
                            })
        ->second.lastActivity;
}
