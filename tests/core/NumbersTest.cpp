/*
 * Pins the arithmetic and text rules that game values depend on: big integers, exact decimals,
 * saturating conversions, number formats and seeded random draws. Conversions to a narrower type
 * stop at its limits instead of wrapping. Fractions are cut toward zero in integer conversions but
 * rounded half away from zero in Format. The random tests reset the seed first, so their results
 * repeat.
 */
#include "core/Format.h"
#include "core/Random.h"
#include "core/Saturate.h"
#include "core/Text.h"
#include "support/RulesTest.h"

#include <cmath>
#include <set>

namespace {

using Int64 = std::numeric_limits<int64_t>;
using Int32 = std::numeric_limits<int32_t>;

TEST(BigInt, KeepsSixtyFourBitsAndSaturatesBeyondThem) {
    for (const int64_t value : {Int64::min(), Int64::max(), int64_t{-5'000'000'000}, int64_t{0}}) {
        EXPECT_EQ(BigInt(value).ToString(), std::to_string(value));
        EXPECT_EQ(BigInt(value).ToInt64(), value);
    }
    EXPECT_EQ(BigInt::Pow(10, 30).ToInt64(), Int64::max());
    EXPECT_EQ((-BigInt::Pow(10, 30)).ToInt32(), Int32::min());
    // The product 15,000,000,000 is formed before the division, and neither it nor the factor may
    // be narrowed to 32 bits.
    EXPECT_EQ(BigInt(3).Scale(5'000'000'000, 2), 7'500'000'000);
}

TEST(BigInt, DividesTowardZeroAndNeverByZero) {
    EXPECT_EQ(BigInt(-7) / 2, -3);
    // Multiplying first gives -21 / 2, cut to -10. Dividing first would give -3 * 3 = -9.
    EXPECT_EQ(BigInt(-7).Scale(3, 2), -10);
    EXPECT_THROW(BigInt(1) / 0, std::domain_error);
}

TEST(Numbers, ParseOnlyWhatIsANumber) {
    for (const char* text : {"", "-", "1 2", "0x10", "1e5", "12a", "--1", "1.", "NaN"}) {
        EXPECT_FALSE(BigInt::Parse(text)) << text;
        EXPECT_FALSE(Decimal::Parse(text)) << text;
        EXPECT_FALSE(Text::ParseInt32(text)) << text;
    }
    EXPECT_EQ(Text::ParseInt32(" +17 "), 17);
    EXPECT_FALSE(Text::ParseInt32("2147483648"));
    // A leading zero does not mean octal.
    EXPECT_EQ(Big("010"), 10);
}

TEST(Decimal, IsExactAndConvertsAtItsStatedPrecision) {
    EXPECT_EQ(Dec("0.1") + Dec("0.2"), Dec("0.3"));
    // The double sum is 0.30000000000000004; keeping 15 significant digits brings it back to 0.3.
    // Floats keep 7, as the 1.234568 below shows.
    EXPECT_EQ(Decimal::FromDouble(0.1 + 0.2).ToString(), "0.3");
    EXPECT_EQ(Decimal::FromDouble(1234567890123456789.0).ToString(), "1234567890123460000");
    EXPECT_EQ(Decimal::FromFloat(1.23456789f).ToString(), "1.234568");
    EXPECT_EQ(Dec("-0.00500").ToString(), "-0.005");
    EXPECT_EQ(Dec("-2.9").ToBigInt(), -2);
    EXPECT_EQ(Dec("123456789012345678901234.9").ToBigInt(), Big("123456789012345678901234"));
    // NaN has no nearest value and becomes 0, while infinity goes to the limit on its side.
    EXPECT_EQ(Decimal::FromDouble(std::nan("")), 0);
    EXPECT_EQ(Decimal::FromDouble(-HUGE_VAL).ToInt32(), Int32::min());
}

TEST(Numbers, NarrowingSaturates) {
    EXPECT_EQ(Saturate<int32_t>(3e9), Int32::max());
    EXPECT_EQ(Saturate<int64_t>(-1e30f), Int64::min());
    EXPECT_EQ(Saturate<int32_t>(-2.9), -2);
    EXPECT_EQ(Saturate<int32_t>(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(Int32::max(), 1), Int32::max());
    EXPECT_EQ(SaturatingMultiply(Int64::max(), -2), Int64::min());
}

TEST(Format, RoundsHalfAwayFromZero) {
    EXPECT_EQ(Format::Fixed(2.5, 0), "3");
    EXPECT_EQ(Format::Fixed(-2.5, 0), "-3");
    // The nearest double to 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00.
    EXPECT_EQ(Format::Fixed(1.005, 2), "1.01");
    EXPECT_EQ(Format::Fixed(0.05f, 3), "0.050");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Format::Fixed(-0.01, 1), "0.0");
    EXPECT_EQ(Format::Plain(0.2 * 3), "0.6");
    // The sign is dropped: 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(Format::HoursMinutesSeconds(-3725), "01:02:05");
    // Whole hours are left out, so exactly one hour shows as zero.
    EXPECT_EQ(Format::MinutesSeconds(3600), "00:00");
}

TEST(Format, ChineseUnitsCutBigIntegersAndRoundDecimals) {
    // The unit is chosen before rounding, which is why 99999999 rounds to 10000万 and not to 1亿.
    // Cutting never shows more than the player has: 999999 gives 99.99万. Negative numbers stay
    // unabbreviated.
    const struct {
        const char *number, *cut, *rounded;
    } cases[] = {
        {"9999", "9999", "9999"},          {"10000", "1.00万", "1万"},
        {"10050", "1.00万", "1.01万"},     {"999999", "99.99万", "100万"},
        {"1234567", "123万", "123.46万"},  {"99999999", "9999万", "10000万"},
        {"123456789", "1.23亿", "1.23亿"}, {"-50000", "-50000", "-50000"},
    };
    for (const auto& [number, cut, rounded] : cases) {
        EXPECT_EQ(Util::ToChinaNumber(Big(number)), cut);
        EXPECT_EQ(Util::ToChinaNumber(Dec(number)), rounded);
    }
    // Past the last named unit the text says so instead of failing.
    EXPECT_EQ(Util::ToChinaNumber(BigInt::Pow(10, 72)), "1.00未知");
    EXPECT_EQ(Util::ToChinaNumber(Dec("9999.6")), "10000");
    EXPECT_EQ(Util::GetChinaUnit(49999).unit, Define::ChinaNumberUnit::Wan);
    EXPECT_EQ(Util::GetChinaUnit(49999).num, 4);
}

// Four plain draws and four draws of other kinds must leave the generator at the same point, so
// that the fifth agrees. A kind that used more or fewer outputs would shift every later result of
// a seed.
TEST(Random, EveryDrawTakesOneOutput) {
    Util::SetSeed(7);
    for (int draw = 0; draw < 4; ++draw)
        Util::HundredRand();
    const int32_t fifth = Util::RandomRange(0, 1'000'000);

    Util::SetSeed(7);
    // A range with no choice in it still uses up one output.
    EXPECT_EQ(Util::RandomRange(3, 3), 3);
    // This range holds 2^32 values, one more than a 32-bit count can express.
    Util::RangeRight(Int32::min(), Int32::max());
    Util::RandomFloat(1, 2);
    Util::RandomRange(0, 1);
    EXPECT_EQ(Util::RandomRange(0, 1'000'000), fifth);
}

TEST(Random, RangesReachTheirEndsAndNoFurther) {
    Util::SetSeed(1);
    std::set<int> open, closed;
    for (int draw = 0; draw < 200; ++draw) {
        open.insert(Util::RandomRange(-1, 2));
        closed.insert(Util::RangeRight(-1, 2));
    }
    // RandomRange leaves out its upper end; RangeRight includes it.
    EXPECT_EQ(open, (std::set{-1, 0, 1}));
    EXPECT_EQ(closed, (std::set{-1, 0, 1, 2}));

    std::vector list{1, 2, 3};
    // Asking for more than the list holds yields each element once, and the list is left empty.
    const std::vector<int> taken = Util::RandomTake(list, 5);
    EXPECT_EQ(std::multiset(taken.begin(), taken.end()), (std::multiset{1, 2, 3}));
    EXPECT_TRUE(list.empty());
}

} // namespace
