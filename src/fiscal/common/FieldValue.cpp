/*
 * Converts the tag reader's variant values to model types by visiting whichever alternative is
 * held. Integer targets go through one 64-bit path before any narrower range check. Money is
 * scaled directly from integers, or else from the exact double conversion. Every failure raises
 * EConvertError.
 */
#include "fiscal/common/FieldValue.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilFormat.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <cmath>
#include <limits>

namespace {

// Merges the lambdas into one visitor, so std::visit picks the overload for the held alternative.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

std::int64_t RoundToInt64(double value)
{
    // nearbyint uses the current rounding mode, ties to even by default: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(value);
    // The test is negated so that NaN, which fails every comparison, also raises; 2^63 itself is
    // excluded because it does not fit in int64.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63))
        throw EConvertError(FloatToStr(value) + u" is out of the integer range");
    return static_cast<std::int64_t>(rounded);
}

} // namespace

std::u16string AsText(const FieldValue& value)
{
    return std::visit(Overloaded{
                          [](const std::u16string& text) { return text; },
                          [](std::int32_t i) { return IntToText(i); },
                          [](std::int64_t i) { return IntToText(i); },
                          [](TDateTime d) { return DateTimeToStr(d); },
                          [](double d) { return FloatToStr(d); },
                      },
                      value);
}

std::int32_t AsInt32(const FieldValue& value)
{
    // Reuses the 64-bit parsing and rounding, then narrows with a range check.
    const std::int64_t wide = AsInt64(value);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        throw EConvertError(IntToText(wide) + u" is out of the integer range");
    return static_cast<std::int32_t>(wide);
}

std::int64_t AsInt64(const FieldValue& value)
{
    return std::visit(Overloaded{
                          [](const std::u16string& text) { return StrToInt64(text); },
                          [](std::int32_t i) { return std::int64_t{i}; },
                          [](std::int64_t i) { return i; },
                          [](TDateTime d) { return RoundToInt64(d.Value); },
                          [](double d) { return RoundToInt64(d); },
                      },
                      value);
}

double AsDouble(const FieldValue& value)
{
    return std::visit(Overloaded{
                          [](const std::u16string& text) { return StrToFloat(text); },
                          [](std::int32_t i) { return static_cast<double>(i); },
                          [](std::int64_t i) { return static_cast<double>(i); },
                          [](TDateTime d) { return d.Value; },
                          [](double d) { return d; },
                      },
                      value);
}

Currency AsCurrency(const FieldValue& value)
{
    // Any int32 times the scale fits in int64, so no check is needed here.
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return Currency{std::int64_t{*i} * Currency::Scale};
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        // kLimit is the largest whole amount whose units still fit in int64.
        constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / Currency::Scale;
        if (*i > kLimit || *i < -kLimit)
            throw EConvertError(IntToText(*i) + u" is out of the money range");
        return Currency{*i * Currency::Scale};
    }
    return DoubleToCurrency(AsDouble(value));
}

TDateTime AsDateTime(const FieldValue& value)
{
    // Text is refused rather than parsed, so a date must arrive as a date or a number.
    if (const auto* text = std::get_if<std::u16string>(&value))
        throw EConvertError(Concat(u"'", *text, u"' is not a valid date and time"));
    return TDateTime{AsDouble(value)};
}
