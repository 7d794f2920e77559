#pragma once

#include <cstddef>
#include <string_view>

// text.find(pattern, from), screening 16 positions at a time by the pattern's
// first and last characters (a loop the compiler turns into vector code);
// only positions that pass are compared whole.
std::size_t FindPattern(std::u16string_view text, std::u16string_view pattern, std::size_t from = 0);

// The same on 8-bit text.
std::size_t FindBytes(std::string_view text, std::string_view pattern, std::size_t from = 0);
