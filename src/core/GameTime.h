#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A moment on the game's wall clock, which is UTC+8 whatever the device's time zone, in whole seconds.
/// The default is the empty time, 0001-01-01 00:00:00, which is earlier than every other.
class GameTime {
public:
    static constexpr int64_t Minute = 60;
    static constexpr int64_t Hour = 60 * Minute;
    static constexpr int64_t Day = 24 * Hour;

    struct Calendar {
        int year, month, day, hour = 0, minute = 0, second = 0;
    };

    GameTime() = default;

    static GameTime FromUnix(int64_t unixSeconds);
    /// Nothing for a date or a time of day that does not exist.
    static std::optional<GameTime> FromCalendar(const Calendar& calendar);
    /// Reads a date-time as servers and people write it, on the game's clock: a date alone is its midnight;
    /// the seconds may be left out, and a fraction of one is dropped; a 'T' may stand between date and time;
    /// and a time with a zone ("Z", "+09:00", "-0530") is moved to UTC+8. Nothing for what is no date.
    static std::optional<GameTime> ParseAnyForm(std::string_view text);
    /// The name by which the save reads its times ("2026-01-05 12:00:00"); there is only the one reader.
    static std::optional<GameTime> Parse(std::string_view text) { return ParseAnyForm(text); }

    int64_t ToUnix() const;
    Calendar ToCalendar() const;
    /// "2026-01-05 12:00:00".
    std::string ToString() const;
    /// Counts calendar days, so the difference of two is the number of midnights between them.
    int64_t Date() const { return seconds / Day; }

    /// Stops at the ends of the calendar, years 1 and 9999.
    GameTime operator+(int64_t addedSeconds) const;
    GameTime operator-(int64_t takenSeconds) const { return *this + -takenSeconds; }
    /// In seconds.
    int64_t operator-(GameTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const GameTime&) const = default;

private:
    int64_t seconds = 0;
};

namespace Util {

/// Unix time in seconds, as the profile and the server hold it.
int32_t DateTimeToTimestamp(GameTime time);

/// What the device's own clock says. Timers use TimeManager::WebTime instead.
GameTime DeviceTime();

} // namespace Util
