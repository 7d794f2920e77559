#pragma once

#include "fiscal/common/FieldValue.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/pcnTipoCampo.h"

#include <string_view>

// The value of a field's trimmed content by its kind. tag is the field's
// trimmed name, upper-cased in the error message.
// floatIsIntString reads the decimal kinds as digits with implied decimals.
// Texts are decoded within the budget (DecodeXmlValue).
FieldValue ConvertFieldContent(TpcnTipoCampo kind, std::u16string_view tag, std::u16string_view content,
                               bool floatIsIntString, TDecodeBudget& budget);
