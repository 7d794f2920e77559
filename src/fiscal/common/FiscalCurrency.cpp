#include "fiscal/common/FiscalCurrency.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilFormat.h"

#include <bit>
#include <optional>

namespace {

// The exact product of the double and the scale, rounded to the nearest
// integer (ties to even) in integer arithmetic on the double's binary digits;
// nullopt for NaN, infinities and results beyond the money range.
std::optional<std::int64_t> ScaledExactly(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // value = +-mantissa * 2^-shift
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int shift = biased == 0 ? 1074 : 1075 - biased;
    if (shift <= 0)
        return std::nullopt;
    unsigned __int128 units = 0;
    if (shift < 70) {  // from 70 on the product is below a quarter
        const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * Currency::Scale;
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        const unsigned __int128 rest = product & ((half << 1) - 1);
        units = product >> shift;
        if (rest > half || (rest == half && (units & 1) != 0))
            ++units;
    }
    const bool negative = (bits >> 63) != 0;
    if (units > (static_cast<unsigned __int128>(1) << 63) - (negative ? 0 : 1))
        return std::nullopt;
    const auto magnitude = static_cast<std::uint64_t>(units);
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

} // namespace

Currency DoubleToCurrency(double value)
{
    if (const auto units = ScaledExactly(value))
        return Currency{*units};
    throw EConvertError(FloatToStr(value) + u" is out of the money range");
}
