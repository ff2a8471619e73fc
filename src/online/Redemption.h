#pragma once

#include "core/Outcome.h"

#include <functional>
#include <string>

/// Redemption codes. The server answers a code with one reward, which is granted whole or not at all, and
/// once, whatever has become of the dialog that sent it.
namespace Redemption {

/// Whether this save has redeemed exactly this code.
bool hasExchange(const std::string& key);

/// Sends a code as the player typed it. The reply is toasted, and `onGranted` runs after a grant.
Outcome Redeem(std::string input, std::function<void()> onGranted);
/// Sends a code as it is.
Outcome CDKCode(const std::string& key, std::function<void()> onGranted);

} // namespace Redemption
