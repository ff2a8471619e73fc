/*
 * Joins the routes to an HTTP server and owns the options that both are built from, with a clock
 * filled in beforehand and the bound port written back for the URL.
 */
#include "services/LocalServices.h"

#include "services/HttpServer.h"
#include "services/Routes.h"

#include <fmt/core.h>

#include <chrono>

namespace {

int64_t MachineTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

class LocalServices::Server {
public:
    explicit Server(Options given)
        : options(WithClock(std::move(given))), http(options.host, options.port, Services::Routes(options)) {
        options.port = http.Port();
    }

    std::string Url() const { return fmt::format("http://{}:{}", options.host, options.port); }

private:
    static Options WithClock(Options options) {
        if (!options.now)
            options.now = MachineTime;
        return options;
    }

    // Declared before `http` because the routes keep a reference to it: it must be built first and
    // destroyed only after the server has finished its requests.
    Options options;
    Services::HttpServer http;
};

LocalServices::LocalServices(Options options) : server(std::make_unique<Server>(std::move(options))) {}

LocalServices::~LocalServices() = default;

std::string LocalServices::Url() const {
    return server->Url();
}
