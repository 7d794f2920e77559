/*
 * Tests number formatting under the process separators, which by default are a comma for decimals
 * and a dot for thousands. It covers FloatToStr's shortest general form, masks built from 0, #,
 * '.' and the ',' thousands flag, and the helpers that force a given separator.
 */
#include "fiscal/common/FiscalUtilFormat.h"
#include "ProcessFormats.h"

#include <gtest/gtest.h>

TEST(FiscalUtilFormat, FloatToStrGivesTheShortestGeneralForm)
{
    ProcessFormats formats;
    struct Case { double value; std::u16string_view expected; };
    // The exponent form starts at 1E15 and below 0.0001. 123456789012345 has fifteen digits and
    // stays plain, while 0.00001 becomes 1E-5.
    const Case cases[] = {
        {1, u"1"},           {1.5, u"1,5"},          {0.1 + 0.2, u"0,3"},   {-2.25, u"-2,25"},
        {0, u"0"},           {0.0001, u"0,0001"},    {0.00001, u"1E-5"},    {1.5e20, u"1,5E20"},
        {1e15, u"1E15"},     {123456789012345.0, u"123456789012345"},       {1234.5678, u"1234,5678"},
        {100, u"100"},       {-1.25e-7, u"-1,25E-7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
}

TEST(FiscalUtilFormat, MaskFormatting)
{
    ProcessFormats formats;
    struct Case { std::u16string_view mask; double value; std::u16string_view expected; };
    // Masks round half away from zero, so 0.125 gives 0,13 and -0.125 gives -0,13. 2.675 gives
    // 2,67 because its double lies just below the decimal. A result that rounds to zero loses its
    // minus sign.
    const Case cases[] = {
        {u"0.00", 4, u"4,00"},          {u"#0.00", 3, u"3,00"},          {u"0.00", 2.675, u"2,67"},
        {u"0.00", 0.125, u"0,13"},      {u"0.00", -0.125, u"-0,13"},     {u"0.00", -0.001, u"0,00"},
        {u",0.00", 1234567.891, u"1.234.567,89"},                       {u"0.##", 1.5, u"1,5"},
        {u"#.##", 0.5, u",5"},          {u"0", 2.5, u"3"},               {u"000", 7, u"007"},
        {u"0.00", 9.999, u"10,00"},     {u"R$ 0.00 un", 1, u"R$ 1,00 un"},
        {u"0.000", 0.0006, u"0,001"},   {u"0.00", 0.004, u"0,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.mask, c.value), c.expected) << std::string(c.mask.begin(), c.mask.end());

    // The given decimal separator is used and thousands grouping is dropped, and an empty mask
    // writes the general form. FormatFloatCommaDecimal groups with a dot and writes two decimals
    // for an empty mask.
    EXPECT_EQ(FormatFloatWithSeparator(4, u'.', u"0.00"), u"4.00");
    EXPECT_EQ(FormatFloatWithSeparator(1234.5, u'.', u",0.00"), u"1234.50");
    EXPECT_EQ(FormatFloatWithSeparator(1.5, u'.', u""), u"1.5");
    EXPECT_EQ(FormatFloatCommaDecimal(1234.5, u""), u"1.234,50");
    // The flag adds the leading ',' of a grouped mask, and with zero decimals the mask is just
    // '0'.
    EXPECT_EQ(DecimalMask(0, true), u"0");
    EXPECT_EQ(DecimalMask(3, true), u",0.000");
    EXPECT_EQ(DecimalMask(2, false), u"0.00");
}

TEST(FiscalUtilFormat, FormatFloatCommaDecimalIgnoresTheProcessSeparators)
{
    ProcessFormats formats(u'.', u',');
    // Swapped process separators change FormatFloat but not FormatFloatCommaDecimal.
    EXPECT_EQ(FormatFloatCommaDecimal(1234.5, u""), u"1.234,50");
    EXPECT_EQ(FormatFloat(u",0.00", 1234.5), u"1,234.50");
}
