#include "services/LocalServices.h"

#include "core/API.h"
#include "core/Archive.h"

#include <fmt/chrono.h>
#include <httplib.h>

#include <thread>

namespace {

constexpr int32_t NewestBuild = 69;
constexpr int32_t OldestAcceptedBuild = 69;
constexpr size_t WorkerThreads = 4;

int64_t MachineTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

template <class Record>
void Answer(httplib::Response& response, const Record& record) {
    response.set_content(ToJson(record), "application/json");
}

} // namespace

class LocalServices::Server {
public:
    explicit Server(Options given) : options(std::move(given)) {
        if (!options.now)
            options.now = MachineTime;
        http.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        // An idle connection would hold a worker, and with it the end of the game, until it timed out.
        http.set_keep_alive_max_count(1);
        AddRoutes();
        Listen();
    }

    ~Server() {
        http.stop();
        listener.join();
    }

    std::string Url() const { return fmt::format("http://{}:{}", options.host, options.port); }

private:
    void AddRoutes() {
        http.Get("/rest/api3.do", [this](const httplib::Request&, httplib::Response& response) {
            Answer(response, API::ResponseTime{.data = {.t = std::to_string(options.now())}});
        });
        http.Get("/getSysTime.do", [this](const httplib::Request&, httplib::Response& response) {
            constexpr int64_t ZoneSeconds = 8 * 3600;
            const std::tm time = fmt::gmtime(static_cast<std::time_t>(options.now() / 1000 + ZoneSeconds));
            Answer(response, API::ReponseTimeSuning{.sysTime1 = fmt::format("{:%Y%m%d%H%M%S}", time),
                                                    .sysTime2 = fmt::format("{:%Y-%m-%d %H:%M:%S}", time)});
        });
        http.Post(API::RequestVersionInfoV2::Path, [](const httplib::Request&, httplib::Response& response) {
            Answer(response, API::ResponseVersionInfoV2{.minBundleVersion = OldestAcceptedBuild,
                                                        .curBundleVersion = NewestBuild});
        });
    }

    void Listen() {
        if (options.port == 0)
            options.port = http.bind_to_any_port(options.host);
        else if (!http.bind_to_port(options.host, options.port))
            options.port = -1;
        if (options.port < 0)
            throw std::runtime_error("cannot listen on " + options.host);
        listener = std::thread([this] { http.listen_after_bind(); });
        // A stop that came before this would be lost.
        while (!http.is_running())
            std::this_thread::yield();
    }

    Options options;
    httplib::Server http;
    std::thread listener;
};

LocalServices::LocalServices(Options options) : server(std::make_unique<Server>(std::move(options))) {}

LocalServices::~LocalServices() = default;

std::string LocalServices::Url() const {
    return server->Url();
}
