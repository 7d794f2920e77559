/*
 * Tests the conversion of doubles into currency stored as whole ten-thousandths, and the
 * conversion of FieldValue variants into text, integers, doubles, currency and dates. Rounding is
 * checked against fixed cases and against a long double reference over two hundred thousand random
 * rounds. Out-of-range, non-finite and unparsable inputs must throw EConvertError.
 */
#include "fiscal/common/FieldValue.h"
#include "fiscal/common/FiscalException.h"
#include "ProcessFormats.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

TEST(FiscalCurrency, StoresTheNearestTenThousandthOfTheDoubleRead)
{
    struct Case { double value; std::int64_t units; };
    // 922337203685477.5 gives 9223372036854775000 units, just under the int64 maximum of
    // 9223372036854775807. The next case tried above it, 922337203685477.6, would give
    // 9223372036854776000, so it throws.
    const Case cases[] = {
        {1.2345678901, 12346}, {0.12345, 1235}, {0.00005, 1}, {0.00025, 3},  {-0.12345, -1235},
        {10.5, 105000},        {0, 0},          {922337203685477.5, 9223372036854775000LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoubleToCurrency(c.value).Units, c.units) << c.value;

    for (const double bad : {1e300, -1e300, 922337203685477.6, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()})
        EXPECT_THROW(DoubleToCurrency(bad), EConvertError) << bad;
}

namespace {

// The rounding of the exact product in long double (64 significant bits hold
// a double times 10000 exactly), the reference the integer rounding must equal.
std::optional<std::int64_t> LongDoubleUnits(double value)
{
    // nearbyintl rounds in the current rounding mode, which by default sends an exact tie to the
    // even neighbour.
    const long double rounded = std::nearbyintl(static_cast<long double>(value) * Currency::Scale);
    // The negated test also rejects NaN, since every comparison with NaN is false. -2^63 itself
    // passes because it fits in int64, while 2^63 does not.
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

} // namespace

TEST(FiscalCurrency, EqualsTheLongDoubleRoundingOnRandomValues)
{
    std::mt19937_64 random(20261213);
    // Units up to 2^62, shifted right by 0 to 18 bits, give magnitudes from tiny to near the edge
    // of int64. Dividing by 20000 halves a ten-thousandth, so an odd n lands on a tie whenever the
    // quotient is exact.
    std::uniform_int_distribution<std::int64_t> units(-(std::int64_t{1} << 62), std::int64_t{1} << 62);
    std::uniform_int_distribution<int> digits(0, 18);
    // The fixed values are the smallest subnormal and normal doubles, ties of ten-thousandths,
    // values at and around the 2^52 integer limit, both ends of the int64 unit range, the largest
    // double and negative zero.
    std::vector<double> values{0x1p-1074, -0x1p-1074, 0x1p-1022, 0.5e-4, 1.5e-4, 2.5e-4, -2.5e-4,
                               0x1p52, 0x1p51 + 0.5, -922337203685477.5808, 922337203685477.5807,
                               std::numeric_limits<double>::max(), -0.0};
    for (int i = 0; i < 200000; ++i) {
        // ties and near-ties of ten-thousandths, decimals of any length, any bit pattern
        const std::int64_t n = units(random) >> digits(random);
        values.push_back(static_cast<double>(n) / 20000);
        values.push_back(static_cast<double>(n) / std::pow(10.0, digits(random)));
        // Raw 64-bit patterns also produce NaNs, infinities and subnormals, which must throw or
        // round as the reference does.
        values.push_back(std::bit_cast<double>(random()));
    }
    for (const double value : values) {
        const std::optional<std::int64_t> expected = LongDoubleUnits(value);
        if (expected)
            ASSERT_EQ(DoubleToCurrency(value).Units, *expected) << value;
        else
            ASSERT_THROW(DoubleToCurrency(value), EConvertError) << value;
    }
}

TEST(FieldValue, ConvertsToTheTypesOfTheModels)
{
    ProcessFormats formats;
    // AsText writes a double with the process decimal comma and no trailing zeros, and writes a
    // date as day/month/year.
    EXPECT_EQ(AsText(FieldValue{std::int32_t{4}}), u"4");
    EXPECT_EQ(AsText(FieldValue{std::int64_t{-12345678901}}), u"-12345678901");
    EXPECT_EQ(AsText(FieldValue{1.5}), u"1,5");
    EXPECT_EQ(AsText(FieldValue{1.0}), u"1");
    EXPECT_EQ(AsText(FieldValue{u"x"}), u"x");
    EXPECT_EQ(AsText(FieldValue{EncodeDate(2019, 5, 6)}), u"06/05/2019");

    EXPECT_EQ(AsInt32(FieldValue{u"57"}), 57);
    EXPECT_EQ(AsInt32(FieldValue{u"-3"}), -3);
    // A double rounds to the nearest integer with ties to even, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(AsInt32(FieldValue{2.5}), 2);
    EXPECT_EQ(AsInt32(FieldValue{3.5}), 4);
    EXPECT_EQ(AsInt64(FieldValue{std::int32_t{7}}), 7);
    // Empty or non-numeric text, a comma decimal and values beyond the 32-bit range all throw.
    for (const FieldValue& bad : {FieldValue{u""}, FieldValue{u"abc"}, FieldValue{u"1,5"},
                                  FieldValue{std::int64_t{1} << 40}, FieldValue{1e30}})
        EXPECT_THROW(AsInt32(bad), EConvertError);

    EXPECT_DOUBLE_EQ(AsDouble(FieldValue{u"1,25"}), 1.25);
    EXPECT_DOUBLE_EQ(AsDouble(FieldValue{std::int64_t{3}}), 3);
    EXPECT_THROW(AsDouble(FieldValue{u""}), EConvertError);

    // Integers are scaled by 10000 into units, so the int64 maximum overflows and throws, as does
    // 1e300.
    EXPECT_EQ(AsCurrency(FieldValue{0.12345}).Units, 1235);
    EXPECT_EQ(AsCurrency(FieldValue{std::int32_t{2}}).Units, 20000);
    EXPECT_EQ(AsCurrency(FieldValue{std::int64_t{-2}}).Units, -20000);
    EXPECT_THROW(AsCurrency(FieldValue{std::numeric_limits<std::int64_t>::max()}), EConvertError);
    EXPECT_THROW(AsCurrency(FieldValue{1e300}), EConvertError);

    // Integer zero is the zero date, and a date converts to its day count, 43591 for 6 May 2019.
    // Date text is not parsed.
    EXPECT_EQ(AsDateTime(FieldValue{std::int32_t{0}}), TDateTime{});
    EXPECT_EQ(AsDateTime(FieldValue{EncodeDate(2019, 5, 6)}).Value, 43591);
    EXPECT_THROW(AsDateTime(FieldValue{u"06/05/2019"}), EConvertError);
}
