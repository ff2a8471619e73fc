#pragma once

#include "core/API.h"
#include "services/Context.h"

namespace Services {

/// Checks the ID's form, its check digit and that its holder has turned 18. It asks no registry, and neither
/// the ID nor the name is kept or logged.
API::RenZhengResponse CheckRealName(const Context& context, const API::RenZhengRequest& request);

} // namespace Services
