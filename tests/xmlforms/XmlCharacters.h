#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A character of a text or attribute value as written: itself, or a
// reference to it (a predefined entity or a numeric character reference).
struct XmlChar {
    char32_t Code = 0;
    std::string_view Raw;
    bool Reference = false;
};

// The characters of a value as written; raises std::invalid_argument on a
// reference to an entity that is not predefined, and on text that is not UTF-8.
std::vector<XmlChar> ValueChars(std::string_view raw);

std::string Utf8(char32_t code);
std::string DecimalReference(char32_t code);
std::string HexReference(char32_t code);

enum class TextEncoding { Utf8, Utf16Le, Utf16Be, Latin1, Windows1252 };

// A UTF-8 text in the encoding, with the encoding's byte-order mark when
// asked; empty when the encoding cannot hold one of its characters.
std::optional<std::string> Encode(std::string_view utf8, TextEncoding encoding, bool byteOrderMark);

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
