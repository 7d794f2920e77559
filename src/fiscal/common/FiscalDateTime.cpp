/*
 * Implements date-times as day counts from 30 December 1899 through std::chrono calendar types.
 * Encoding validates the parts and converts through sys_days. Decoding splits the whole part into
 * a calendar date and the fraction into a time of day rounded to the millisecond. StrToTime and
 * DateTimeToStr take their separators from FormatSettings, so their text follows those settings.
 */
#include "fiscal/common/FiscalDateTime.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilText.h"
#include "fiscal/common/FormatSettings.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace std::chrono;

// Day zero of the serial scale; e.g. 1 January 1900 is day 2.
constexpr sys_days kEpoch = year{1899} / December / 30;
constexpr double kMSecsPerDay = 86400000.0;

[[noreturn]] void InvalidTime(std::u16string_view s)
{
    throw EConvertError(Concat(u"'", s, u"' is not a valid time"));
}

// The time of day of a value, in whole milliseconds.
long long TimeOfDayMSecs(TDateTime value)
{
    // The absolute fraction is taken so a negative serial still gives a positive time of day.
    const double fraction = std::fabs(value.Value - std::trunc(value.Value));
    return std::llround(fraction * kMSecsPerDay);
}

} // namespace

bool TryEncodeDate(int y, int m, int d, TDateTime& date)
{
    // The year is bounded here because year_month_day::ok also accepts years outside 1..9999.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // ok rejects days past the month's end, such as 29 February in a non-leap year.
    if (!ymd.ok())
        return false;
    date.Value = static_cast<double>((sys_days{ymd} - kEpoch).count());
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, TDateTime& time)
{
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        return false;
    // e.g. 12:00:00 gives 43200000 / 86400000 = 0.5.
    time.Value = (hour * 3600000.0 + minute * 60000.0 + second * 1000.0) / kMSecsPerDay;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date))
        throw EConvertError(u"Invalid argument to date encode");
    return date;
}

TDateTime EncodeTime(int hour, int minute, int second)
{
    TDateTime time;
    if (!TryEncodeTime(hour, minute, second, time))
        throw EConvertError(u"Invalid argument to time encode");
    return time;
}

void DecodeDate(TDateTime value, int& y, int& m, int& d)
{
    const year_month_day ymd{kEpoch + days{static_cast<long long>(std::trunc(value.Value))}};
    y = static_cast<int>(ymd.year());
    m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second)
{
    // The modulo folds a time that rounds up to a full day back to 00:00:00 rather than hour 24;
    // the date is not advanced.
    const long long seconds = TimeOfDayMSecs(value) / 1000 % 86400;
    hour = static_cast<int>(seconds / 3600);
    minute = static_cast<int>(seconds / 60 % 60);
    second = static_cast<int>(seconds % 60);
}

TDateTime StrToTime(std::u16string_view s)
{
    const std::u16string_view text = TrimView(s);
    const char16_t separator = FormatSettings().TimeSeparator;
    int parts[3] = {0, 0, 0};
    int count = 0;
    std::size_t start = 0;
    while (true) {
        // find gives npos for the last part, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        const std::u16string_view part = text.substr(start, end - start);
        // A fourth part, a part longer than two characters, or one that IsDigitText refuses ends
        // the parse.
        if (count == 3 || part.size() > 2 || !IsDigitText(part))
            InvalidTime(s);
        parts[count++] = StrToInt(part);
        if (end == text.size())
            break;
        start = end + 1;
    }
    TDateTime time;
    // Hours and minutes are required, and a missing seconds part stays 0, so "9:5" gives 09:05:00.
    if (count < 2 || !TryEncodeTime(parts[0], parts[1], parts[2], time))
        InvalidTime(s);
    return time;
}

std::u16string DateTimeToStr(TDateTime value)
{
    const TFormatSettings& settings = FormatSettings();
    const std::u16string_view dateSeparator(&settings.DateSeparator, 1);
    const std::u16string_view timeSeparator(&settings.TimeSeparator, 1);
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    DecodeDate(value, y, m, d);
    DecodeTime(value, hour, minute, second);
    std::u16string text = Concat(IntToZeroPaddedText(d, 2), dateSeparator, IntToZeroPaddedText(m, 2), dateSeparator,
                                 IntToZeroPaddedText(y, 4));
    // A value with no time of day prints only the date.
    if (hour != 0 || minute != 0 || second != 0)
        text += Concat(u" ", IntToZeroPaddedText(hour, 2), timeSeparator, IntToZeroPaddedText(minute, 2),
                       timeSeparator, IntToZeroPaddedText(second, 2));
    return text;
}
