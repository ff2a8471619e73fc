/*
 * Wraps the decimal128 functions of the BID library. Operands go out through Library::Bits and
 * results come back through Library::Value, which turns NaN into 0 and infinity into the largest
 * finite value of the same sign, so no Decimal holds either; comparison and ToString count on
 * that. Arithmetic rounds to 34 digits with ties to even, while Round takes ties away from zero.
 */
#include "core/Decimal.h"

#include "core/BigInt.h"
#include "core/Saturate.h"
#include "core/Text.h"

#include <bid_conf.h>
#include <bid_functions.h>
#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace {

constexpr _IDEC_round Nearest = BID_ROUNDING_TO_NEAREST;
constexpr std::string_view Largest = "9999999999999999999999999999999999E6111";

// The library reports inexact results here; the game has no use for that.
thread_local _IDEC_flags flags;

} // namespace

/// Moves values into and out of the library's type.
struct Decimal::Library {
    static BID_UINT128 Bits(Decimal number) { return {{number.bits[0], number.bits[1]}}; }

    static Decimal Value(BID_UINT128 bits) {
        if (bid128_isNaN(bits))
            return {};
        if (bid128_isInf(bits))
            return Read(fmt::format("{}{}", bid128_isSigned(bits) ? "-" : "", Largest));
        Decimal number;
        number.bits = {bits.w[0], bits.w[1]};
        return number;
    }

    static Decimal Read(std::string text) { return Value(bid128_from_string(text.data(), Nearest, &flags)); }
};

Decimal Decimal::FromInt64(int64_t number) {
    return Library::Value(bid128_from_int64(number));
}

Decimal Decimal::FromDouble(double number) {
    // One digit before the point and 14 after it: 0.1 + 0.2, as a double 0.30000000000000004,
    // becomes 0.3.
    return Library::Read(fmt::format("{:.14E}", number));
}

Decimal Decimal::FromFloat(float number) {
    // Going through FromDouble would keep the float's binary error: 0.1f would give
    // 0.100000001490116.
    return Library::Read(fmt::format("{:.6E}", number));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const bool isFractionSound = point == std::string_view::npos || Text::IsDigits(text.substr(point + 1));
    if (!Text::IsDigits(whole.substr(whole.starts_with('-') ? 1 : 0)) || !isFractionSound)
        return std::nullopt;
    return Library::Read(std::string(text));
}

std::string Decimal::ToString() const {
    // A zero can carry an exponent, as in 0E-2; the trimming below would strip its only digit and
    // then look at the back of an empty string.
    if (*this == 0)
        return "0";

    // The library writes a sign, the coefficient and the exponent: "-1250E-2".
    std::array<char, 64> buffer{};
    bid128_to_string(buffer.data(), Library::Bits(*this), &flags);
    const std::string written = buffer.data();
    const size_t mark = written.find('E');
    std::string digits = written.substr(1, mark - 1);
    int exponent = std::stoi(written.substr(mark + 1));

    // "-1250E-2" is trimmed to 125 with exponent -1; the point then goes in one place from the
    // end, which gives "-12.5".
    for (; exponent < 0 && digits.back() == '0'; ++exponent)
        digits.pop_back();
    const auto places = static_cast<size_t>(std::abs(exponent));
    if (exponent >= 0) {
        digits.append(places, '0');
    } else {
        // "+5E-3" is padded to 0005, so that a digit stands before the point: 0.005.
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return written.front() == '-' ? "-" + digits : digits;
}

double Decimal::ToDouble() const {
    return bid128_to_binary64(Library::Bits(*this), Nearest, &flags);
}

BigInt Decimal::ToBigInt() const {
    // The library only adds to a flag set and does not clear it, so this test needs a fresh one.
    // The invalid mark means the whole part is outside 64 bits; the digits then travel as text.
    _IDEC_flags raised = 0;
    const int64_t small = bid128_to_int64_int(Library::Bits(*this), &raised);
    if (!(raised & BID_INVALID_EXCEPTION))
        return small;
    const std::string text = ToString();
    return BigInt::Parse(text.substr(0, text.find('.'))).value();
}

int64_t Decimal::ToInt64() const {
    return ToBigInt().ToInt64();
}

int32_t Decimal::ToInt32() const {
    return Saturate<int32_t>(ToInt64());
}

Decimal Decimal::Round(int decimals) const {
    // 2.345 to 2 places is shifted to 234.5, rounded to 235 and shifted back to 2.35. With -2
    // places, 1250 becomes 1300.
    const BID_UINT128 shifted = bid128_scalbn(Library::Bits(*this), decimals, Nearest, &flags);
    const BID_UINT128 whole = bid128_round_integral_nearest_away(shifted, &flags);
    return Library::Value(bid128_scalbn(whole, -decimals, Nearest, &flags));
}

Decimal operator+(Decimal a, Decimal b) {
    using Library = Decimal::Library;
    return Library::Value(bid128_add(Library::Bits(a), Library::Bits(b), Nearest, &flags));
}

Decimal operator-(Decimal a, Decimal b) {
    using Library = Decimal::Library;
    return Library::Value(bid128_sub(Library::Bits(a), Library::Bits(b), Nearest, &flags));
}

Decimal operator*(Decimal a, Decimal b) {
    using Library = Decimal::Library;
    return Library::Value(bid128_mul(Library::Bits(a), Library::Bits(b), Nearest, &flags));
}

Decimal operator/(Decimal a, Decimal b) {
    using Library = Decimal::Library;
    // Without this check Library::Value would turn 1 / 0 into the largest value and 0 / 0 into 0.
    if (b == 0)
        throw std::domain_error("division by zero");
    return Library::Value(bid128_div(Library::Bits(a), Library::Bits(b), Nearest, &flags));
}

// The ordering is weak because 1.0 and 1.00 differ in their bits yet compare equal. With NaN kept
// out, neither less nor greater does mean equal.
std::weak_ordering operator<=>(Decimal a, Decimal b) {
    using Library = Decimal::Library;
    if (bid128_quiet_less(Library::Bits(a), Library::Bits(b), &flags))
        return std::weak_ordering::less;
    if (bid128_quiet_greater(Library::Bits(a), Library::Bits(b), &flags))
        return std::weak_ordering::greater;
    return std::weak_ordering::equivalent;
}
