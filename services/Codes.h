#pragma once

#include "core/API.h"
#include "services/Context.h"

namespace Services {

/// Gives the reward that "codes.json" lists for the code, once to each character. The file is read anew for
/// each request, so the operator can edit it while the services run.
API::ResponseCDK RedeemCode(const Context& context, const API::RequestCDK& request);

} // namespace Services
