#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// A signed integer of any size: gold, damage and hit points. Division truncates toward zero.
///
/// It takes 64-bit integers on every machine, although GMP's own interface uses `long`, and it takes no
/// floating-point value at all.
class BigInt {
public:
    BigInt() = default;
    template <std::signed_integral Integer>
    BigInt(Integer number) {
        if (std::in_range<long>(number))
            value = static_cast<long>(number);
        else
            AssignWide(number);
    }

    /// Decimal digits with an optional sign.
    static std::optional<BigInt> Parse(std::string_view text);
    static BigInt Pow(const BigInt& base, uint32_t exponent);

    std::string ToString() const { return value.get_str(); }
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    double ToDouble() const;
    int Sign() const { return sgn(value); }

    /// Multiplies and then divides, in place: the shape of nearly every percentage in the rules.
    BigInt& Scale(int64_t numerator, int32_t denominator);

    BigInt& operator+=(const BigInt& other) { return Assign(value + other.value); }
    BigInt& operator-=(const BigInt& other) { return Assign(value - other.value); }
    BigInt& operator*=(const BigInt& other) { return Assign(value * other.value); }
    /// Throws std::domain_error for a divisor of 0.
    BigInt& operator/=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
    friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
    friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
    friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
    friend BigInt operator-(BigInt a) { return std::move(a.Assign(-a.value)); }

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.value == b.value; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        return cmp(a.value, b.value) <=> 0;
    }

private:
    template <class Expression>
    BigInt& Assign(const Expression& expression) {
        value = expression;
        return *this;
    }
    void AssignWide(int64_t number);

    mpz_class value;
};
