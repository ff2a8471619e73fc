/*
 * Turns numbers, time spans and names into display text. Floating-point values become Decimal
 * first, so fixed-place output shares one rounding path. Large amounts are split into units of
 * four digits: the BigInt functions cut the digit string, whereas the Decimal one divides and then
 * rounds. Names pass through Markup whether or not their quality has a colour.
 */
#include "core/Format.h"

#include "core/GameTime.h"
#include "platform/Markup.h"

#include <cstdlib>

std::string Format::Fixed(Decimal number, int decimals) {
    std::string text = number.Round(decimals).ToString();
    if (decimals == 0)
        return text;
    if (text.find('.') == std::string::npos)
        text += '.';
    // Rounding has left at most `decimals` digits after the point, so this pads with zeros: "2.5"
    // with two places becomes "2.50".
    text.resize(text.find('.') + 1 + static_cast<size_t>(decimals), '0');
    return text;
}

std::string Format::Fixed(double number, int decimals) {
    return Fixed(Decimal::FromDouble(number), decimals);
}

std::string Format::Fixed(float number, int decimals) {
    return Fixed(Decimal::FromFloat(number), decimals);
}

std::string Format::Plain(double number) {
    return Decimal::FromDouble(number).ToString();
}

std::string Format::Plain(float number) {
    return Decimal::FromFloat(number).ToString();
}

std::string Format::HoursMinutesSeconds(int64_t seconds) {
    // The remainder drops whole days before the sign goes: 90061 gives "01:01:01", and so does
    // -90061.
    return fmt::format("{:02}:{}", std::abs(seconds % GameTime::Day) / GameTime::Hour,
                       MinutesSeconds(seconds));
}

std::string Format::MinutesSeconds(int64_t seconds) {
    const int64_t withinHour = std::abs(seconds % GameTime::Hour);
    return fmt::format("{:02}:{:02}", withinHour / GameTime::Minute, withinHour % GameTime::Minute);
}

namespace Util {
namespace {

constexpr int UnitStep = 10'000;
constexpr size_t UnitDigits = 4;

std::string_view UnitName(size_t unit) {
    const auto name = Define::ChinaNumberMap.find(static_cast<Define::ChinaNumberUnit>(unit));
    return name == Define::ChinaNumberMap.end() ? "未知" : name->second;
}

size_t UnitOf(const std::string& digits) {
    // Taking one from the size keeps four digits in unit 0: 9999 gives 3 / 4 = 0, 12345 gives 4 /
    // 4 = 1. A negative number stays in unit 0, so callers get all its digits.
    return digits.front() == '-' ? 0 : (digits.size() - 1) / UnitDigits;
}

std::string_view ColorOf(Define::QualityType type) {
    using enum Define::QualityType;
    switch (type) {
    case Normal: return "";
    case Good: return "lime";
    case Excellent: return "#0000FF";
    case Master: return "yellow";
    case Legend: return "orange";
    case Suit: return "red";
    case ShiShi: return "#FF69B4";
    }
    // Reached only by a number outside the enumeration.
    return "white";
}

std::string_view ColorOf(Define::HeroQualify qualify) {
    using enum Define::HeroQualify;
    switch (qualify) {
    case Normal: return "";
    case Expert: return "lime";
    case Elite: return "#0000FF";
    case Leader: return "yellow";
    }
    return "white";
}

std::string Colored(std::string_view color, std::string_view name) {
    return color.empty() ? Markup::Plain(name) : Markup::Color(color, Markup::Plain(name));
}

} // namespace

std::string ToChinaNumber(const BigInt& num) {
    std::string digits = num.ToString();
    const size_t unit = UnitOf(digits);
    if (unit == 0)
        return digits;
    const size_t leading = digits.size() - unit * UnitDigits;
    // One to four digits lead. 1234567 has three and becomes "123万"; 12345 has one and takes two
    // more, "1.23万". At least four digits follow the lead, so the second substr stays in range.
    if (leading > 2)
        return fmt::format("{}{}", digits.substr(0, leading), UnitName(unit));
    return fmt::format("{}.{}{}", digits.substr(0, leading), digits.substr(leading, 2), UnitName(unit));
}

std::string ToChinaNumber(Decimal num) {
    // Negative amounts also end here, whatever their size.
    if (num < UnitStep)
        return Format::Fixed(num, 0);
    size_t unit = 0;
    for (; num >= UnitStep; ++unit)
        num = num / UnitStep;
    return fmt::format("{}{}", num.Round(2).ToString(), UnitName(unit));
}

Define::ChinaNumber GetChinaUnit(const BigInt& num) {
    const std::string digits = num.ToString();
    const size_t unit = UnitOf(digits);
    // 1234567 gives 123 in unit Wan; the last four digits are dropped.
    return {.unit = static_cast<Define::ChinaNumberUnit>(unit),
            .num = BigInt::Parse(digits.substr(0, digits.size() - unit * UnitDigits)).value()};
}

std::string QualityColor(Define::QualityType type, std::string_view name) {
    return Colored(ColorOf(type), name);
}

std::string HeroQualifyColor(Define::HeroQualify qualify, std::string_view name) {
    return Colored(ColorOf(qualify), name);
}

} // namespace Util
