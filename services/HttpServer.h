#pragma once

#include "services/Http.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstddef>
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
/// reply, must keep moving at a least rate for as long as it lasts, so a slow line gets all the time that it
/// needs and a drip is cut off within seconds. A request beyond a limit is answered with the status that
/// names the limit. Bodies take memory as they arrive and share one budget, of which each client address may
/// hold a share, so memory stays bounded however many connections there are; the requests of each address
/// wait in a queue of its own, and the queues take turns for the workers.
class HttpServer {
public:
    /// The threads of the pool that runs `Handler::serve` for what hashes nothing and costs something.
    static constexpr int WorkerCount = 4;

    /// The least pace of a body, either way, in bytes a second over each `PaceWindow` from its start: in each
    /// it must move this much, or what is left of it. A body is also cut off once nothing of it has moved for
    /// 5 s. A phone on a slow line moves tens of kilobytes a second, and one byte every few seconds is cut
    /// off within a window.
    static constexpr double LeastBytesPerSecond = 8 << 10;
    static constexpr std::chrono::seconds PaceWindow{4};

    /// The connections that one client address may have open at once; one more is answered 503 with
    /// `Retry-After` and closed. A game has a few open at a time, so this leaves room for many players behind
    /// one address, and one address can hold only a small part of the files and memory that all share.
    static constexpr size_t ConnectionsPerAddress = 512;

    /// Listens on `host` and `port`, or on any free port when it is 0. Throws std::runtime_error when it
    /// cannot. `leastBytesPerSecond` and `connectionsPerAddress` are for tests that cannot wait for a large
    /// body at the usual pace, or open so many connections.
    HttpServer(const std::string& host, int port, Http::Handler handler,
               double leastBytesPerSecond = LeastBytesPerSecond,
               size_t connectionsPerAddress = ConnectionsPerAddress);
    /// Closes every connection at once, and waits for the requests that are being served.
    ~HttpServer();

    int Port() const;

    /// What the shares count as one client: an IPv4 address, or the /64 network of an IPv6 one, since its
    /// client can take any address of its network. An IPv4 client of a server that listens on both is its
    /// IPv4 address.
    static boost::asio::ip::address ClientOf(const boost::asio::ip::address& address);

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Services
