#pragma once

#include "services/Http.h"

#include <memory>
#include <string>

namespace Services {

/// An HTTP server that no client can hold up for the others. One thread reads and writes every connection
/// without waiting on any of them, and a connection costs a socket and a small buffer until its request has
/// arrived whole. The requests are then answered on a small pool of workers, and those that hash a password
/// on threads of their own, taking turns between client addresses, so hashing never stalls the connections
/// that are still arriving nor the requests that hash nothing.
///
/// A connection carries one request. Its header must arrive within a few seconds, and its body, like its
/// reply, must keep moving and arrive at a least rate, fixed when the header tells its length. A request
/// beyond a limit is answered with the status that names the limit, and large bodies share one budget, of
/// which each client address may hold a share, so memory stays bounded however many connections there are.
class HttpServer {
public:
    /// The threads of the pool that runs `Handler::admit`, and `Handler::serve` for what hashes nothing.
    static constexpr int WorkerCount = 4;

    /// The least pace of a body, either way, in bytes a second. A body is cut off once nothing of it has
    /// moved for 5 s, and in any case once it has had 5 s and its length at this pace. So a save of the
    /// largest size still crosses a slow line, and going faster earns nothing.
    static constexpr double LeastBytesPerSecond = 64 << 10;

    /// Listens on `host` and `port`, or on any free port when it is 0. Throws std::runtime_error when it
    /// cannot. `leastBytesPerSecond` is for tests that cannot wait for a large body at the usual pace.
    HttpServer(const std::string& host, int port, Http::Handler handler,
               double leastBytesPerSecond = LeastBytesPerSecond);
    /// Closes every connection at once, and waits for the requests that are being served.
    ~HttpServer();

    int Port() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Services
