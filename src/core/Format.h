#pragma once

#include "core/BigInt.h"
#include "core/Decimal.h"
#include "core/Define.h"

#include <fmt/core.h>

#include <string>

/// How numbers are written for the player. Every pattern rounds half away from zero.
namespace Format {

/// Exactly `decimals` places: 2.5 with none is "3", with two "2.50".
std::string Fixed(Decimal number, int decimals);
std::string Fixed(double number, int decimals);
std::string Fixed(float number, int decimals);

/// As short as the value allows: "0.5", "108".
std::string Plain(double number);
std::string Plain(float number);

/// "hh:mm:ss" and "mm:ss" of a span, without its sign and without the larger units.
std::string HoursMinutesSeconds(int64_t seconds);
std::string MinutesSeconds(int64_t seconds);

} // namespace Format

namespace Util {

/// In units of 10^4, cut and never rounded: "9999", "1.00万", "123万".
std::string ToChinaNumber(const BigInt& num);
/// In units of 10^4, rounded to at most two places: "1.5万", "2万".
std::string ToChinaNumber(Decimal num);
/// Counts, levels and prices take the decimal form.
template <std::signed_integral Integer>
std::string ToChinaNumber(Integer num) {
    return ToChinaNumber(Decimal(num));
}

Define::ChinaNumber GetChinaUnit(const BigInt& num);

/// The name in the colour of its quality. The name is shown as it is, whatever it holds.
std::string QualityColor(Define::QualityType type, std::string_view name);
std::string HeroQualifyColor(Define::HeroQualify qualify, std::string_view name);

} // namespace Util
