#include "platform/HttpClient.h"
#include "platform/Machine.h"
#include "support/ui/RawServer.h"
#include "support/ui/ScreenGame.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What the game's own thread spends on a reply whose body comes a byte to a chunk, 2 MB of it in 12 MB: the
/// server sends it from a thread of its own, which is not counted.
void OneByteChunks(benchmark::State& state) {
    constexpr size_t Chunks = 2'097'152;
    std::string reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    reply.reserve(reply.size() + Chunks * 6 + 5);
    for (size_t chunk = 0; chunk < Chunks; ++chunk)
        reply += "1\r\nx\r\n";
    reply += "0\r\n\r\n";
    const RawServer server([&](const std::string&) { return reply; });
    ScreenGame game;
    game.StartFromSave();
    std::optional<HttpResponse> answer;
    for (auto _ : state) {
        answer.reset();
        const double start = ThreadSeconds();
        Machine::Current().http.Send({.method = "GET", .url = server.url + "/"},
                                     [&](const HttpResponse& response) { answer = response; });
        while (!answer)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(ThreadSeconds() - start);
    }
    state.SetLabel("status " + std::to_string(answer->status) + ", " + std::to_string(answer->body.size()) +
                   " bytes of body");
}
BENCHMARK(OneByteChunks)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
