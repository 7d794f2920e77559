/*
 * Tests the byte and text conversions. Strict UTF-8 decoding widens the whole text as Windows-1252
 * when any sequence is invalid, and lenient decoding replaces each bad sequence instead. The tests
 * also cover UTF-8 encoding, hex pairs, code page conversions and reading bytes from a stream.
 */
#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(FiscalUtilEncoding, StrictUtf8DecodingFallsBackToWideningTheWholeText)
{
    EXPECT_EQ(Utf8BytesToText("\xC3\xA9"), u"\u00E9");
    // A lone 0xE9 is not UTF-8, so it is widened through Windows-1252 to é.
    EXPECT_EQ(Utf8BytesToText("\xE9"), u"\u00E9");
    EXPECT_EQ(Utf8BytesToText(""), u"");
    EXPECT_EQ(Utf8BytesToText("\xF0\x9F\x98\x80"), u"\U0001F600");

    // Each of these holds one invalid sequence after a valid "é": the whole text is widened.
    const std::string invalid[] = {
        "\xC0\xAF",          // overlong
        "\xE0\x80\xAF",      // overlong
        "\xF0\x80\x80\xAF",  // overlong
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xF5\x80\x80\x80",  // bad lead
        "\x80",              // stray continuation
        "\xE2\x82",          // truncated
    };
    for (const std::string& tail : invalid) {
        const std::string bytes = "\xC3\xA9" + tail;
        EXPECT_EQ(Utf8BytesToText(bytes), AnsiBytesToText(bytes));
    }
}

TEST(FiscalUtilEncoding, LettersOnTheFiveUndefinedBytesSurviveWideningNarrowingAndDecoding)
{
    // The second bytes here are 0x81, 0x8D, 0x8F, 0x90 and 0x9D, the Windows-1252 bytes with no
    // character, which must still widen and narrow unchanged.
    const std::string utf8 = "\xC3\x81\xC3\x8D\xC3\x8F\xC3\x90\xC3\x9D";  // ÁÍÏÐÝ
    const std::u16string widened = AnsiBytesToText(utf8);
    EXPECT_EQ(TextToAnsiBytes(widened), utf8);
    EXPECT_EQ(Utf8BytesToText(TextToAnsiBytes(widened)), u"\u00C1\u00CD\u00CF\u00D0\u00DD");
    EXPECT_EQ(TextToUtf8Bytes(u"\u00C1\u00CD\u00CF\u00D0\u00DD"), utf8);
}

TEST(FiscalUtilEncoding, LenientDecodingReplacesEachInvalidSequence)
{
    EXPECT_EQ(Utf8BytesToTextReplacing("a\xFF" "b"), u"a\uFFFDb");
    EXPECT_EQ(Utf8BytesToTextReplacing("a\xE2\x82" "b\xC3"), u"a\uFFFDb\uFFFD");
    // An encoded surrogate is replaced byte by byte, giving three replacement characters, while a
    // truncated sequence gives one.
    EXPECT_EQ(Utf8BytesToTextReplacing("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
}

TEST(FiscalUtilEncoding, Utf8EncodingWritesLoneSurrogatesAsReplacement)
{
    EXPECT_EQ(TextToUtf8Bytes(u"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
    const std::u16string lone = {u'a', char16_t(0xD800), u'b', char16_t(0xDC00)};
    // Unpaired surrogates become U+FFFD, whose UTF-8 form is EF BF BD.
    EXPECT_EQ(TextToUtf8Bytes(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    // The flag chooses between UTF-8 decoding and widening one byte per character.
    EXPECT_EQ(BytesToText("\xC3\xA9", true), u"\u00E9");
    EXPECT_EQ(BytesToText("\xC3\xA9", false), u"\u00C3\u00A9");
}

TEST(FiscalUtilEncoding, HexPairs)
{
    // Pairs of hex digits are read in either case, surrounding spaces are trimmed, and an odd last
    // character is dropped. A non-hex digit in a pair throws. The Try form empties its output and
    // returns false, and the Def form returns the default.
    EXPECT_EQ(HexPairsToBytes(u"414"), "A");
    EXPECT_EQ(HexPairsToBytes(u" 4a6B "), "Jk");
    EXPECT_EQ(HexPairsToBytes(u"41\u00E9"), "A");  // a lone last character is ignored
    EXPECT_THROW(HexPairsToBytes(u"4G"), EConvertError);
    std::string bytes = "old";
    EXPECT_FALSE(TryHexPairsToBytes(u"4G", bytes));
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(TryHexPairsToBytes(u"C3A9", bytes));
    EXPECT_EQ(bytes, "\xC3\xA9");
    EXPECT_EQ(HexPairsToBytesDef(u"zz", "def"), "def");
    EXPECT_EQ(BytesToHexPairs(std::string("\x00\xAB\xFF" "a", 4)), u"00ABFF61");
    // A \x followed by two hex digits becomes that byte, and an incomplete \x4 at the end stays as
    // text.
    EXPECT_EQ(EscapedHexToBytes(u"a\\x41\\xZZb\\x4"), "aA b\\x4");
}

TEST(FiscalUtilEncoding, CodePages)
{
    // CP_ACP maps 0x80 to the euro sign as Windows-1252 does. Invalid UTF-8 decodes to U+FFFD, and
    // code page 850 is not supported and throws.
    EXPECT_EQ(WideToCodePage(u"\u20AC", CP_WINDOWS1252), "\x80");
    EXPECT_EQ(WideToCodePage(u"\u20AC", CP_UTF8), "\xE2\x82\xAC");
    EXPECT_EQ(CodePageToWide("\x80", CP_ACP), u"\u20AC");
    EXPECT_EQ(CodePageToWide("\xE2\x82\xAC\xFF", CP_UTF8), u"\u20AC\uFFFD");
    // The target code page comes before the source, so UTF-8 é becomes the single Windows-1252
    // byte. RoundTripAnsi narrows and then widens, so characters without a byte come back as '?'.
    EXPECT_EQ(RecodeBytes("\xC3\xA9", CP_WINDOWS1252, CP_UTF8), "\xE9");
    EXPECT_THROW(WideToCodePage(u"a", 850), EConvertError);
    EXPECT_EQ(RoundTripAnsi(u"a\u4E2D\u00E9"), u"a?\u00E9");
    EXPECT_EQ(CharFromByte(0x80), u'\u20AC');
}

TEST(FiscalUtilEncoding, ReadBytesFromStreamStopsAtTheEnd)
{
    // The embedded NUL must be read like any other byte. Asking for more than is left returns only
    // the five remaining bytes.
    std::istringstream stream(std::string("abc\0def", 7));
    EXPECT_EQ(ReadBytesFromStream(stream, 2), "ab");
    EXPECT_EQ(ReadBytesFromStream(stream, 100), std::string("c\0def", 5));
}
