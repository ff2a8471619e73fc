/*
 * Wraps GMP's mpz_class with 64-bit conversions that also hold where `long` is narrower, clamps
 * values too large for the target type, and checks divisors before GMP sees a zero, which it
 * answers with a signal and not an exception.
 */
#include "core/BigInt.h"

#include "core/Saturate.h"
#include "core/Text.h"

#include <limits>
#include <stdexcept>

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    const std::optional<std::string_view> digits = Text::AsInteger(text);
    if (!digits)
        return std::nullopt;
    BigInt result;
    result.value.set_str(std::string(*digits), 10);
    return result;
}

BigInt BigInt::Pow(const BigInt& base, uint32_t exponent) {
    BigInt result;
    mpz_pow_ui(result.value.get_mpz_t(), base.value.get_mpz_t(), exponent);
    return result;
}

int32_t BigInt::ToInt32() const {
    return Saturate<int32_t>(ToInt64());
}

int64_t BigInt::ToInt64() const {
    using Limits = std::numeric_limits<int64_t>;
    if (value.fits_slong_p())
        return value.get_si();
    // Where `long` has 32 bits, a value can reach this point and still fit. -2^63 needs 64 bits
    // and saturates to exactly itself.
    if (mpz_sizeinbase(value.get_mpz_t(), 2) > Limits::digits)
        return Sign() < 0 ? Limits::min() : Limits::max();
    int64_t magnitude = 0;
    mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, value.get_mpz_t());
    return Sign() * magnitude;
}

double BigInt::ToDouble() const {
    using Limits = std::numeric_limits<double>;
    if (mpz_sizeinbase(value.get_mpz_t(), 2) > Limits::max_exponent)
        return Sign() * Limits::max();
    return value.get_d();
}

BigInt& BigInt::Scale(int64_t numerator, int32_t denominator) {
    if (denominator == 0)
        throw std::domain_error("division by zero");
    if (std::in_range<long>(numerator))
        value *= static_cast<long>(numerator);
    else
        *this *= numerator;
    // Multiplying first keeps the fraction: 199 scaled by 150 and 100 is 29850 / 100 = 298, while
    // dividing first gives 150.
    value /= denominator;
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    if (other.Sign() == 0)
        throw std::domain_error("division by zero");
    return Assign(value / other.value);
}

void BigInt::AssignWide(int64_t number) {
    // The smallest int64_t has no positive counterpart, so the negation is done unsigned.
    // mpz_import knows no sign; it is put back below.
    const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    mpz_import(value.get_mpz_t(), 1, 1, sizeof magnitude, 0, 0, &magnitude);
    if (number < 0)
        value = -value;
}
