/*
 * Converts the game's UTC+8 wall clock between a count of seconds since 0001-01-01, Unix time,
 * calendar fields and text. Each conversion into a GameTime goes through operator+, which clamps
 * the count to years 1 to 9999, so the calendar code can rely on a count that is never negative.
 * ParseAnyForm eats its text from the front with the small Take helpers, lets FromCalendar judge
 * the fields, and only then shifts a time that named a zone.
 */
#include "core/GameTime.h"

#include "core/Saturate.h"
#include "platform/Clock.h"
#include "platform/Machine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

constexpr int64_t SecondsUntil(chrono::sys_days day) {
    return (day - FirstDay).count() * GameTime::Day;
}

// Midnight of 1970-01-01 in Greenwich is already 08:00 on the game's clock, so FromUnix(0) gives
// 1970-01-01 08:00:00.
constexpr int64_t UnixEpoch = SecondsUntil(chrono::year(1970) / 1 / 1) + 8 * GameTime::Hour;
constexpr int64_t LastSecond = SecondsUntil(chrono::year(LastYear + 1) / 1 / 1) - 1;

constexpr int64_t GameZone = 8 * GameTime::Hour;
/// The widest offset that any place on earth keeps.
constexpr int64_t WidestZone = 14 * GameTime::Hour;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Takes one of `characters` from the front of `text`.
bool Take(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos)
        return false;
    // Only a match shortens the view, so after a failed Take the caller can try another form on
    // the same text.
    text.remove_prefix(1);
    return true;
}

void SkipSpaces(std::string_view& text) {
    while (Take(text, " "))
        ;
}

/// The leading digits of `text`, at most `maxDigits` of them.
std::string_view LeadingDigits(std::string_view text, size_t maxDigits) {
    size_t length = 0;
    while (length < std::min(maxDigits, text.size()) && IsDigit(text[length]))
        ++length;
    return text.substr(0, length);
}

/// Takes a number of one up to `maxDigits` digits from the front of `text`.
std::optional<int> TakeNumber(std::string_view& text, size_t maxDigits) {
    const std::string_view digits = LeadingDigits(text, maxDigits);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses an empty run of digits and a number too large for int; either way `text` stays as it
    // was.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    text.remove_prefix(digits.size());
    return value;
}

/// Takes one or more digits from the front of `text` without reading them, however many there are.
bool SkipDigits(std::string_view& text) {
    const size_t length = LeadingDigits(text, text.size()).size();
    text.remove_prefix(length);
    return length > 0;
}

/// Reads "Z", "+09:00", "+0900" or "+09", as seconds east of Greenwich.
std::optional<int64_t> TakeZone(std::string_view& text) {
    constexpr size_t FieldDigits = 2;
    if (Take(text, "Zz"))
        return 0;
    const bool isWest = text.starts_with('-');
    if (!Take(text, "+-"))
        return std::nullopt;
    const int hours = TakeNumber(text, FieldDigits).value_or(-1);
    int minutes = 0;
    // At most two digits went to the hours, so "+0900" leaves "00" here, and "+09" leaves nothing
    // and keeps the minutes at 0. A colon with no digits behind it gives -1, which is refused
    // below.
    if (Take(text, ":") || (!text.empty() && IsDigit(text.front())))
        minutes = TakeNumber(text, FieldDigits).value_or(-1);
    const int64_t offset = hours * GameTime::Hour + minutes * GameTime::Minute;
    if (hours < 0 || minutes < 0 || minutes * GameTime::Minute >= GameTime::Hour || offset > WidestZone)
        return std::nullopt;
    return isWest ? -offset : offset;
}

} // namespace

GameTime GameTime::FromUnix(int64_t unixSeconds) {
    // Added in two steps so that each sum is clamped; adding the two plain integers first could
    // overflow for an extreme input.
    return GameTime() + UnixEpoch + unixSeconds;
}

std::optional<GameTime> GameTime::FromCalendar(const Calendar& calendar) {
    const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
    const auto [year, month, day, hour, minute, second] = calendar;
    // The ranges come first because the chrono month and day types hold only small values; ok()
    // then catches what depends on the month, such as 30 February.
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return GameTime() + (SecondsUntil(date) + hour * Hour + minute * Minute + second);
}

std::optional<GameTime> GameTime::ParseAnyForm(std::string_view text) {
    constexpr size_t YearDigits = 4;
    constexpr size_t FieldDigits = 2;
    // A missing number becomes -1, which lies outside each range in FromCalendar, so the fields
    // need no checks of their own here.
    const auto field = [&text](size_t digits) { return TakeNumber(text, digits).value_or(-1); };
    SkipSpaces(text);
    Calendar calendar{.year = field(YearDigits)};
    // Remembered before it is taken, because the second separator must be the same: "2026/01/05"
    // passes and "2026-01/05" does not.
    const char separator = text.empty() ? ' ' : text.front();
    if (!Take(text, "-/"))
        return std::nullopt;
    calendar.month = field(FieldDigits);
    if (!Take(text, std::string_view(&separator, 1)))
        return std::nullopt;
    calendar.day = field(FieldDigits);

    std::optional<int64_t> zone;
    SkipSpaces(text);
    if (Take(text, "Tt") || (!text.empty() && IsDigit(text.front()))) {
        calendar.hour = field(FieldDigits);
        if (!Take(text, ":"))
            return std::nullopt;
        calendar.minute = field(FieldDigits);
        if (Take(text, ":"))
            calendar.second = field(FieldDigits);
        // Game time is whole seconds, and the milliseconds of the other time server are cut off the same way.
        if (Take(text, ".,") && !SkipDigits(text))
            return std::nullopt;
        SkipSpaces(text);
        if (!text.empty()) {
            zone = TakeZone(text);
            if (!zone)
                return std::nullopt;
        }
        SkipSpaces(text);
    }
    const std::optional<GameTime> local = FromCalendar(calendar);
    // Whatever is left over, such as words after a bare date, makes the whole text invalid.
    if (!text.empty() || !local)
        return std::nullopt;
    if (!zone)
        return local;
    // For "12:00:00+09:00" the shift is 28800 - 32400 = -3600, which gives 11:00:00 on the game's
    // clock.
    const int64_t shift = GameZone - *zone;
    const GameTime moved = *local + shift;
    // Moved past either end of the calendar, it would be another time than the one that was sent.
    return moved - *local == shift ? std::optional(moved) : std::nullopt;
}

int64_t GameTime::ToUnix() const {
    return seconds - UnixEpoch;
}

GameTime::Calendar GameTime::ToCalendar() const {
    const chrono::year_month_day date = FirstDay + chrono::days(Date());
    // At 45296 seconds into a day, 45296 / 3600 = 12, the remaining 2096 / 60 = 34, and 56 are
    // left: 12:34:56.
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
    // The sum saturates before the clamp, since one that wrapped around would be clamped to the
    // wrong end.
    sum.seconds = std::clamp<int64_t>(SaturatingAdd(seconds, addedSeconds), 0, LastSecond);
    return sum;
}

int32_t Util::DateTimeToTimestamp(GameTime time) {
    return Saturate<int32_t>(time.ToUnix());
}

GameTime Util::DeviceTime() {
    return GameTime::FromUnix(Machine::Current().clock.UnixMilliseconds() / 1000);
}
