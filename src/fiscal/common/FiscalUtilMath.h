#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers as text. The decimal and thousands separators are those of
// FormatSettings() at the time of the call; no C or C++ locale is consulted.

// Text to float: blanks around, an optional sign, digits with at most one
// decimal separator (at least one digit), an optional exponent. Thousands
// separators, "inf", "nan" and values beyond the double range raise EConvertError.
double StrToFloat(std::u16string_view s);
bool TryStrToFloat(std::u16string_view s, double& value);

// Either "." or "," as decimal separator: after trimming, both become the
// process separator and only the last one is kept (the others are taken for
// thousands separators); then StrToFloat, which raises on bad text.
double ParseFloatAnySeparator(std::u16string_view s);
// fallback for empty text (not trimmed first) and for text that is not a number.
double ParseFloatOrDefault(std::u16string_view s, double fallback);
// s with a decimal separator before its last decimals digits ("12345", 2 gives 123.45).
double ImpliedDecimalsToFloat(std::u16string_view s, std::int16_t decimals);

// Integer text: leading blanks, an optional sign, decimal digits. Anything
// else, or a value out of range, raises EConvertError.
std::int32_t StrToInt(std::u16string_view s);
std::int64_t StrToInt64(std::u16string_view s);
bool TryStrToInt(std::u16string_view s, std::int32_t& value);
bool TryStrToInt64(std::u16string_view s, std::int64_t& value);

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

bool FloatIsZero(double value);
bool FloatIsNonZero(double value);
bool IntIsZero(std::int64_t value);
