/*
 * Picks an XML document's encoding from its byte-order mark, from "<?" in two-byte units, from its
 * declaration, or from a strict UTF-8 check. It holds the result as 8-bit text, either UTF-8 or
 * Windows-1252. DetectXmlEncoding chooses one of five cases, and XmlBytesToText maps them to the
 * two stored encodings, reusing the given string where its bytes already fit. The other functions
 * convert that 8-bit text to native UTF-16, append characters in it, and step over characters.
 */
#include "fiscal/common/XmlEncoding.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view SkipSpaces(std::string_view text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsXmlSpace);
    return text.substr(static_cast<std::size_t>(first - text.begin()));
}

// The value of the declaration's encoding, lower-cased; nullopt when the
// text does not start (after blanks) with a declaration that names one.
std::optional<std::string> DeclaredEncoding(std::string_view bytes)
{
    const std::string_view text = SkipSpaces(bytes);
    // Requires an XML space right after "<?xml", so a name such as "<?xml-stylesheet" is no
    // declaration; the size check keeps text[5] in range.
    if (!text.starts_with("<?xml") || text.size() < 6 || !IsXmlSpace(text[5]))
        return std::nullopt;
    // Without "?>", find gives npos and substr keeps the whole rest of the text.
    const std::string_view declaration = text.substr(0, text.find("?>"));
    const std::size_t name = declaration.find("encoding");
    if (name == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = SkipSpaces(declaration.substr(name + 8));
    if (!rest.starts_with('='))
        return std::nullopt;
    rest = SkipSpaces(rest.substr(1));
    if (rest.empty() || (rest[0] != '"' && rest[0] != '\''))
        return std::nullopt;
    // The value ends at the same quote that opened it.
    const std::size_t close = rest.find(rest[0], 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string value(rest.substr(1, close - 1));
    // Lower-cased so that NamesWindows1252 compares with its lower-case names.
    std::transform(value.begin(), value.end(), value.begin(), [](char c) { return LowerAZ(c); });
    return value;
}

bool NamesWindows1252(std::string_view encoding)
{
    static constexpr std::array<std::string_view, 9> kNames = {
        "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1",  "l1",
        "windows-1252", "cp1252",  "x-cp1252",   "latin-1",
    };
    return std::find(kNames.begin(), kNames.end(), encoding) != kNames.end();
}

enum class TXmlEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };

TXmlEncoding DetectXmlEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark))
        return TXmlEncoding::Utf8WithMark;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with(std::string_view("<\0?\0", 4)))
        return TXmlEncoding::Utf16LE;
    if (bytes.starts_with("\xFE\xFF") || bytes.starts_with(std::string_view("\0<\0?", 4)))
        return TXmlEncoding::Utf16BE;
    const std::optional<std::string> declared = DeclaredEncoding(bytes);
    // Any other declared name, UTF-8 included, falls through to the strict check, so bytes
    // declared UTF-8 that are not valid UTF-8 become Windows-1252.
    if (declared && NamesWindows1252(*declared))
        return TXmlEncoding::Windows1252;
    return IsStrictUtf8(bytes) ? TXmlEncoding::Utf8 : TXmlEncoding::Windows1252;
}

} // namespace

TXmlText XmlBytesToText(std::string bytes)
{
    const std::string_view view(bytes);
    // Only the UTF-16 marks are skipped below; text found by "<\0?\0" or "\0<\0?" has no mark.
    const bool marked = view.starts_with("\xFF\xFE") || view.starts_with("\xFE\xFF");
    const TXmlEncoding encoding = DetectXmlEncoding(bytes);
    switch (encoding) {
    case TXmlEncoding::Utf8:
        return {std::move(bytes)};
    case TXmlEncoding::Utf8WithMark:
        // When the rest is valid, the mark is erased in place and the string is returned without a
        // copy; otherwise each invalid sequence is replaced.
        if (IsStrictUtf8(view.substr(kUtf8Mark.size()))) {
            bytes.erase(0, kUtf8Mark.size());
            return {std::move(bytes)};
        }
        return {Utf8BytesReplacing(view.substr(kUtf8Mark.size()))};
    case TXmlEncoding::Utf16LE:
    case TXmlEncoding::Utf16BE: {
        const std::u16string units = Utf16BytesToText(view.substr(marked ? 2 : 0), encoding == TXmlEncoding::Utf16BE);
        std::string().swap(bytes);  // given back before the UTF-8 form is made
        return {TextToUtf8Bytes(units)};
    }
    case TXmlEncoding::Windows1252:
        break;
    }
    return {std::move(bytes), TTextEncoding::Windows1252};
}

TXmlText XmlTextOf(std::u16string_view text)
{
    if (text.starts_with(u'\uFEFF'))
        text.remove_prefix(1);
    std::string bytes = TextToAnsiBytes(text);
    // A '?' byte for a character other than '?' is taken as a character that Windows-1252 lacks.
    const bool lossless = std::equal(text.begin(), text.end(), bytes.begin(),
                                     [](char16_t c, char b) { return b != '?' || c == u'?'; });
    // Lossless text goes through XmlBytesToText, so bytes of a UTF-8 file held one per character
    // are decoded as UTF-8.
    return lossless ? XmlBytesToText(std::move(bytes)) : TXmlText{TextToUtf8Bytes(text)};
}

void AppendNativeText(std::u16string& out, std::string_view bytes, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Utf8)
        AppendUtf8Text(out, bytes);
    else
        AppendAnsiBytes(out, bytes);
}

std::u16string NativeText(std::string_view bytes, TTextEncoding encoding)
{
    std::u16string text;
    AppendNativeText(text, bytes, encoding);
    return text;
}

bool AppendEncoded(std::string& out, char32_t c, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Utf8) {
        AppendUtf8(out, c);
        return true;
    }
    // Characters above U+FFFF are never in Windows-1252 and map to '?', which counts as missing
    // unless c is '?' itself.
    const char byte = c < 0x10000 ? AnsiCharToByte(static_cast<char16_t>(c)) : '?';
    if (byte == '?' && c != U'?')
        return false;
    out.push_back(byte);
    return true;
}

std::size_t AfterCharacters(std::string_view text, std::size_t at, std::size_t count, TTextEncoding encoding)
{
    // One byte per character; the comparison avoids overflowing at + count. For size 10, at 8 and
    // count 5: 5 > 2, so the result is 10.
    if (encoding == TTextEncoding::Windows1252)
        return count > text.size() - std::min(at, text.size()) ? text.size() : at + count;
    // Each step passes a lead byte and its continuation bytes (10xxxxxx); for "é" (C3 A9), one
    // count from 0 gives 2.
    for (; count > 0 && at < text.size(); --count)
        do
            ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}
