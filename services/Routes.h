#pragma once

#include "services/LocalServices.h"

namespace httplib {
class Server;
}

namespace Services {

/// Gives the server every path of the protocol, and the limits on what it reads. `options` must outlive it.
void AddRoutes(httplib::Server& http, const LocalServices::Options& options);

} // namespace Services
