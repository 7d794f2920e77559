/*
 * Tests native text against ASCII character classes and strips accents. UnaccentText narrows the
 * text through Windows-1252, maps bytes 192 to 255 through a table, turns the other control and
 * high bytes into blanks, then widens the result back.
 */
#include "fiscal/common/FiscalUtilChars.h"

#include "fiscal/common/CodePage.h"

#include <algorithm>

namespace {

// Bytes 192 to 255 without their accents.
constexpr std::string_view kUnaccented =
    "AAAAAAACEEEEIIII"  // 192-207
    "DNOOOOOx0UUUUYbB"  // 208-223
    "aaaaaaaceeeeiiii"  // 224-239
    "onooooo/0uuuuyby"; // 240-255

bool IsKeptByte(unsigned char b)
{
    return b == 8 || b == 10 || b == 13 || (b >= 32 && b <= 126);
}

} // namespace

bool IsAlphaNumericText(std::u16string_view s)
{
    return std::all_of(s.begin(), s.end(), IsLetterOrDigitChar);
}

bool IsDigitText(std::u16string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigitChar);
}

bool IsHexText(std::u16string_view s)
{
    return std::all_of(s.begin(), s.end(), IsHexDigitChar);
}

bool IsBase64Text(std::u16string_view s)
{
    if (s.empty() || s.size() % 4 != 0)
        return false;
    // body is the length up to the last non-"=" character: "QQ==" gives 2, leaving two pad
    // characters. Text of only "=" gives npos + 1, which wraps to 0, so the pad-length test fails.
    const std::size_t body = s.find_last_not_of(u'=') + 1;
    return s.size() - body <= 2 && std::all_of(s.begin(), s.begin() + body, IsBase64Char);
}

std::u16string AlphaNumericOnly(std::u16string_view s)
{
    std::u16string kept;
    std::copy_if(s.begin(), s.end(), std::back_inserter(kept), IsLetterOrDigitChar);
    return kept;
}

unsigned char UnaccentChar(unsigned char byte)
{
    return byte < 192 ? byte : static_cast<unsigned char>(kUnaccented[byte - 192]);
}

std::u16string UnaccentText(std::u16string_view s)
{
    std::string bytes = TextToAnsiBytes(s);
    for (char& b : bytes) {
        const unsigned char plain = UnaccentChar(static_cast<unsigned char>(b));
        // Bytes below 192 that are not printable, such as tab or 128 to 191, become blanks. Every
        // table entry is printable ASCII, so unaccented letters are kept.
        b = static_cast<char>(IsKeptByte(plain) ? plain : ' ');
    }
    return AnsiBytesToText(bytes);
}
