#pragma once

#include <string>
#include <string_view>

// A date-time: days since 30 December 1899, the time of day as the fraction.
// 0 stands for "no date". Computed by calendar arithmetic only, with no time zone.
struct TDateTime {
    double Value = 0;

    friend auto operator<=>(const TDateTime&, const TDateTime&) = default;
};

// Valid when 1 <= year <= 9999, 1 <= month <= 12 and the day lies in the month.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Valid when hour < 24, minute < 60 and second < 60 (none negative).
bool TryEncodeTime(int hour, int minute, int second, TDateTime& time);
// The same, raising EConvertError on invalid parts.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second);

void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second);

// Hours and minutes, optionally seconds, separated by the process time
// separator, each one or two digits; blanks around are allowed. Anything else
// raises EConvertError.
TDateTime StrToTime(std::u16string_view s);
// "dd/mm/yyyy", followed by " hh:nn:ss" when there is a time of day, with the
// process date and time separators.
std::u16string DateTimeToStr(TDateTime value);
