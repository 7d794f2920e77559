#pragma once

#include <string>
#include <string_view>

// Numbers written as text. The decimal and thousands separators are those of
// FormatSettings() at the time of the call unless given; no C or C++ locale
// is consulted.

// The shortest general form with 15 significant digits: "1", "1,5", "1E-5", "1,5E20".
std::u16string FloatToStr(double value);
// Formatting by a mask of "0" (digit), "#" (optional digit), "." (decimal
// separator) and "," (thousands grouping); other characters before or after
// the placeholders are copied. Rounds half away from zero.
std::u16string FormatFloat(std::u16string_view mask, double value);
std::u16string FormatFloat(std::u16string_view mask, double value, char16_t decimalSeparator,
                           char16_t thousandSeparator);
// FormatFloat (FloatToStr for an empty mask) with the process's thousands
// separator removed and its decimal separator replaced by separator.
std::u16string FormatFloatWithSeparator(double value, char16_t separator, std::u16string_view mask);
// FormatFloat with "," as decimal and "." as thousands separator; mask ",0.00" when empty.
std::u16string FormatFloatCommaDecimal(double value, std::u16string_view mask);
// "0" for no decimals, else ("," when thousands) + "0." + decimals zeros.
std::u16string DecimalMask(int decimals, bool thousands);
