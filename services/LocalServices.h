#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// Stands in for the outside servers that the game needs. It answers real HTTP, on threads of its own, for
/// as long as it lives.
class LocalServices {
public:
    struct Options {
        /// Where the services keep their files.
        std::string dataDir;
        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
        /// Milliseconds since 1970 UTC; the machine's clock when empty.
        std::function<int64_t()> now;
    };

    /// Throws std::runtime_error when it cannot listen.
    explicit LocalServices(Options options);
    ~LocalServices();

    std::string Url() const;

private:
    class Server;
    std::unique_ptr<Server> server;
};
