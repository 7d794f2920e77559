#include "fiscal/common/CodePage.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace {

// Characters of bytes 0x80 to 0x9F; every other byte maps to the code point of its value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The same pairs sorted by character, for narrowing.
constexpr auto kHighControlBytes = [] {
    std::array<std::pair<char16_t, unsigned char>, 32> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {kHighControls[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}();

// Blocks of this many units are converted in one go when all are ASCII.
constexpr std::size_t kBlock = 16;

// to[i] = convert(from[i]) for i below count; blocks of ASCII units are
// copied as they are, which the compiler turns into vector code.
template <class From, class To, class Convert>
void ConvertUnits(const From* from, To* to, std::size_t count, Convert convert)
{
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        unsigned bits = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            bits |= static_cast<std::make_unsigned_t<From>>(from[i + k]);
        if (bits < 0x80)
            for (std::size_t k = 0; k < kBlock; ++k)
                to[i + k] = static_cast<To>(static_cast<std::make_unsigned_t<From>>(from[i + k]));
        else
            for (std::size_t k = 0; k < kBlock; ++k)
                to[i + k] = convert(from[i + k]);
    }
    for (; i < count; ++i)
        to[i] = convert(from[i]);
}

} // namespace

char16_t AnsiByteToChar(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b);
}

char AnsiCharToByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto* it = std::lower_bound(kHighControlBytes.begin(), kHighControlBytes.end(), c,
                                      [](const auto& pair, char16_t value) { return pair.first < value; });
    return it != kHighControlBytes.end() && it->first == c ? char(it->second) : '?';
}

std::u16string AnsiBytesToText(std::string_view bytes)
{
    std::u16string text;
    AppendAnsiBytes(text, bytes);
    return text;
}

void AppendAnsiBytes(std::u16string& text, std::string_view bytes)
{
    const std::size_t at = text.size();
    text.resize(at + bytes.size());
    ConvertUnits(bytes.data(), text.data() + at, bytes.size(),
                 [](char b) { return AnsiByteToChar(static_cast<unsigned char>(b)); });
}

std::string TextToAnsiBytes(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    ConvertUnits(text.data(), bytes.data(), text.size(), AnsiCharToByte);
    return bytes;
}
