#include "services/Database.h"
#include "services/LocalServices.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace {

constexpr int DefaultPort = 51111;

LocalServices::Options ReadOptions(int argc, char** argv) {
    LocalServices::Options options{.dataDir = ".", .port = DefaultPort};
    for (int index = 1; index < argc; index += 2) {
        const std::string_view name = index + 1 < argc ? argv[index] : "";
        if (name == "--data-dir")
            options.dataDir = argv[index + 1];
        else if (name == "--host")
            options.host = argv[index + 1];
        else if (name == "--port")
            options.port = std::stoi(argv[index + 1]);
        else
            throw std::invalid_argument(
                "usage: emberwatch-services [--data-dir DIR] [--host HOST] [--port N]");
    }
    return options;
}

/// Every connection takes a file, and the database a few more. The soft limit that a shell hands down is
/// often a small part of what the system allows this process.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max)
        return;
    const rlim_t given = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        fmt::print(stderr, "services: keeping the limit of {} open files: {}\n", given, std::strerror(errno));
}

} // namespace

int main(int argc, char** argv) try {
    // Blocked before the workers start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    Services::Database::PrepareServingProcess();
    RaiseOpenFileLimit();

    const LocalServices services(ReadOptions(argc, argv));
    fmt::print("Listening on {}\n", services.Url());
    std::fflush(stdout);
    int received = 0;
    return sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
