#include "platform/qt/QtHttpClient.h"
#include "core/WebRequest.h"
#include "platform/Machine.h"
#include "support/TempDir.h"
#include "support/ui/RawServer.h"
#include "support/ui/SilentServer.h"
#include "support/ui/TestServer.h"
#include "widgets/Gallery.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>

#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

using QtHttpClientTest = GalleryTest;

TEST_F(QtHttpClientTest, SendsWhatItIsGivenAndTellsACutOffAnswerFromAWholeOne) {
    const TestServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/cut")
            return response.set_content_provider(100, "text/plain",
                                                 [](size_t, size_t, httplib::DataSink& sink) {
                                                     sink.write("abc", 3);
                                                     return false;
                                                 });
        response.status = request.path == "/missing" ? 404 : 200;
        response.set_header("X-Seen", request.method + " " + request.get_header_value("Content-Type"));
        response.set_content(request.body, "text/plain");
    });
    std::map<std::string, HttpResponse> answers;
    const auto keep = [&](const char* name) {
        return [&, name](const HttpResponse& answer) { answers[name] = answer; };
    };
    const std::string bytes("a\0\xff", 3);
    WebRequest::Post(server.url + "/", "{}", keep("post"), {{"content-type", "text/xml"}});
    WebRequest::Put(server.url + "/", bytes, keep("put"), {{"Content-Type", "application/octet-stream"}});
    WebRequest::Head(server.url + "/missing", keep("head"));
    WebRequest::Get(server.url + "/cut", keep("cut"));
    ui->Wait(0);

    EXPECT_EQ(answers.at("post").headers.at("x-seen"), "POST application/json");
    EXPECT_EQ(answers.at("put").body, bytes);
    EXPECT_EQ(answers.at("head").status, 404);
    EXPECT_FALSE(Util::CheckRequestStatus(answers.at("cut")));
}

TEST_F(QtHttpClientTest, ABodyLongerThanAnyThatTheGameNeedsIsAFailure) {
    constexpr size_t Most = HttpClient::MaxReplyBytes;
    // The store's HEAD states the length of a save, which need not be small, and sends none of it.
    const TestServer server([&](const httplib::Request& request, httplib::Response& response) {
        const size_t length = std::stoul(request.get_param_value("length"));
        response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
        if (request.has_param("chunked"))
            return response.set_chunked_content_provider("application/octet-stream",
                                                         [length](size_t offset, httplib::DataSink& sink) {
                                                             const std::string piece(length - offset, 'x');
                                                             sink.write(piece.data(), piece.size());
                                                             sink.done();
                                                             return true;
                                                         });
        response.set_content(std::string(length, 'x'), "application/octet-stream");
    });
    const struct {
        std::string method, query;
        int status;
        size_t length;
    } cases[] = {
        {"GET", "length=" + std::to_string(Most), 200, Most},
        {"GET", "chunked&length=" + std::to_string(Most), 200, Most},
        {"POST", "length=" + std::to_string(Most + 1), 0, 0},
        {"GET", "chunked&length=" + std::to_string(Most + 1), 0, 0},
        {"GET", "status=500&length=" + std::to_string(Most + 1), 0, 0},
        {"HEAD", "length=" + std::to_string(2 * Most), 200, 0},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.method + " " + sent.query);
        std::optional<HttpResponse> answer;
        Machine::Current().http.Send({.method = sent.method, .url = server.url + "/?" + sent.query},
                                     [&](const HttpResponse& response) { answer = response; });
        ui->Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, sent.status);
        EXPECT_EQ(answer->body.size(), sent.length);
    }
    EXPECT_EQ(LogWatch::Take("回复过长"), 3);
}

TEST_F(QtHttpClientTest, ReadsAReplyHoweverItIsFramedAndGivesUpOnAHeaderPastItsBound) {
    // A status line and header of exactly `size` bytes, with the given lines among them.
    const auto header = [](size_t size, const std::string& lines) {
        std::string head = "HTTP/1.1 200 OK\r\n" + lines + "X-Padding: ";
        head += std::string(size - head.size() - 4, 'x') + "\r\n\r\n";
        return head;
    };
    constexpr size_t Most = HttpClient::MaxHeaderBytes;
    // A body sent a byte to a chunk, whose framing alone is longer than a header may be: it is the body's.
    constexpr size_t SmallChunkCount = 20'000;
    std::string smallChunks;
    for (size_t chunk = 0; chunk < SmallChunkCount; ++chunk)
        smallChunks += "1\r\nx\r\n";
    // A trailer is a header, whose bound it shares: whole lines of it as much as one line without end.
    std::string longTrailer;
    while (longTrailer.size() <= Most)
        longTrailer += "X-Trailer: " + std::string(100, 't') + "\r\n";
    const std::map<std::string, std::string> replies = {
        {"/longest", header(Most, "Content-Length: 2\r\n") + "ok"},
        {"/too-long", header(Most + 1, "Content-Length: 2\r\n") + "ok"},
        {"/until-closed", "HTTP/1.0 200 OK\r\nX-Kind: no length\r\n\r\nthe rest"},
        {"/bare-line-feeds", "HTTP/1.0 200 OK\nContent-Length: 5\n\no\nk\n\n"},
        {"/no-reason", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok"},
        {"/no-reason-bare", "HTTP/1.0 404\nContent-Length: 2\n\nno"},
        {"/interim", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok"},
        {"/interim-bare", "HTTP/1.1 100\n\nHTTP/1.1 201 Created\nContent-Length: 3\n\no\nk"},
        {"/chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                    "3;name=value\r\nabc\r\nA\r\n0123456789\r\n0\r\nX-Trailer: 1\r\n\r\n"},
        {"/twice", "HTTP/1.1 200 OK\r\nX-Twice: 1\r\nx-twice: 2\r\nContent-Length: 0\r\n\r\n"},
        {"/not-http", "SSH-2.0-OpenSSH\r\n\r\n"},
        {"/bad-length", "HTTP/1.1 200 OK\r\nContent-Length: two\r\n\r\nok"},
        {"/cut-chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc"},
        {"/small-chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + smallChunks + "0\r\n\r\n"},
        {"/long-trailer",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n" + longTrailer + "\r\n"},
        {"/cut-error", "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 10\r\n\r\nbusy"},
        // What a fuzzer found that no parser should read as the game once did.
        {"/switching", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n"
                       "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"},
        {"/folded-length", "HTTP/1.1 200 OK\r\nContent-Length:\r\n 2\r\n\r\nokay"},
        {"/folded-coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n"},
        {"/gzip-chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n"},
        {"/xchunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: xchunked\r\n\r\n2\r\nok\r\n0\r\n\r\n"},
        {"/long-chunk-data", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokay\r\n0\r\n\r\n"},
        {"/space-before-colon", "HTTP/1.1 200 OK\r\nContent-Length : 2\r\n\r\nok"},
    };
    const RawServer server([&](const std::string& path) { return replies.at(path); });
    const struct {
        std::string path;
        int status;
        std::string body;
        std::string header = {}, value = {};
    } cases[] = {
        {"/longest", 200, "ok"},
        {"/too-long", 0, ""},
        {"/until-closed", 200, "the rest", "x-kind", "no length"},
        // A header's lines may end in a bare line feed, and a status may have no reason; a body is as sent.
        {"/bare-line-feeds", 200, "o\nk\n\n"},
        {"/no-reason", 200, "ok"},
        {"/no-reason-bare", 404, "no"},
        {"/interim", 201, "ok"},
        {"/interim-bare", 201, "o\nk"},
        {"/chunks", 200, "abc0123456789"},
        {"/twice", 200, "", "x-twice", "1, 2"},
        {"/not-http", 0, ""},
        {"/bad-length", 0, ""},
        {"/cut-chunk", 0, ""},
        {"/small-chunks", 200, std::string(SmallChunkCount, 'x')},
        {"/long-trailer", 0, ""},
        {"/cut-error", 503, "busy"},
        {"/switching", 0, ""},
        // A folded line is one line, and the gzip is the server's to undo: the game reads the chunks only.
        {"/folded-length", 200, "ok"},
        {"/folded-coding", 200, "ok"},
        {"/gzip-chunked", 200, "ok"},
        // Not chunked, so the body is all that comes until the connection closes.
        {"/xchunked", 200, "2\r\nok\r\n0\r\n\r\n"},
        {"/long-chunk-data", 0, ""},
        {"/space-before-colon", 0, ""},
    };
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.path);
        std::optional<HttpResponse> answer;
        WebRequest::Get(server.url + sent.path, [&](const HttpResponse& response) { answer = response; });
        ui->Wait(0);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, sent.status);
        EXPECT_EQ(answer->body, sent.body);
        if (!sent.header.empty()) {
            EXPECT_EQ(answer->headers[sent.header], sent.value);
        }
    }
    EXPECT_EQ(LogWatch::Take("回复头过长"), 2);

    // Even a request that cannot be sent is answered only once Send has returned.
    for (const std::string url : {"ftp://127.0.0.1/", "http://", "not a url"}) {
        std::optional<HttpResponse> answer;
        Machine::Current().http.Send({.method = "GET", .url = url},
                                     [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << url;
        ui->Wait(0);
        ASSERT_TRUE(answer) << url;
        EXPECT_EQ(answer->status, 0) << url;
    }
}

TEST_F(QtHttpClientTest, ARequestBeyondTheMostThatWaitGivesUpTheOldestAndOneAbandonedClosesUnanswered) {
    constexpr size_t Sent = HttpClient::MostWaiting + 1;
    constexpr int MostRounds = 500;
    SilentServer silent;
    HttpClient& http = Machine::Current().http;
    std::vector<std::optional<HttpResponse>> answers(Sent);
    std::vector<HttpClient::Ticket> tickets;
    for (size_t request = 0; request < Sent; ++request)
        tickets.push_back(
            http.Send({.method = "GET", .url = silent.url + "/" + std::to_string(request)},
                      [&answers, request](const HttpResponse& response) { answers[request] = response; }));
    EXPECT_FALSE(answers[0]) << "answered before Send had returned";
    // Until the server has heard of every connection that it is to hold, and of the end of the others, and
    // the first has heard that it was given up.
    const auto connectionsOnceSettled = [&](int expected) {
        int open = silent.OpenConnections();
        for (int round = 0; round < MostRounds && (open != expected || !answers[0]); ++round) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            open = silent.OpenConnections();
        }
        return open;
    };
    EXPECT_EQ(connectionsOnceSettled(HttpClient::MostWaiting), HttpClient::MostWaiting);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->status, 0);
    EXPECT_FALSE(Util::CheckRequestStatus(*answers[0]));

    http.Abandon(tickets[1]);
    http.Abandon(tickets[0]);
    EXPECT_EQ(connectionsOnceSettled(HttpClient::MostWaiting - 1), HttpClient::MostWaiting - 1);
    for (size_t request = 1; request < Sent; ++request)
        EXPECT_FALSE(answers[request]) << request;
    ui->Quit();
    ui.reset();
}

TEST_F(QtHttpClientTest, SpeaksToAnEncryptedServerOnlyOnceItsCertificateIsTrusted) {
    const TempDir keys;
    const std::string key = keys.path + "/key.pem", certificate = keys.path + "/certificate.pem";
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
                           "subjectAltName=IP:127.0.0.1 -keyout " +
                           key + " -out " + certificate + " 2>/dev/null")
                              .c_str()),
              0);
    httplib::SSLServer https(certificate.c_str(), key.c_str());
    https.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("seen: " + request.body, "text/plain");
    });
    const std::string url = "https://127.0.0.1:" + std::to_string(https.bind_to_any_port("127.0.0.1")) + "/";
    std::thread listener([&] { https.listen_after_bind(); });
    const QSslConfiguration standard = QSslConfiguration::defaultConfiguration();

    std::vector<HttpResponse> answers;
    const auto post = [&] {
        constexpr int MostWaits = 500;
        const size_t before = answers.size();
        WebRequest::Post(url, "{}", [&](const HttpResponse& response) { answers.push_back(response); });
        for (int waits = 0; waits < MostWaits && answers.size() == before; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ui->Wait(0);
        }
    };
    post();
    QSslConfiguration trusting = standard;
    trusting.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(certificate)));
    QSslConfiguration::setDefaultConfiguration(trusting);
    const size_t untrusted = answers.size();
    post();
    QSslConfiguration::setDefaultConfiguration(standard);
    https.stop();
    listener.join();

    ASSERT_EQ(untrusted, 1u);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].status, 0);
    EXPECT_EQ(answers[1].status, 200);
    EXPECT_EQ(answers[1].body, "seen: {}");
}

TEST_F(QtHttpClientTest, AnAnswerIsTakenHoweverLateItComesButQuittingNeverWaits) {
    // Later than Qt itself gives up on a transfer when it is asked to.
    const auto late = std::chrono::milliseconds(QNetworkRequest::DefaultTransferTimeoutConstant) + 1s;
    const TestServer slow([late](const httplib::Request&, httplib::Response& response) {
        std::this_thread::sleep_for(late);
        response.set_content("{}", "application/json");
    });
    std::optional<HttpResponse> answer;
    WebRequest::Get(slow.url, [&](const HttpResponse& response) { answer = response; });
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "{}");

    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    WebRequest::Get("http://127.0.0.1:" + std::to_string(silent.serverPort()),
                    [](const HttpResponse&) { FAIL() << "answered after the game had quit"; });
    ui->Quit();
    ui.reset();
}

} // namespace
