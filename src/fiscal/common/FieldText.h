#pragma once

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"

#include <cstdint>
#include <string>

// A stored model value as stable text, the same on every machine: integers in
// decimal, money with four decimals, floating numbers in their shortest exact
// form, dates in ISO form ("" for no date). The process formats are never used.
std::u16string FieldText(const std::u16string& value);
std::u16string FieldText(std::int32_t value);
std::u16string FieldText(std::int64_t value);
std::u16string FieldText(double value);
std::u16string FieldText(Currency value);
std::u16string FieldText(TDateTime value);
