#pragma once

#include "services/Http.h"
#include "services/LocalServices.h"

namespace Services {

/// Every path of the protocol, and the limits on what each reads. `options` must outlive what it returns.
Http::Handler Routes(const LocalServices::Options& options);

} // namespace Services
