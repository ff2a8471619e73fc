#pragma once

#include "online/ServerReply.h"

#include <string>
#include <string_view>

/// The check that a device must pass once, before its first character is made. The game keeps only that it
/// was passed, and neither the ID nor the name.
namespace RealName {

bool IsVerified();

/// Sends an adult's ID and name to the server. A minor is refused with a notice whose button quits.
Outcome Verify(const std::string& id, const std::string& name, OnReply done);

} // namespace RealName

namespace Util {

/// In years of 365 days, by the device's clock; 0 when the ID holds no date of birth.
double GetIDAge(std::string_view id);

} // namespace Util
