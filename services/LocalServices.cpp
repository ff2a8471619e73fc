#include "services/LocalServices.h"

#include "services/Routes.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace {

constexpr size_t WorkerThreads = 4;

int64_t MachineTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Lets a restart take its port back at once. The default would also let two servers share one port.
void ReuseAddress(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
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
        http.set_socket_options(ReuseAddress);
        Services::AddRoutes(http, options);
        Listen();
    }

    ~Server() {
        http.stop();
        listener.join();
    }

    std::string Url() const { return fmt::format("http://{}:{}", options.host, options.port); }

private:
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
