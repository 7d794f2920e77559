/*
 * Character-level helpers for the XML form tests. They decode UTF-8 strictly, split a value as
 * written into characters and references, write a code point as UTF-8 or as a decimal or
 * hexadecimal reference, and re-encode UTF-8 text as UTF-16 or a single-byte encoding. ValueChars
 * and Encode both decode through DecodeUtf8, so text that is not UTF-8 raises
 * std::invalid_argument through either. Encode returns nullopt instead when the target encoding
 * cannot hold a character.
 */
#include "xmlforms/XmlCharacters.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

// The length of the UTF-8 sequence at the start of text, and its character.
std::pair<std::size_t, char32_t> DecodeUtf8(std::string_view text)
{
    // Bytes are read as unsigned so that comparisons such as lead < 0x80 hold even where char is
    // signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // The lead byte gives the length: below 0x80 one byte, 0xC2 to 0xDF two, 0xE0 to 0xEF three,
    // 0xF0 and above four. Continuation bytes and the overlong leads 0xC0 and 0xC1 give 0 and are
    // rejected.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // Also rejects a sequence cut off by the end of the text, and leads above 0xF4.
    if (length == 0 || length > text.size() || lead > 0xF4)
        throw std::invalid_argument("not UTF-8");
    // Keeps the lead's payload bits: 0x7F >> 2 is 0x1F for two bytes. For C3 A9 this gives 0x03,
    // then (0x03 << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            throw std::invalid_argument("not UTF-8");
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Minimum code per length, which rejects overlong forms: three bytes must give at least 0x800
    // and four at least 0x10000. Surrogates and codes beyond 0x10FFFF are refused as well.
    constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw std::invalid_argument("not UTF-8");
    return {length, code};
}

// Decodes the whole text to code points. An empty text gives an empty vector, and the first
// invalid sequence throws.
std::vector<char32_t> Characters(std::string_view utf8)
{
    std::vector<char32_t> codes;
    while (!utf8.empty()) {
        const auto [length, code] = DecodeUtf8(utf8);
        codes.push_back(code);
        utf8.remove_prefix(length);
    }
    return codes;
}

// The character a reference names: "&amp;", "&#233;", "&#xE9;".
char32_t Referenced(std::string_view reference)
{
    // The five predefined entities match only when the reference equals them exactly.
    constexpr std::array<std::pair<std::string_view, char32_t>, 5> kEntities = {
        {{"&amp;", U'&'}, {"&lt;", U'<'}, {"&gt;", U'>'}, {"&quot;", U'"'}, {"&apos;", U'\''}}};
    for (const auto& [entity, code] : kEntities)
        if (reference == entity)
            return code;
    // "&#x" also passes the "&#" check below, so hex is decided first and used only after that
    // check.
    const bool hex = reference.starts_with("&#x");
    if (!reference.starts_with("&#"))
        throw std::invalid_argument("reference to an undeclared entity " + std::string(reference));
    // Strips the prefix and the final ';': "&#xE9;" gives substr(3, 2) = "E9", and "&#233;" gives
    // substr(2, 3) = "233".
    const std::string_view digits = reference.substr(hex ? 3 : 2, reference.size() - (hex ? 4 : 3));
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // Rejects no digits ("&#;"), a failed or overflowing conversion, and trailing non-digits such
    // as "&#12a;".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("malformed reference " + std::string(reference));
    return code;
}

// Writes one UTF-16 code unit as two bytes, the low byte first for little-endian output.
void AppendUtf16(std::string& bytes, char16_t unit, bool littleEndian)
{
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? low : high;
    bytes += littleEndian ? high : low;
}

// The characters of Windows-1252 at 0x80 to 0x9F; 0 where it has none.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ASCII and 0xA0 to 0xFF are the same byte in both encodings, and Latin-1 also keeps 0x80 to 0x9F.
// Windows-1252 instead maps a code found at table index i to byte 0x80 + i. Code 0 returns on the
// first test, so the table's zero entries never match.
std::optional<char> SingleByte(char32_t code, TextEncoding encoding)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF) || (encoding == TextEncoding::Latin1 && code <= 0xFF))
        return static_cast<char>(code);
    if (encoding == TextEncoding::Windows1252) {
        const auto* found = std::find(kWindows1252High.begin(), kWindows1252High.end(), code);
        if (found != kWindows1252High.end())
            return static_cast<char>(0x80 + (found - kWindows1252High.begin()));
    }
    return std::nullopt;
}

}  // namespace

// Each entry's Raw views into raw, so raw's storage must outlive the result. An '&' starts a
// reference that runs to the next ';', and anything else is one UTF-8 sequence.
std::vector<XmlChar> ValueChars(std::string_view raw)
{
    std::vector<XmlChar> chars;
    std::size_t at = 0;
    while (at < raw.size()) {
        XmlChar c;
        if (raw[at] == '&') {
            // A '&' with no later ';' anywhere in the value throws.
            const std::size_t end = raw.find(';', at);
            if (end == std::string_view::npos)
                throw std::invalid_argument("unterminated reference");
            c.Raw = raw.substr(at, end + 1 - at);
            c.Code = Referenced(c.Raw);
            c.Reference = true;
        } else {
            const auto [length, code] = DecodeUtf8(raw.substr(at));
            c.Raw = raw.substr(at, length);
            c.Code = code;
        }
        // Advances by the Raw length, whether that came from a reference or from a UTF-8 sequence.
        at += c.Raw.size();
        chars.push_back(c);
    }
    return chars;
}

// Picks 1 to 4 bytes by range: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
std::string Utf8(char32_t code)
{
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

// For example, 233 gives "&#233;".
std::string DecimalReference(char32_t code)
{
    return "&#" + std::to_string(code) + ";";
}

// Writes upper-case digits with no leading zeros, so 0xE9 gives "&#xE9;". Eight characters hold
// any 32-bit value in hex.
std::string HexReference(char32_t code)
{
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), static_cast<std::uint32_t>(code), 16).ptr;
    std::string hex(digits.begin(), end);
    // Only 'a' to 'f' are at or above 'a', so subtracting 32 turns them into upper case.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return c >= 'a' ? static_cast<char>(c - 32) : c; });
    return "&#x" + hex + ";";
}

// UTF-8 is copied undecoded, with a BOM in front when asked. UTF-16 goes through code points, so
// invalid UTF-8 throws there. Single-byte encodings never get a BOM, and byteOrderMark is ignored
// for them.
std::optional<std::string> Encode(std::string_view utf8, TextEncoding encoding, bool byteOrderMark)
{
    const bool littleEndian = encoding == TextEncoding::Utf16Le;
    switch (encoding) {
    case TextEncoding::Utf8:
        return (byteOrderMark ? std::string(kUtf8Bom) : std::string()) + std::string(utf8);
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be: {
        std::string bytes;
        if (byteOrderMark)
            AppendUtf16(bytes, 0xFEFF, littleEndian);
        for (const char32_t code : Characters(utf8)) {
            if (code < 0x10000) {
                AppendUtf16(bytes, static_cast<char16_t>(code), littleEndian);
            } else {
                // Surrogate pair example: U+1F600 minus 0x10000 is 0xF600. Its top ten bits, 0x3D,
                // give 0xD83D, and its low ten bits, 0x200, give 0xDE00.
                AppendUtf16(bytes, static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)), littleEndian);
                AppendUtf16(bytes, static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)), littleEndian);
            }
        }
        return bytes;
    }
    case TextEncoding::Latin1:
    case TextEncoding::Windows1252: {
        std::string bytes;
        // One unmappable character makes the whole result nullopt.
        for (const char32_t code : Characters(utf8)) {
            const std::optional<char> byte = SingleByte(code, encoding);
            if (!byte)
                return std::nullopt;
            bytes += *byte;
        }
        return bytes;
    }
    }
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}
