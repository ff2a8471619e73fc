/*
 * Turns Unix seconds and HTTP dates into calendar time in the device's zone.
 */
#include "online/LocalTime.h"

#include "core/Saturate.h"

#include <ctime>
#include <iomanip>
#include <sstream>

GameTime Util::ToLocalTime(int64_t unixSeconds) {
    constexpr int FirstYear = 1900;
    const auto moment = Saturate<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // std::tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026.
    return GameTime::FromCalendar({local.tm_year + FirstYear, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, local.tm_sec})
        .value_or(GameTime());
}

GameTime Util::ParseHttpDate(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::tm utc{};
    std::string zone;
    stream >> std::get_time(&utc, "%a, %d %b %Y %H:%M:%S") >> zone;
    // timegm reads the fields as UTC. A failed parse leaves `zone` empty, so it ends here too.
    return zone == "GMT" ? ToLocalTime(timegm(&utc)) : GameTime();
}
