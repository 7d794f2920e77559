#include "fiscal/common/FiscalCurrency.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilFormat.h"

#include <cmath>

Currency DoubleToCurrency(double value)
{
    // The long double product keeps the double's digits until the one rounding.
    const long double rounded = std::nearbyintl(static_cast<long double>(value) * Currency::Scale);
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
        throw EConvertError(FloatToStr(value) + u" is out of the money range");
    return Currency{static_cast<std::int64_t>(rounded)};
}
