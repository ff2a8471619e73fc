#include "core/GameTime.h"

#include "core/Saturate.h"
#include "core/Text.h"
#include "platform/Clock.h"
#include "platform/Machine.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr int64_t SecondsUntil(chrono::sys_days day) {
    return (day - FirstDay).count() * GameTime::Day;
}

constexpr int64_t UnixEpoch = SecondsUntil(chrono::year(1970) / 1 / 1) + 8 * GameTime::Hour;
constexpr int64_t LastSecond = SecondsUntil(chrono::year(LastYear + 1) / 1 / 1) - 1;

} // namespace

GameTime GameTime::FromUnix(int64_t unixSeconds) {
    return GameTime() + UnixEpoch + unixSeconds;
}

std::optional<GameTime> GameTime::FromCalendar(const Calendar& calendar) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    const auto [year, month, day, hour, minute, second] = calendar;
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return GameTime() + (SecondsUntil(date) + hour * Hour + minute * Minute + second);
}

std::optional<GameTime> GameTime::Parse(std::string_view text) {
    std::array<int, 6> fields{};
    for (int& field : fields) {
        const size_t end = &field == &fields.back() ? text.size() : text.find_first_of("-/ T:");
        const std::string_view digits = text.substr(0, end);
        if (end == std::string_view::npos || !Text::IsDigits(digits))
            return std::nullopt;
        field = Text::ParseInt32(digits).value_or(-1);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return FromCalendar({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
}

int64_t GameTime::ToUnix() const {
    return seconds - UnixEpoch;
}

GameTime::Calendar GameTime::ToCalendar() const {
    const chrono::year_month_day date = FirstDay + chrono::days(Date());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(seconds % Day / Hour),
            .minute = static_cast<int>(seconds % Hour / Minute),
            .second = static_cast<int>(seconds % Minute)};
}

std::string GameTime::ToString() const {
    const auto [year, month, day, hour, minute, second] = ToCalendar();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

GameTime GameTime::operator+(int64_t addedSeconds) const {
    GameTime sum;
    sum.seconds = std::clamp<int64_t>(SaturatingAdd(seconds, addedSeconds), 0, LastSecond);
    return sum;
}

int32_t Util::DateTimeToTimestamp(GameTime time) {
    return Saturate<int32_t>(time.ToUnix());
}

GameTime Util::DeviceTime() {
    return GameTime::FromUnix(Machine::Current().clock.UnixMilliseconds() / 1000);
}
