#include "platform/qt/QtHttpClient.h"

#include "platform/Log.h"
#include "platform/qt/ReplyReader.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace {

/// How far the socket reads ahead of the game. Without a bound it would hold whatever the server sends.
constexpr qint64 ReadAhead = 64 << 10;
constexpr int HttpPort = 80;
constexpr int HttpsPort = 443;
constexpr int FirstErrorStatus = 400;
/// The headers that frame the request on its connection, which the client sets itself.
constexpr std::array FramingHeaders = {"host", "content-length", "transfer-encoding", "connection"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lowered;
}

/// A header's text without the line breaks that would let it start another: a signature comes from a server.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == '\r' || letter == '\n'; }, ' ');
    return text;
}

std::string RequestText(const HttpRequest& request, const QUrl& url, int defaultPort) {
    std::string target = url.path(QUrl::FullyEncoded).toStdString();
    if (target.empty())
        target = "/";
    if (url.hasQuery())
        target += "?" + url.query(QUrl::FullyEncoded).toStdString();
    std::string host = url.host(QUrl::FullyEncoded).toStdString();
    if (host.find(':') != std::string::npos)
        host = "[" + host + "]";
    if (const int port = url.port(defaultPort); port != defaultPort)
        host += ":" + std::to_string(port);

    // A later header replaces an earlier one of the same name, whatever the case of its letters.
    std::vector<std::pair<std::string, std::string>> headers;
    for (const auto& [name, value] : request.headers) {
        const std::string lowered = Lowered(name);
        if (std::find(FramingHeaders.begin(), FramingHeaders.end(), lowered) != FramingHeaders.end())
            continue;
        const auto same = std::find_if(headers.begin(), headers.end(),
                                       [&](const auto& header) { return Lowered(header.first) == lowered; });
        if (same != headers.end())
            *same = {OnOneLine(name), OnOneLine(value)};
        else
            headers.emplace_back(OnOneLine(name), OnOneLine(value));
    }

    std::string text = request.method + " " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto& [name, value] : headers)
        text += name + ": " + value + "\r\n";
    if (!request.body.empty() || (request.method != "GET" && request.method != "HEAD"))
        text += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    // One request to a connection, so that a reply ends where its connection does, whatever it says.
    text += "Connection: close\r\n\r\n";
    return text + request.body;
}

} // namespace

/// One request and its reply, on a connection of its own.
class QtHttpClient::Exchange final : public QObject {
public:
    Exchange(QtHttpClient& client, HttpRequest sent, Callback callback)
        : QObject(&client.exchanges), done(std::move(callback)), client(client), request(std::move(sent)),
          reader(request.method == "HEAD") {}

    void Start() {
        const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url));
        const bool isSecure = url.scheme() == "https";
        if (!url.isValid() || url.host().isEmpty() || (!isSecure && url.scheme() != "http")) {
            // A callback never runs before Send has returned.
            QTimer::singleShot(0, this, [this] { Fail(); });
            return;
        }
        const int defaultPort = isSecure ? HttpsPort : HttpPort;
        outgoing = RequestText(request, url, defaultPort);
        const auto port = static_cast<quint16>(url.port(defaultPort));
        if (isSecure) {
            auto* secure = new QSslSocket(this);
            socket = secure;
            connect(secure, &QSslSocket::encrypted, this, [this] { Write(); });
            Watch();
            secure->connectToHostEncrypted(url.host(), port);
        } else {
            socket = new QTcpSocket(this);
            connect(socket, &QTcpSocket::connected, this, [this] { Write(); });
            Watch();
            socket->connectToHost(url.host(), port);
        }
    }

    /// Leaves the connection at once, and hears nothing more of it.
    void Close() {
        isOver = true;
        if (!socket)
            return;
        QObject::disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }

    bool IsOver() const { return isOver; }

    /// Closes the connection now, and fails the request once the caller has returned.
    void GiveUp() {
        Close();
        QTimer::singleShot(0, this, [this] { client.Finish(*this, {}); });
    }

    Callback done;
    const Moment sentAt = std::chrono::steady_clock::now();
    Moment lastActivity = sentAt;

private:
    void Watch() {
        socket->setReadBufferSize(ReadAhead);
        connect(socket, &QTcpSocket::bytesWritten, this,
                [this] { lastActivity = std::chrono::steady_clock::now(); });
        connect(socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { Closed(); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                Closed();
            else
                Fail();
        });
    }

    void Write() {
        socket->write(outgoing.data(), static_cast<qint64>(outgoing.size()));
        outgoing = std::string();
        lastActivity = std::chrono::steady_clock::now();
    }

    void Read() {
        while (!isOver && socket->bytesAvailable() > 0) {
            const QByteArray arrived = socket->read(ReadAhead);
            lastActivity = std::chrono::steady_clock::now();
            Judge(reader.Take(std::string_view(arrived.constData(), static_cast<size_t>(arrived.size()))));
        }
    }

    /// The server has closed the connection: what it sent before is still to be read.
    void Closed() {
        if (isOver)
            return;
        Read();
        if (!isOver)
            Judge(reader.End());
    }

    void Judge(ReplyReader::Outcome outcome) {
        switch (outcome) {
        case ReplyReader::Outcome::Reading: return;
        case ReplyReader::Outcome::Complete: return client.Finish(*this, reader.Response());
        case ReplyReader::Outcome::Refused: return Fail();
        case ReplyReader::Outcome::TooLong: {
            const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url));
            Log::Warning(std::string(reader.Why()) +
                         url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString());
            return client.Finish(*this, {});
        }
        }
    }

    void Fail() {
        // An error status that was cut off still says what the server meant; a good one that was is no
        // answer.
        if (reader.Response().status >= FirstErrorStatus)
            client.Finish(*this, reader.Response());
        else
            client.Finish(*this, {});
    }

    QtHttpClient& client;
    const HttpRequest request;
    QTcpSocket* socket = nullptr;
    std::string outgoing;
    ReplyReader reader;
    bool isOver = false;
};

QtHttpClient::~QtHttpClient() {
    AbandonAll();
}

HttpClient::Ticket QtHttpClient::Send(HttpRequest request, Callback done) {
    // The oldest that still waits makes way, so that requests that nobody gives up cannot hold every file.
    auto waiting = static_cast<size_t>(std::count_if(
        inFlight.begin(), inFlight.end(), [](const auto& entry) { return !entry.second->IsOver(); }));
    for (auto oldest = inFlight.begin(); oldest != inFlight.end() && waiting >= MostWaiting; ++oldest) {
        if (!oldest->second->IsOver()) {
            oldest->second->GiveUp();
            --waiting;
        }
    }
    auto* exchange = new Exchange(*this, std::move(request), std::move(done));
    const Ticket ticket = ++lastTicket;
    inFlight.emplace(ticket, exchange);
    exchange->Start();
    return ticket;
}

void QtHttpClient::Abandon(Ticket ticket) {
    const auto found = inFlight.find(ticket);
    if (found == inFlight.end())
        return;
    Exchange* exchange = found->second;
    inFlight.erase(found);
    exchange->Close();
    exchange->deleteLater();
}

void QtHttpClient::Finish(Exchange& exchange, const HttpResponse& response) {
    const auto found = std::find_if(inFlight.begin(), inFlight.end(),
                                    [&](const auto& entry) { return entry.second == &exchange; });
    if (found == inFlight.end())
        return;
    inFlight.erase(found);
    const Callback done = std::move(exchange.done);
    exchange.Close();
    // Later, because this may be the exchange's own signal; the response lives as long as the exchange.
    exchange.deleteLater();
    done(response);
}

void QtHttpClient::AbandonAll() {
    for (const auto& [ticket, exchange] : std::exchange(inFlight, {})) {
        exchange->Close();
        exchange->deleteLater();
    }
}

std::optional<QtHttpClient::Moment> QtHttpClient::LatestActivity(Moment sentSince) const {
    std::optional<Moment> latest;
    for (const auto& [ticket, exchange] : inFlight) {
        if (!exchange->IsOver() && exchange->sentAt >= sentSince)
            latest = std::max(latest.value_or(exchange->lastActivity), exchange->lastActivity);
    }
    return latest;
}
