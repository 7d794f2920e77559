#pragma once

#include <string>
#include <string_view>

// Character classes of ASCII letters and digits; characters beyond code 255
// belong to none of them.
constexpr bool IsLetterChar(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
constexpr bool IsDigitChar(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
// The value of a hexadecimal digit, -1 for any other character.
constexpr int HexDigitValue(char16_t c)
{
    if (IsDigitChar(c))
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}
constexpr bool IsHexDigitChar(char16_t c)
{
    return HexDigitValue(c) >= 0;
}
constexpr bool IsLetterOrDigitChar(char16_t c)
{
    return IsLetterChar(c) || IsDigitChar(c);
}
constexpr bool IsBase64Char(char16_t c)
{
    return IsLetterOrDigitChar(c) || c == u'+' || c == u'/';
}
// XML's white space: blank, tab, CR and LF.
constexpr bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every character a letter or digit; true for empty text.
bool IsAlphaNumericText(std::u16string_view s);
// Not empty and every character a digit.
bool IsDigitText(std::u16string_view s);
inline bool IsDigitsText(std::u16string_view s) { return IsDigitText(s); }
// Every character hexadecimal; true for empty text.
bool IsHexText(std::u16string_view s);
// Length above 0 and a multiple of 4, at most two "=" at the end, the rest A-Z a-z 0-9 + /.
bool IsBase64Text(std::u16string_view s);
// The letters and digits of s, in order.
std::u16string AlphaNumericOnly(std::u16string_view s);

// A Windows-1252 byte without its accent.
unsigned char UnaccentChar(unsigned char byte);
// s narrowed, each byte without its accent, every byte other than 8, 10, 13 and
// 32 to 126 a blank, widened again.
std::u16string UnaccentText(std::u16string_view s);
