#include "platform/qt/QtHttpClient.h"

#include <QNetworkReply>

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

QtHttpClient::QtHttpClient(std::chrono::milliseconds timeout) {
    network.setTransferTimeout(static_cast<int>(timeout.count()));
}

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

    ++inFlight;
    QObject::connect(reply, &QNetworkReply::finished, &network, [this, reply, done = std::move(done)] {
        --inFlight;
        reply->deleteLater();
        done(ResponseOf(*reply));
    });
}

void QtHttpClient::AbandonAll() {
    for (QNetworkReply* reply : network.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(reply, &QNetworkReply::finished, &network, nullptr);
        reply->abort();
    }
    inFlight = 0;
}
