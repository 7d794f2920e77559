#include "fiscal/common/CodePage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Characters of bytes 0x80 to 0x9F; every other byte maps to the code point of its value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ByteToChar(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b);
}

char CharToByte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto* it = std::find(kHighControls.begin(), kHighControls.end(), c);
    return it == kHighControls.end() ? '?' : char(0x80 + (it - kHighControls.begin()));
}

} // namespace

std::u16string AnsiBytesToText(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char b) { return ByteToChar(static_cast<unsigned char>(b)); });
    return text;
}

std::string TextToAnsiBytes(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), CharToByte);
    return bytes;
}
