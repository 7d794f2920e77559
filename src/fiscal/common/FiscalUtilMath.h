#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers read from text. The decimal separator is that of FormatSettings()
// at the time of the call; no C or C++ locale is consulted.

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

bool FloatIsZero(double value);
bool FloatIsNonZero(double value);
bool IntIsZero(std::int64_t value);
