/*
 * Converts between byte text and UTF-16 text for UTF-8, UTF-16 and Windows-1252, and also handles
 * hexadecimal text and whole-stream reads. SequenceAt checks one UTF-8 sequence against the strict
 * byte ranges. It serves the strict check, both replacing decoders and the UTF-8 repair.
 * AfterAsciiBlocks lets each of these copy pure-ASCII runs 16 bytes at a time before they fall
 * back to one sequence at a time. The code-page functions all pass through UTF-16 text, so
 * RecodeBytes fully decodes and then re-encodes.
 */
#include "fiscal/common/FiscalUtilEncoding.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <istream>

namespace {

// When valid is false, codePoint is 0 and length tells the caller how many bytes the single U+FFFD
// stands for.
struct Utf8Sequence {
    std::size_t length;  // bytes taken: the whole sequence, or the invalid part of it
    char32_t codePoint;
    bool valid;
};

// The UTF-8 sequence that starts at bytes[i]. An invalid one takes its lead
// byte and the continuation bytes that were still acceptable.
Utf8Sequence SequenceAt(std::string_view bytes, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80)
        return {1, lead, true};
    // low and high bound the next continuation byte. Only the first continuation gets a narrowed
    // range, and that refuses overlong forms, surrogates and values above U+10FFFF without
    // checking the code point afterwards.
    std::size_t continuations = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 never start a sequence because they could only give overlong two-byte forms. F5 to
    // FF and bare continuation bytes 80 to BF fall to the invalid branch with length 1.
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0F;
        // E0 80 80 would spell U+0000 in three bytes. Requiring at least A0 makes E0 A0 80, which
        // is U+0800, the smallest accepted.
        low = lead == 0xE0 ? 0xA0 : low;   // overlong
        high = lead == 0xED ? 0x9F : high; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : low;   // overlong
        high = lead == 0xF4 ? 0x8F : high; // above U+10FFFF
    } else {
        return {1, 0, false};
    }
    for (std::size_t k = 1; k <= continuations; ++k) {
        // A sequence cut off by the end keeps what it has: E2 82 as the last two bytes gives
        // length 2.
        if (i + k >= bytes.size())
            return {k, 0, false};
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        // The bad byte is not taken: length k leaves it to start the next sequence, so E2 41 gives
        // U+FFFD followed by "A".
        if (next < low || next > high)
            return {k, 0, false};
        // Example C3 A9: (0x03 << 6) | 0x29 = 0xE9, which is é.
        codePoint = (codePoint << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {continuations + 1, codePoint, true};
}

// The end of the whole blocks of 16 ASCII bytes from i on.
std::size_t AfterAsciiBlocks(std::string_view bytes, std::size_t i)
{
    constexpr std::size_t kBlock = 16;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        // OR-ing the block's bytes sets bit 7 if any byte is 0x80 or above, so one test covers all
        // 16. i comes back unchanged when fewer than 16 bytes remain or the first block holds a
        // high byte.
        unsigned bits = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            bits |= static_cast<unsigned char>(bytes[i + k]);
        if (bits >= 0x80)
            break;
    }
    return i;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The byte of two hexadecimal characters, -1 when either is not one.
int HexPair(char16_t high, char16_t low)
{
    const int h = HexDigitValue(high);
    const int l = HexDigitValue(low);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

constexpr std::size_t npos = std::u16string_view::npos;

// The bytes of the trimmed text's pairs; the index of the first pair that is
// not hexadecimal, npos when all are.
std::size_t ReadHexPairs(std::u16string_view text, std::string& bytes)
{
    // Only the ends are trimmed, so a blank between pairs fails as a non-hexadecimal pair. A lone
    // last character is never read because the loop needs i + 1 inside the text.
    const std::u16string_view digits = TrimView(text);
    bytes.clear();
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int byte = HexPair(digits[i], digits[i + 1]);
        // The index counts within the trimmed text, so HexPairsToBytes trims again before quoting
        // the pair.
        if (byte < 0)
            return i;
        bytes.push_back(static_cast<char>(byte));
    }
    return npos;
}

bool IsAnsiCodePage(unsigned codePage)
{
    // CP_ACP is taken here as Windows-1252 itself, whatever the system's code page.
    return codePage == CP_ACP || codePage == CP_WINDOWS1252;
}

[[noreturn]] void UnknownCodePage(unsigned codePage)
{
    throw EConvertError(Concat(u"Unsupported code page ", IntToText(codePage)));
}

} // namespace

void AppendUtf8(std::string& bytes, char32_t codePoint)
{
    auto put = [&bytes](unsigned value) { bytes.push_back(static_cast<char>(value)); };
    // The branch follows the number of bits: up to 7 gives one byte, 11 gives two, 16 gives three,
    // else four. For example, U+20AC gives E2 82 AC.
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

void AppendCodePoint(std::u16string& text, char32_t codePoint)
{
    if (codePoint < 0x10000) {
        text.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    // Example U+1F600: minus 0x10000 gives 0xF600, so the high unit is D800 + 0x3D = D83D and the
    // low unit is DC00 + 0x200 = DE00.
    codePoint -= 0x10000;
    text.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

std::string AnsiBytesToUtf8(std::string_view bytes)
{
    // Sized before it is written: a byte from 0x80 on takes two or three.
    std::size_t size = bytes.size();
    // A character below U+0800 takes two UTF-8 bytes and above that three, hence one or two extra;
    // byte 0x80 is U+20AC and needs three.
    for (const char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            size += AnsiByteToChar(static_cast<unsigned char>(b)) < 0x800 ? 1 : 2;
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < bytes.size();) {
        // Whole ASCII blocks are copied as they are. Otherwise exactly one byte is converted, so a
        // short ASCII tail goes byte by byte through AppendUtf8, which still writes it unchanged.
        if (const std::size_t ascii = AfterAsciiBlocks(bytes, i); ascii > i) {
            text.append(bytes.substr(i, ascii - i));
            i = ascii;
            continue;
        }
        AppendUtf8(text, AnsiByteToChar(static_cast<unsigned char>(bytes[i++])));
    }
    return text;
}

std::u16string Utf16BytesToText(std::string_view bytes, bool bigEndian)
{
    std::u16string text;
    // The extra unit leaves room for the U+FFFD of an odd last byte. Units are stored as read,
    // with surrogates neither paired nor checked; bytes 00 41 give "A" only when bigEndian.
    text.reserve(bytes.size() / 2 + 1);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    if (bytes.size() % 2 != 0)
        text.push_back(u'\uFFFD');
    return text;
}

std::string Utf8BytesReplacing(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t ascii = AfterAsciiBlocks(bytes, i); ascii > i) {
            text.append(bytes.substr(i, ascii - i));
            i = ascii;
            continue;
        }
        const Utf8Sequence seq = SequenceAt(bytes, i);
        // Valid sequences are copied byte for byte, so the output differs from the input only
        // where an invalid sequence became EF BF BD.
        if (seq.valid)
            text.append(bytes.substr(i, seq.length));
        else
            AppendUtf8(text, 0xFFFD);
        // seq.length is at least 1, so the loop always advances.
        i += seq.length;
    }
    return text;
}

void AppendUtf8Text(std::u16string& text, std::string_view bytes)
{
    // One unit per byte is an upper bound: a UTF-8 sequence never yields more UTF-16 units than it
    // has bytes, and four bytes yield two.
    text.reserve(text.size() + bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t ascii = AfterAsciiBlocks(bytes, i); ascii > i) {
            const std::size_t at = text.size();
            text.resize(at + (ascii - i));
            std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.begin() + static_cast<std::ptrdiff_t>(ascii),
                      text.begin() + static_cast<std::ptrdiff_t>(at));
            i = ascii;
            continue;
        }
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Single ASCII bytes are widened here without SequenceAt. This happens when fewer than 16
        // bytes remain or the block holds a high byte.
        if (lead < 0x80) {
            text.push_back(lead);
            ++i;
            continue;
        }
        const Utf8Sequence seq = SequenceAt(bytes, i);
        if (seq.valid)
            AppendCodePoint(text, seq.codePoint);
        else
            text.push_back(u'\uFFFD');
        i += seq.length;
    }
}

std::u16string Utf8BytesToText(std::string_view bytes)
{
    // Empty input gives empty text either way. Since the replacing decoder runs only after the
    // strict check passes, it never inserts U+FFFD here; the bytes are scanned twice.
    return !bytes.empty() && IsStrictUtf8(bytes) ? Utf8BytesToTextReplacing(bytes) : AnsiBytesToText(bytes);
}

bool IsStrictUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            // The max guarantees progress, because AfterAsciiBlocks returns i itself when it
            // cannot take a whole block.
            i = std::max(i + 1, AfterAsciiBlocks(bytes, i));
            continue;
        }
        const Utf8Sequence seq = SequenceAt(bytes, i);
        if (!seq.valid)
            return false;
        i += seq.length;
    }
    return true;
}

std::u16string Utf8BytesToTextReplacing(std::string_view bytes)
{
    std::u16string text;
    AppendUtf8Text(text, bytes);
    return text;
}

std::u16string BytesToText(std::string_view bytes, bool isUtf8)
{
    return isUtf8 ? Utf8BytesToText(bytes) : AnsiBytesToText(bytes);
}

std::string TextToUtf8Bytes(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        // Example D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(bytes, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(bytes, 0xFFFD);
        } else {
            AppendUtf8(bytes, c);
        }
    }
    return bytes;
}

void AppendUtf8Form(std::u16string& out, std::u16string_view text)
{
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t ascii = i;
        const auto next = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                                       [](char16_t c) { return c >= 0x80; });
        i = static_cast<std::size_t>(next - text.begin());
        out.append(text.substr(ascii, i - ascii));
        if (i == text.size())
            break;
        // A valid pair is encoded together into one four-byte sequence. A lone surrogate goes
        // alone, and TextToUtf8Bytes makes it U+FFFD. For example, é (U+00E9) is appended as the
        // two characters widened from C3 A9.
        const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
        const std::size_t units = pair ? 2 : 1;
        AppendAnsiBytes(out, TextToUtf8Bytes(text.substr(i, units)));
        i += units;
    }
}

std::u16string AsNativeText(std::u16string_view text)
{
    return std::u16string(text);
}

std::u16string RoundTripAnsi(std::u16string_view text)
{
    return AnsiBytesToText(TextToAnsiBytes(text));
}

char16_t CharFromByte(unsigned char byte)
{
    return AnsiByteToChar(byte);
}

std::string WideToCodePage(std::u16string_view text, unsigned codePage)
{
    if (IsAnsiCodePage(codePage))
        return TextToAnsiBytes(text);
    if (codePage == CP_UTF8)
        return TextToUtf8Bytes(text);
    // UnknownCodePage never returns, so no return statement follows.
    UnknownCodePage(codePage);
}

std::u16string CodePageToWide(std::string_view bytes, unsigned codePage)
{
    if (IsAnsiCodePage(codePage))
        return AnsiBytesToText(bytes);
    // From CP_UTF8, invalid sequences become U+FFFD rather than the whole input being widened as
    // Utf8BytesToText would.
    if (codePage == CP_UTF8)
        return Utf8BytesToTextReplacing(bytes);
    UnknownCodePage(codePage);
}

std::string RecodeBytes(std::string_view bytes, unsigned toCodePage, unsigned fromCodePage)
{
    // The target code page comes first and the source second. Invalid UTF-8 from the source is
    // U+FFFD by the time it is re-encoded.
    return WideToCodePage(CodePageToWide(bytes, fromCodePage), toCodePage);
}

std::string HexPairsToBytes(std::u16string_view text)
{
    std::string bytes;
    const std::size_t failed = ReadHexPairs(text, bytes);
    if (failed != npos) {
        const std::u16string_view digits = TrimView(text);
        // ReadHexPairs only returns an index with a following character, so two characters are
        // quoted: " 0A1G" reports "1G".
        throw EConvertError(Concat(u"'", digits.substr(failed, 2), u"' is not a valid hexadecimal value"));
    }
    return bytes;
}

bool TryHexPairsToBytes(std::u16string_view text, std::string& bytes)
{
    if (ReadHexPairs(text, bytes) == npos)
        return true;
    // The pairs before the bad one may already be in bytes; clearing gives the empty result the
    // header promises.
    bytes.clear();
    return false;
}

std::string HexPairsToBytesDef(std::u16string_view text, std::string_view fallback)
{
    std::string bytes;
    // Blank or empty text has no bad pair, so it gives empty bytes rather than the fallback.
    return TryHexPairsToBytes(text, bytes) ? bytes : std::string(fallback);
}

std::u16string BytesToHexPairs(std::string_view bytes)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string text;
    text.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // The high nibble comes first, so byte 0x3F gives "3F".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

std::string EscapedHexToBytes(std::u16string_view text)
{
    const std::string bytes = TextToAnsiBytes(text);
    std::string result;
    result.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        // "\x" must have two more bytes after it, so a trailing "\x4" is copied as it is. "A\x41"
        // gives "AA".
        if (bytes.compare(i, 2, "\\x") == 0 && i + 3 < bytes.size()) {
            const int byte = HexPair(static_cast<unsigned char>(bytes[i + 2]),
                                     static_cast<unsigned char>(bytes[i + 3]));
            result.push_back(byte < 0 ? ' ' : static_cast<char>(byte));
            i += 4;
        } else {
            result.push_back(bytes[i++]);
        }
    }
    return result;
}

std::string ReadBytesFromStream(std::istream& stream, std::size_t count)
{
    std::string bytes(count, '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    // Shrinking to gcount keeps only the bytes actually read when the stream ends early.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

std::string ReadWholeStream(std::istream& stream)
{
    // clear resets end-of-file and failure flags from earlier reads so the seeks can work. If
    // tellg fails it gives -1, and the size test turns that into an empty read.
    stream.clear();
    const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
    stream.seekg(0);
    return ReadBytesFromStream(stream, size > 0 ? static_cast<std::size_t>(size) : 0);
}
