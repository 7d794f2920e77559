#pragma once

#include <cstddef>
#include <string_view>

// text.find(pattern, from), screening 16 positions at a time by the pattern's
// first and last characters (a loop the compiler turns into vector code);
// only positions that pass are compared whole.
inline std::size_t FindPattern(std::u16string_view text, std::u16string_view pattern, std::size_t from = 0)
{
    constexpr std::size_t kBlock = 16;
    if (pattern.empty() || from > text.size())
        return text.find(pattern, from);
    const std::size_t last = pattern.size() - 1;
    const char16_t first = pattern.front();
    const char16_t final = pattern.back();
    for (; from + last + kBlock <= text.size(); from += kBlock) {
        bool screened = false;
        for (std::size_t k = 0; k < kBlock; ++k)
            screened |= (text[from + k] == first) & (text[from + k + last] == final);
        if (!screened)
            continue;
        for (std::size_t k = 0; k < kBlock; ++k)
            if (text.substr(from + k, pattern.size()) == pattern)
                return from + k;
    }
    return text.find(pattern, from);
}
