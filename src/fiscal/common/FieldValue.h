#pragma once

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"

#include <cstdint>
#include <string>
#include <variant>

// A field read by the tag reader: text, a 32-bit or 64-bit integer, a
// date-time or a floating number.
using FieldValue = std::variant<std::u16string, std::int32_t, std::int64_t, TDateTime, double>;

// Conversions of a field value to the types of the models. Floating values and
// date-times round half to even where an integer is asked for. Text converts
// as StrToInt, StrToInt64 and StrToFloat do and raises EConvertError when it is
// not such a number (empty text included); a value out of the target's range
// raises too.
std::u16string AsText(const FieldValue& value);
std::int32_t AsInt32(const FieldValue& value);
std::int64_t AsInt64(const FieldValue& value);
double AsDouble(const FieldValue& value);
Currency AsCurrency(const FieldValue& value);
// Numbers count as days; text raises EConvertError.
TDateTime AsDateTime(const FieldValue& value);
