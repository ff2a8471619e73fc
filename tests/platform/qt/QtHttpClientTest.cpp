#include "platform/qt/QtHttpClient.h"
#include "core/WebRequest.h"
#include "support/ui/TestServer.h"
#include "widgets/Gallery.h"

#include <QCoreApplication>
#include <QTcpServer>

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
