/*
 * Formats each stored model type as text that does not depend on the process settings. Doubles go
 * through std::to_chars, while money and dates are built from integer parts. NumberCode turns
 * whole doubles into integer text so they can match codes.
 */
#include "fiscal/common/FieldText.h"

#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilText.h"

#include "fiscal/common/FieldTable.h"

#include <charconv>
#include <cmath>

std::u16string FieldText(const std::u16string& value)
{
    return value;
}

std::u16string FieldText(std::int32_t value)
{
    return IntToText(value);
}

std::u16string FieldText(std::int64_t value)
{
    return IntToText(value);
}

std::u16string FieldText(double value)
{
    char buffer[32];
    // std::to_chars with no format gives the shortest text that reads back to the same double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::u16string(buffer, result.ptr);
}

std::u16string FieldText(Currency value)
{
    const std::int64_t units = value.Units;
    // The magnitude is computed unsigned so the most negative count cannot overflow; e.g. -12345
    // units gives 1 and 2345, written "-1.2345".
    const std::uint64_t magnitude =
        units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    const auto scale = static_cast<std::uint64_t>(Currency::Scale);
    return Concat(units < 0 ? u"-" : u"", IntToText(static_cast<std::int64_t>(magnitude / scale)), u".",
                  IntToZeroPaddedText(static_cast<std::int64_t>(magnitude % scale), 4));
}

std::u16string FieldText(TDateTime value)
{
    // Zero means no date, so it gives empty text rather than 1899-12-30T00:00:00.
    if (value.Value == 0)
        return {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second);
    return Concat(IntToZeroPaddedText(year, 4), u"-", IntToZeroPaddedText(month, 2), u"-",
                  IntToZeroPaddedText(day, 2), u"T", IntToZeroPaddedText(hour, 2), u":",
                  IntToZeroPaddedText(minute, 2), u":", IntToZeroPaddedText(second, 2));
}

std::u16string field_detail::NumberCode(double value)
{
    // The 1e18 bound keeps the cast inside int64; 7.0 gives "7", while 7.5 keeps its fraction and
    // so matches no code.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
        return IntToText(static_cast<std::int64_t>(value));
    return FieldText(value);
}
