#pragma once

#include <compare>
#include <cstdint>

// Money: a signed count of ten-thousandths.
struct Currency {
    static constexpr std::int64_t Scale = 10000;
    std::int64_t Units = 0;

    friend auto operator<=>(const Currency&, const Currency&) = default;
};

// The nearest ten-thousandth (ties to even), computed on the exact value of the
// double. NaN, infinities and values beyond the range raise EConvertError.
Currency DoubleToCurrency(double value);
