#include "platform/qt/QtHttpClient.h"

#include "platform/Log.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// How far the socket reads ahead of the game. Without a bound it would hold whatever the server sends.
constexpr qint64 ReadAhead = 64 << 10;
constexpr int HttpPort = 80;
constexpr int HttpsPort = 443;
constexpr int FirstErrorStatus = 400;
/// A status line is "HTTP/1.1 200 …": the version, a space, and three digits.
constexpr size_t StatusStart = 9;
constexpr size_t StatusDigits = 3;
constexpr int FirstStatus = 100;
constexpr int FirstFinalStatus = 200;
constexpr int NoContent = 204;
constexpr int NotModified = 304;
constexpr int HexBase = 16;

/// The headers that frame the request on its connection, which the client sets itself.
constexpr std::array FramingHeaders = {"host", "content-length", "transfer-encoding", "connection"};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lowered;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// A header's text without the line breaks that would let it start another: a signature comes from a server.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == '\r' || letter == '\n'; }, ' ');
    return text;
}

/// Where the blank line that ends a header ends, or npos while it has not arrived. A bare line feed ends a
/// line as well as a carriage return and a line feed do.
size_t HeaderEnd(std::string_view text) {
    for (size_t line = text.find('\n'); line != std::string_view::npos; line = text.find('\n', line + 1)) {
        if (text.substr(line + 1, 1) == "\n")
            return line + 2;
        if (text.substr(line + 1, 2) == "\r\n")
            return line + 3;
    }
    return std::string_view::npos;
}

std::optional<size_t> ParseSize(std::string_view text, int base) {
    size_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return size;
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

/// One request and its reply, on a connection of its own. It reads the reply as it arrives, and counts it
/// against the bounds as it does, so that neither a header nor a body that never ends is ever held whole.
class QtHttpClient::Exchange final : public QObject {
public:
    Exchange(QtHttpClient& client, HttpRequest sent, Callback callback)
        : QObject(&client.exchanges), done(std::move(callback)), client(client), request(std::move(sent)),
          isHead(request.method == "HEAD") {}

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

    Callback done;
    Moment lastActivity = std::chrono::steady_clock::now();

private:
    enum class Stage { Header, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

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
            pending.append(arrived.constData(), static_cast<size_t>(arrived.size()));
            while (!isOver && Parse()) {
            }
        }
    }

    /// The server has closed the connection: what it sent before is still to be read.
    void Closed() {
        if (isOver)
            return;
        Read();
        if (isOver)
            return;
        if (stage == Stage::Body && !bodyLeft)
            Complete();
        else
            Fail();
    }

    /// Takes what it can of what has arrived, and tells whether there may be more to take.
    bool Parse() {
        switch (stage) {
        case Stage::Header: return ParseHeader();
        case Stage::Body: return ParseBody();
        case Stage::ChunkSize: return ParseChunkSize();
        case Stage::ChunkData: return ParseChunkData();
        case Stage::ChunkEnd: return ParseLine([this](std::string_view) { stage = Stage::ChunkSize; });
        case Stage::Trailer:
            return ParseLine(
                [this](std::string_view line) {
                    if (Trimmed(line).empty())
                        Complete();
                },
                true);
        }
        return false;
    }

    bool ParseHeader() {
        const size_t end = HeaderEnd(pending);
        if (headerBytes + std::min(end, pending.size()) > MaxHeaderBytes) {
            GiveUp("回复头过长,已放弃:");
            return false;
        }
        if (end == std::string::npos)
            return false;
        headerBytes += end;
        const std::string head = pending.substr(0, end);
        pending.erase(0, end);

        const size_t firstLineEnd = head.find('\n');
        const std::string_view statusLine = Trimmed(std::string_view(head).substr(0, firstLineEnd));
        const std::optional<size_t> status =
            statusLine.starts_with("HTTP/") && statusLine.size() >= StatusStart + StatusDigits
                ? ParseSize(statusLine.substr(StatusStart, StatusDigits), 10)
                : std::nullopt;
        if (!status || *status < FirstStatus) {
            Fail();
            return false;
        }
        // An interim answer, such as 100 Continue; the real one follows, within the same bound.
        if (*status < FirstFinalStatus)
            return true;

        response.status = static_cast<int>(*status);
        for (size_t start = firstLineEnd + 1; start < head.size();) {
            const size_t lineEnd = std::min(head.find('\n', start), head.size());
            const std::string_view line = std::string_view(head).substr(start, lineEnd - start);
            start = lineEnd + 1;
            const size_t colon = line.find(':');
            if (colon == std::string_view::npos)
                continue;
            const std::string name = Lowered(Trimmed(line.substr(0, colon)));
            const std::string value(Trimmed(line.substr(colon + 1)));
            auto [header, isNew] = response.headers.try_emplace(name, value);
            if (!isNew)
                header->second += ", " + value;
        }

        if (isHead || response.status == NoContent || response.status == NotModified) {
            Complete();
            return false;
        }
        stage = Stage::Body;
        if (const auto coding = response.headers.find("transfer-encoding");
            coding != response.headers.end() &&
            Lowered(coding->second).find("chunked") != std::string::npos) {
            stage = Stage::ChunkSize;
        } else if (const auto length = response.headers.find("content-length");
                   length != response.headers.end()) {
            bodyLeft = ParseSize(length->second, 10);
            if (!bodyLeft) {
                Fail();
                return false;
            }
            if (*bodyLeft == 0) {
                Complete();
                return false;
            }
        }
        return true;
    }

    /// A body of a stated length, or one that ends where the connection does.
    bool ParseBody() {
        const size_t taken = bodyLeft ? std::min(*bodyLeft, pending.size()) : pending.size();
        if (!Keep(taken))
            return false;
        if (bodyLeft) {
            *bodyLeft -= taken;
            if (*bodyLeft == 0)
                Complete();
        }
        return false;
    }

    bool ParseChunkSize() {
        return ParseLine([this](std::string_view line) {
            const std::optional<size_t> size = ParseSize(Trimmed(line.substr(0, line.find(';'))), HexBase);
            if (!size)
                return Fail();
            chunkLeft = *size;
            stage = chunkLeft == 0 ? Stage::Trailer : Stage::ChunkData;
        });
    }

    bool ParseChunkData() {
        const size_t taken = std::min(chunkLeft, pending.size());
        if (!Keep(taken))
            return false;
        chunkLeft -= taken;
        if (chunkLeft > 0)
            return false;
        stage = Stage::ChunkEnd;
        return true;
    }

    /// Hands one whole line to `take`. The lines of the trailer count against the header's bound, as the
    /// header's own do. Those around the chunks are kept apart from it, since a long body of small chunks has
    /// many: they are bounded as a body is, though nothing of them is held.
    template <typename Take>
    bool ParseLine(const Take& take, bool isTrailer = false) {
        const size_t end = pending.find('\n');
        if (end == std::string::npos) {
            if ((isTrailer ? headerBytes : 0) + pending.size() > MaxHeaderBytes)
                GiveUp("回复头过长,已放弃:");
            return false;
        }
        if (isTrailer && (headerBytes += end + 1) > MaxHeaderBytes) {
            GiveUp("回复头过长,已放弃:");
            return false;
        }
        if (!isTrailer && (framingBytes += end + 1) > MaxReplyBytes) {
            GiveUp("回复过长,已放弃:");
            return false;
        }
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        take(line);
        return !isOver;
    }

    /// Moves the first `size` bytes that have arrived to the body, unless that makes it too long.
    bool Keep(size_t size) {
        if (response.body.size() + size > MaxReplyBytes) {
            GiveUp("回复过长,已放弃:");
            return false;
        }
        response.body.append(pending, 0, size);
        pending.erase(0, size);
        return true;
    }

    void Complete() { client.Finish(*this, response); }

    void Fail() {
        // An error status that was cut off still says what the server meant; a good one that was is no
        // answer.
        if (response.status >= FirstErrorStatus)
            client.Finish(*this, response);
        else
            client.Finish(*this, {});
    }

    void GiveUp(std::string_view why) {
        const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(request.url));
        Log::Warning(std::string(why) + url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toStdString());
        client.Finish(*this, {});
    }

    QtHttpClient& client;
    const HttpRequest request;
    const bool isHead;
    QTcpSocket* socket = nullptr;
    std::string outgoing;
    /// What has arrived and is not yet taken.
    std::string pending;
    Stage stage = Stage::Header;
    /// Of the header, the interim answers before it and, in a chunked body, its trailer.
    size_t headerBytes = 0;
    /// The lines around the chunks of a chunked body.
    size_t framingBytes = 0;
    /// What is still to come of a body of a stated length; nothing where the connection's end ends it.
    std::optional<size_t> bodyLeft;
    size_t chunkLeft = 0;
    HttpResponse response;
    bool isOver = false;
};

QtHttpClient::~QtHttpClient() {
    AbandonAll();
}

void QtHttpClient::Send(HttpRequest request, Callback done) {
    auto* exchange = new Exchange(*this, std::move(request), std::move(done));
    inFlight.insert(exchange);
    exchange->Start();
}

void QtHttpClient::Finish(Exchange& exchange, const HttpResponse& response) {
    if (inFlight.erase(&exchange) == 0)
        return;
    const Callback done = std::move(exchange.done);
    exchange.Close();
    // Later, because this may be the exchange's own signal; the response lives as long as the exchange.
    exchange.deleteLater();
    done(response);
}

void QtHttpClient::AbandonAll() {
    for (Exchange* exchange : std::exchange(inFlight, {})) {
        exchange->Close();
        exchange->deleteLater();
    }
}

std::optional<QtHttpClient::Moment> QtHttpClient::LatestActivity() const {
    if (inFlight.empty())
        return std::nullopt;
    return (*std::max_element(inFlight.begin(), inFlight.end(),
                              [](const Exchange* one, const Exchange* other) {
                                  return one->lastActivity < other->lastActivity;
                              }))
        ->lastActivity;
}
