/*
 * Tests number parsing. ParseFloatOrDefault and ParseFloatAnySeparator read either a comma or a
 * dot as the decimal separator, whatever the process and the C locale use. StrToFloat, StrToInt,
 * StrToInt64 and ImpliedDecimalsToFloat are strict and throw EConvertError. A shared table of
 * cases runs under both process separators and under a C locale whose decimal point is a comma.
 */
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilFormat.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "ProcessFormats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// In the table, the last separator is the decimal one and earlier ones are dropped as grouping. So
// '1.234,56' and '1,234.56' both give 1234.56, and '1.5.' gives 15. Inner spaces, hex, inf, nan,
// full-width digits and overflow give the default.
struct FloatCase {
    std::u16string_view text;
    double expected;
};

// ParseFloatOrDefault with default -1.
constexpr FloatCase kAnySeparatorCases[] = {
    {u"1.234,56", 1234.56}, {u"1,234.56", 1234.56}, {u",5", 0.5},     {u"1.234.567,8", 1234567.8},
    {u"", -1},              {u"abc", -1},           {u" 10 ", 10},    {u"10.5", 10.5},
    {u"-2,5", -2.5},        {u"+3", 3},             {u"5,", 5},       {u"1e3", 1000},
    {u"1,5E-2", 0.015},     {u"1 000", -1},         {u"inf", -1},     {u"nan", -1},
    {u"0x10", -1},          {u"1e", -1},            {u"1e400", -1},   {u".", -1},
    {u"-", -1},             {u"1.5.", 15},          {u"   ", -1},     {u"\uFF11", -1},
};

} // namespace

TEST(FiscalUtilMath, EitherSeparatorIsReadAsDecimalWhateverTheProcessSeparator)
{
    // Runs the table with a comma and then a dot as the process decimal separator, with the other
    // as thousands.
    for (const char16_t decimal : {u',', u'.'}) {
        ProcessFormats formats(decimal, decimal == u',' ? u'.' : u',');
        for (const FloatCase& c : kAnySeparatorCases)
            EXPECT_DOUBLE_EQ(ParseFloatOrDefault(c.text, -1), c.expected)
                << std::string(c.text.begin(), c.text.end()) << " with " << char(decimal);
    }
}

TEST(FiscalUtilMath, NumbersIgnoreTheCLocaleOfTheProcess)
{
    // A locale whose decimal point is a comma: an installed one first.
    const char* names[] = {"pt_BR.UTF-8", "de_DE.UTF-8", "pt_BR.utf8", "de_DE.utf8"};
    const char* chosen = nullptr;
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    // Else the one the build compiled.
    if (!chosen && setenv("LOCPATH", TM_TEST_LOCALE_DIR, 1) == 0 && std::setlocale(LC_ALL, "de_DE.UTF-8"))
        chosen = "de_DE.UTF-8";
    // Skips unless the chosen locale really uses a comma decimal point, resetting to C so later
    // tests are not affected.
    if (!chosen || std::string(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma available";
    }
    {
        // With a dot as the process separator, output uses the dot even though the C locale would
        // write a comma.
        ProcessFormats formats(u'.', u',');
        for (const FloatCase& c : kAnySeparatorCases)
            EXPECT_DOUBLE_EQ(ParseFloatOrDefault(c.text, -1), c.expected);
        EXPECT_EQ(FloatToStr(1.5), u"1.5");
        EXPECT_EQ(FormatFloat(u"0.00", 4), u"4.00");
    }
    std::setlocale(LC_ALL, "C");
}

TEST(FiscalUtilMath, RunOfSeparatorsIsReadInOnePass)
{
    ProcessFormats formats;
    // All separators but the last are dropped as grouping, so this text reads as ,5 = 0.5, and the
    // mixed one as 12,5 = 12.5.
    const std::u16string commas = std::u16string(100000, u',') + u"5";
    EXPECT_DOUBLE_EQ(ParseFloatAnySeparator(commas), 0.5);
    const std::u16string mixed = u"1" + std::u16string(50000, u'.') + u"2,5";
    EXPECT_DOUBLE_EQ(ParseFloatAnySeparator(mixed), 12.5);
}

TEST(FiscalUtilMath, StrictConversionsRaise)
{
    ProcessFormats formats;
    EXPECT_THROW(ParseFloatAnySeparator(u"abc"), EConvertError);
    EXPECT_THROW(ParseFloatAnySeparator(u""), EConvertError);
    EXPECT_THROW(StrToFloat(u"1.5"), EConvertError);  // "." is not the process separator
    EXPECT_DOUBLE_EQ(StrToFloat(u" 1,5 "), 1.5);
    // The last n digits are decimals, so 12345 with 2 is 123.45. A shorter text gets leading
    // zeros, so 5 with 3 is 0.005. Empty text is 0, and a non-digit throws.
    EXPECT_DOUBLE_EQ(ImpliedDecimalsToFloat(u"100", 2), 1);
    EXPECT_DOUBLE_EQ(ImpliedDecimalsToFloat(u"12345", 4), 1.2345);
    EXPECT_DOUBLE_EQ(ImpliedDecimalsToFloat(u"12345", 2), 123.45);
    EXPECT_DOUBLE_EQ(ImpliedDecimalsToFloat(u"5", 3), 0.005);
    EXPECT_DOUBLE_EQ(ImpliedDecimalsToFloat(u"", 2), 0);
    EXPECT_DOUBLE_EQ(ImpliedDecimalsToFloat(u"7", 0), 7);
    EXPECT_THROW(ImpliedDecimalsToFloat(u"12a45", 2), EConvertError);
}

TEST(FiscalUtilMath, IntegerText)
{
    struct Case { std::u16string_view text; bool ok; std::int32_t value; };
    // Leading spaces and a sign are allowed, but trailing spaces, hex in the 0x or $ form and
    // decimals are not. Both int32 limits parse, and one past the maximum fails.
    const Case cases[] = {
        {u"35", true, 35},       {u"  -7", true, -7},        {u"+0012", true, 12},
        {u"2147483647", true, 2147483647}, {u"-2147483648", true, -2147483647 - 1},
        {u"2147483648", false, 0}, {u"", false, 0},          {u"-", false, 0},
        {u"1 ", false, 0},       {u"0x1F", false, 0},        {u"$1F", false, 0},
        {u"1.5", false, 0},
    };
    for (const Case& c : cases) {
        std::int32_t value = -99;
        EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << std::string(c.text.begin(), c.text.end());
        if (c.ok)
            EXPECT_EQ(value, c.value);
        else
            EXPECT_THROW(StrToInt(c.text), EConvertError);
    }
    // StrToInt64 reads down to the int64 minimum and throws one past the maximum.
    EXPECT_EQ(StrToInt64(u"-9223372036854775808"), -9223372036854775807LL - 1);
    EXPECT_THROW(StrToInt64(u"9223372036854775808"), EConvertError);
}
