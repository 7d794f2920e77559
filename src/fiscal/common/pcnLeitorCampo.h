#pragma once

#include "fiscal/common/FieldValue.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/pcnTipoCampo.h"

#include <string_view>

// The value of a field's trimmed 8-bit content by its kind. tag is the
// field's trimmed name, upper-cased in the error message.
// floatIsIntString reads the decimal kinds as digits with implied decimals.
FieldValue ConvertFieldContent(TpcnTipoCampo kind, std::string_view tag, std::string_view content,
                               bool floatIsIntString, TTextEncoding encoding);
