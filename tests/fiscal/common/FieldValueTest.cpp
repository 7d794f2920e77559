#include "fiscal/common/FieldValue.h"
#include "fiscal/common/FiscalException.h"
#include "ProcessFormats.h"

#include <gtest/gtest.h>

#include <limits>

TEST(FiscalCurrency, StoresTheNearestTenThousandthOfTheDoubleRead)
{
    struct Case { double value; std::int64_t units; };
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

TEST(FieldValue, ConvertsToTheTypesOfTheModels)
{
    ProcessFormats formats;
    EXPECT_EQ(AsText(FieldValue{std::int32_t{4}}), u"4");
    EXPECT_EQ(AsText(FieldValue{std::int64_t{-12345678901}}), u"-12345678901");
    EXPECT_EQ(AsText(FieldValue{1.5}), u"1,5");
    EXPECT_EQ(AsText(FieldValue{1.0}), u"1");
    EXPECT_EQ(AsText(FieldValue{u"x"}), u"x");
    EXPECT_EQ(AsText(FieldValue{EncodeDate(2019, 5, 6)}), u"06/05/2019");

    EXPECT_EQ(AsInt32(FieldValue{u"57"}), 57);
    EXPECT_EQ(AsInt32(FieldValue{u"-3"}), -3);
    EXPECT_EQ(AsInt32(FieldValue{2.5}), 2);
    EXPECT_EQ(AsInt32(FieldValue{3.5}), 4);
    EXPECT_EQ(AsInt64(FieldValue{std::int32_t{7}}), 7);
    for (const FieldValue& bad : {FieldValue{u""}, FieldValue{u"abc"}, FieldValue{u"1,5"},
                                  FieldValue{std::int64_t{1} << 40}, FieldValue{1e30}})
        EXPECT_THROW(AsInt32(bad), EConvertError);

    EXPECT_DOUBLE_EQ(AsDouble(FieldValue{u"1,25"}), 1.25);
    EXPECT_DOUBLE_EQ(AsDouble(FieldValue{std::int64_t{3}}), 3);
    EXPECT_THROW(AsDouble(FieldValue{u""}), EConvertError);

    EXPECT_EQ(AsCurrency(FieldValue{0.12345}).Units, 1235);
    EXPECT_EQ(AsCurrency(FieldValue{std::int32_t{2}}).Units, 20000);
    EXPECT_EQ(AsCurrency(FieldValue{std::int64_t{-2}}).Units, -20000);
    EXPECT_THROW(AsCurrency(FieldValue{std::numeric_limits<std::int64_t>::max()}), EConvertError);
    EXPECT_THROW(AsCurrency(FieldValue{1e300}), EConvertError);

    EXPECT_EQ(AsDateTime(FieldValue{std::int32_t{0}}), TDateTime{});
    EXPECT_EQ(AsDateTime(FieldValue{EncodeDate(2019, 5, 6)}).Value, 43591);
    EXPECT_THROW(AsDateTime(FieldValue{u"06/05/2019"}), EConvertError);
}
