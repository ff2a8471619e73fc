#pragma once

#include "core/GameTime.h"

namespace Util {

/// What a clock in the device's own time zone shows at that moment. No timer of the game may use it.
GameTime ToLocalTime(int64_t unixSeconds);

/// The local time of an HTTP date, such as "Mon, 05 Jan 2026 04:00:00 GMT"; the empty time for other text.
GameTime ParseHttpDate(const std::string& text);

} // namespace Util
