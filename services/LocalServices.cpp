#include "services/LocalServices.h"

#include "services/BoundedServer.h"
#include "services/Routes.h"

#include <fmt/core.h>

#include <thread>

namespace {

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
        options.port = http.Bind(options.host, options.port);
        if (options.port < 0)
            throw std::runtime_error("cannot listen on " + options.host);
        listener = std::thread([this] { http.listen_after_bind(); });
        // A stop that came before this would be lost.
        while (!http.is_running())
            std::this_thread::yield();
    }

    Options options;
    Services::BoundedServer http;
    std::thread listener;
};

LocalServices::LocalServices(Options options) : server(std::make_unique<Server>(std::move(options))) {}

LocalServices::~LocalServices() = default;

std::string LocalServices::Url() const {
    return server->Url();
}
