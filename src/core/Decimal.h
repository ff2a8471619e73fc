#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BigInt;

/// A 128-bit decimal of 34 digits: diamonds, prices and base props. It is always finite.
class Decimal {
public:
    Decimal() = default;
    template <std::signed_integral Integer>
    Decimal(Integer number) : Decimal(FromInt64(number)) {}

    /// Keeps 15 significant digits.
    static Decimal FromDouble(double number);
    /// Keeps 7 significant digits.
    static Decimal FromFloat(float number);
    /// Digits with an optional sign and fraction, as ToString writes them.
    static std::optional<Decimal> Parse(std::string_view text);

    /// Without an exponent and without trailing zeros in the fraction.
    std::string ToString() const;
    double ToDouble() const;
    /// These three drop the fraction.
    BigInt ToBigInt() const;
    int64_t ToInt64() const;
    int32_t ToInt32() const;

    /// Rounds half away from zero.
    Decimal Round(int decimals) const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    /// Throws std::domain_error for a divisor of 0.
    friend Decimal operator/(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a) { return 0 - a; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

private:
    struct Library;

    static Decimal FromInt64(int64_t number);

    /// 0 × 10^0.
    std::array<uint64_t, 2> bits{0, 0x3040000000000000};
};
