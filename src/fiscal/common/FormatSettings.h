#pragma once

#include <array>
#include <string>

// Process-wide date and number formats. No C or C++ locale is consulted
// anywhere: number and date texts go through these settings only.
struct TFormatSettings {
    char16_t DecimalSeparator = u'.';
    char16_t ThousandSeparator = u',';
    char16_t DateSeparator = u'/';
    char16_t TimeSeparator = u':';
    std::u16string ShortDateFormat = u"dd/mm/yyyy";
    std::array<std::u16string, 12> LongMonthNames;
    std::array<std::u16string, 12> ShortMonthNames;
    std::array<std::u16string, 7> LongDayNames;   // Sunday first
    std::array<std::u16string, 7> ShortDayNames;  // Sunday first
};

// The settings in force for the whole process.
TFormatSettings& FormatSettings();

// Sets the Brazilian Portuguese formats the agent runs with.
void SetBrazilianFormats();
