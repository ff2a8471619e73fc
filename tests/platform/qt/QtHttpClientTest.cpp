#include "platform/qt/QtHttpClient.h"
#include "core/WebRequest.h"
#include "support/ui/TestServer.h"
#include "widgets/Gallery.h"

#include <QCoreApplication>
#include <QTcpServer>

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

TEST_F(QtHttpClientTest, ASilentServerEndsAsAFailureAndNeverHoldsUpTheEnd) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.serverPort());

    QtHttpClient impatient(std::chrono::milliseconds(50));
    std::optional<HttpResponse> answer;
    impatient.Send({"GET", url}, [&](const HttpResponse& response) { answer = response; });
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(answer->status, 0);

    WebRequest::Get(url, [](const HttpResponse&) { FAIL() << "answered after the game had quit"; });
    ui->Quit();
    ui.reset();
}

} // namespace
