/*
 * Checks that the Brazilian formats set comma decimals, dot thousands, slash dates and Portuguese
 * names, then restores the process-wide settings.
 */
#include "fiscal/common/FormatSettings.h"

#include <gtest/gtest.h>

TEST(FormatSettings, BrazilianFormatsUseCommaForDecimalsAndPortugueseNames)
{
    const TFormatSettings saved = FormatSettings();
    SetBrazilianFormats();
    const TFormatSettings& s = FormatSettings();
    EXPECT_EQ(s.DecimalSeparator, u',');
    EXPECT_EQ(s.ThousandSeparator, u'.');
    EXPECT_EQ(s.DateSeparator, u'/');
    EXPECT_EQ(s.ShortMonthNames[2], u"mar");
    EXPECT_EQ(s.LongDayNames[6], u"sábado");
    FormatSettings() = saved;
}
