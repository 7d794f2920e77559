/*
 * Tests the day-count date and time encoding. Dates count whole days from 30 December 1899, times
 * add the fraction of a day, and decoding, time parsing and formatting use the same scale. Invalid
 * parts make TryEncodeDate return false and make the other functions throw EConvertError.
 */
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalException.h"
#include "ProcessFormats.h"

#include <gtest/gtest.h>

#include <array>

TEST(FiscalDateTime, DatesCountDaysFromTheEndOf1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30).Value, 0);
    // 1 January 1900 is 2 because 31 December 1899 is 1. Years 1 to 9999 are the whole valid
    // range, from -693593 to 2958465.
    EXPECT_EQ(EncodeDate(1900, 1, 1).Value, 2);
    EXPECT_EQ(EncodeDate(2019, 5, 6).Value, 43591);
    EXPECT_EQ(EncodeDate(1899, 12, 29).Value, -1);
    EXPECT_EQ(EncodeDate(2024, 2, 29).Value, 45351);
    EXPECT_EQ(EncodeDate(1, 1, 1).Value, -693593);
    EXPECT_EQ(EncodeDate(9999, 12, 31).Value, 2958465);
    // 14:30 is 14.5 / 24 = 0.6041666… of a day, which is added to the date's count.
    EXPECT_DOUBLE_EQ((EncodeDate(2019, 5, 6).Value + EncodeTime(14, 30, 0).Value), 43591.604166666664);

    TDateTime unused;
    // 2023 and 1900 are not leap years, since 1900 is a century not divisible by 400. Month 13,
    // month 0, day 0, April 31, year 0 and year 10000 fall outside the ranges.
    const int invalid[][3] = {{2023, 2, 29}, {1900, 2, 29}, {2019, 13, 1}, {2019, 0, 1},
                              {2019, 4, 31}, {0, 1, 1},     {10000, 1, 1}, {2019, 1, 0}};
    for (const auto& d : invalid) {
        EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2], unused)) << d[0] << "-" << d[1] << "-" << d[2];
        EXPECT_THROW(EncodeDate(d[0], d[1], d[2]), EConvertError);
    }
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 60), EConvertError);
    EXPECT_THROW(EncodeTime(-1, 0, 0), EConvertError);
}

TEST(FiscalDateTime, DecodingGivesThePartsBack)
{
    const TDateTime value{EncodeDate(2020, 2, 29).Value + EncodeTime(23, 59, 59).Value};
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0;
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s);
    EXPECT_EQ((std::array{y, m, d, h, n, s}), (std::array{2020, 2, 29, 23, 59, 59}));
}

TEST(FiscalDateTime, TimeTextUsesTheProcessTimeSeparator)
{
    ProcessFormats formats;
    EXPECT_DOUBLE_EQ(StrToTime(u"10:30:00").Value, EncodeTime(10, 30, 0).Value);
    // Surrounding spaces and single-digit parts are accepted, and the seconds may be left out. A
    // dot separator, a zone suffix, a fourth part, a three-digit hour or a sign throws.
    EXPECT_DOUBLE_EQ(StrToTime(u" 7:5:3 ").Value, EncodeTime(7, 5, 3).Value);
    EXPECT_DOUBLE_EQ(StrToTime(u"10:30").Value, EncodeTime(10, 30, 0).Value);
    for (const std::u16string_view bad : {u"", u"10", u"10:", u"24:00:00", u"10:60", u"1:2:3:4", u"a:b:c",
                                          u"10:30:00Z", u"100:00", u"10.30.00", u"-1:00"})
        EXPECT_THROW(StrToTime(bad), EConvertError) << std::string(bad.begin(), bad.end());
}

TEST(FiscalDateTime, DateTimeToStr)
{
    ProcessFormats formats;
    EXPECT_EQ(DateTimeToStr(EncodeDate(2019, 5, 6)), u"06/05/2019");
    EXPECT_EQ(DateTimeToStr(TDateTime{EncodeDate(2019, 5, 6).Value + EncodeTime(14, 30, 5).Value}),
              u"06/05/2019 14:30:05");
    // Dates without a time print only the date, and the zero value prints 30/12/1899.
    EXPECT_EQ(DateTimeToStr(TDateTime{}), u"30/12/1899");
}
