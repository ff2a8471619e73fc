#pragma once

#include <httplib.h>

namespace Services {

/// An HTTP server that a slow client cannot hold up for long, nor make the others wait for. A connection
/// carries one request, which must arrive within a few seconds, or at least at the pace of an upload over a
/// poor line; and each connection has a worker of its own, up to a limit far above the number of players who
/// share the services, so one that is still arriving delays nobody.
class BoundedServer final : public httplib::Server {
public:
    BoundedServer();

    /// The port that it listens on from now, which is a free one when `port` is 0; or -1.
    int Bind(const std::string& host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace Services
