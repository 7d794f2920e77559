/*
 * Tests of fixed-width padding, splitting on delimiters with quotes, line-break unification,
 * pipe-bounded lists, line wrapping that keeps tags, ASCII character classes and accent removal.
 */
#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilText.h"

#include <gtest/gtest.h>

TEST(FiscalUtilText, PaddingCutsToTheWidth)
{
    // Both paddings keep the leading characters when cutting: "abcdef" at width 4 is "abcd" either
    // way. ZeroPaddedNumber also keeps leading digits ("123"), while IntToZeroPaddedText keeps the
    // last ones ("567").
    EXPECT_EQ(PadTextRight(u"ab", 4, u'.'), u"ab..");
    EXPECT_EQ(PadTextRight(u"abcdef", 4, u'.'), u"abcd");
    EXPECT_EQ(PadTextLeft(u"ab", 4, u'0'), u"00ab");
    EXPECT_EQ(PadTextLeft(u"abcdef", 4, u'0'), u"abcd");
    EXPECT_EQ(PadTextLeft(u"ab", -1, u'0'), u"");
    EXPECT_EQ(ZeroPadText(u" 12 ", 5), u"00012");
    EXPECT_EQ(ZeroPadInteger(42, 6), u"000042");
    EXPECT_EQ(ZeroPaddedNumber(1234567, 3), u"123");
    EXPECT_EQ(IntToZeroPaddedText(42, 6), u"000042");
    EXPECT_EQ(IntToZeroPaddedText(1234567, 3), u"567");
    EXPECT_EQ(BlankRun(3), u"   ");
    EXPECT_EQ(LeadingChars(u"abc", 2), u"ab");
    EXPECT_EQ(LeadingChars(u"abc", 9), u"abc");
    // Length is counted in UTF-16 units, so a character beyond the BMP counts 2.
    EXPECT_EQ(LengthInChars(u"\U0001F600"), 2);
}

TEST(FiscalUtilText, Delimiters)
{
    // With an empty list ';' is preferred even when '|' comes first in the text; space is the
    // fallback when neither occurs.
    EXPECT_EQ(FirstDelimiterIn(u"a|b;c", u""), u';');
    EXPECT_EQ(FirstDelimiterIn(u"a|b", u""), u'|');
    EXPECT_EQ(FirstDelimiterIn(u"ab", u""), u' ');
    EXPECT_EQ(FirstDelimiterIn(u"a-b", u"-"), u'-');

    struct Case { std::u16string_view s; std::vector<std::u16string> items; };
    const Case cases[] = {
        {u"", {}},
        {u"a;b", {u"a", u"b"}},
        {u"a; b ;", {u"a", u" b ", u""}},
        {u";", {u"", u""}},
        {u"\"x;y\";z", {u"x;y", u"z"}},
        {u"\"say \"\"hi\"\"\";", {u"say \"hi\"", u""}},
        {u"\"a\"b;c", {u"a", u"b", u"c"}},
        {u"\"open", {u"open"}},
    };
    for (const Case& c : cases) {
        // Items are appended after what the vector already holds, and the return counts only the
        // new ones.
        std::vector<std::u16string> items = {u"kept"};
        EXPECT_EQ(AddDelimitedItems(c.s, u';', items, u'"'), static_cast<int>(c.items.size()));
        EXPECT_EQ(std::vector(items.begin() + 1, items.end()), c.items);
    }
}

TEST(FiscalUtilText, LinesAndLists)
{
    // Each \r\n, lone \r and lone \n becomes the given break; the third case shows a break text of
    // "|" leaves the text as it is.
    EXPECT_EQ(UnifyLineBreaks(u"a\r\nb\rc\nd", u"\r\n"), u"a\r\nb\r\nc\r\nd");
    EXPECT_EQ(UnifyLineBreaks(u"a\r\nb\r", u"\n"), u"a\nb\n");
    EXPECT_EQ(UnifyLineBreaks(u" \r\n ", u"|"), u" \r\n ");
    EXPECT_TRUE(InPipeList(u"55", u"|55|65|"));
    EXPECT_TRUE(InPipeList(u"65", u"|55|65|"));
    EXPECT_FALSE(InPipeList(u"57", u"|55|65|"));
    // An item matches only between two pipes, so an empty item is never found.
    EXPECT_FALSE(InPipeList(u"", u"||"));

    // Arguments are text, width, line limit and padding. Each line ends with "\n", padding fills
    // to the width with spaces, and lines holding "<" or "</" come out longer than the width. A
    // limit of 2 drops later lines, and a final break adds no empty line.
    EXPECT_EQ(WrapLinesKeepingTags("", 4, 0, false), "\n");
    EXPECT_EQ(WrapLinesKeepingTags("", 3, 0, true), "   \n");
    EXPECT_EQ(WrapLinesKeepingTags("abcdefg", 3, 0, false), "abc\ndef\ng\n");
    EXPECT_EQ(WrapLinesKeepingTags("ab\r\ncd", 4, 0, true), "ab  \ncd  \n");
    EXPECT_EQ(WrapLinesKeepingTags("ab<cdefg", 3, 0, false), "ab<cd\nefg\n");
    EXPECT_EQ(WrapLinesKeepingTags("a</bcdefg", 3, 0, false), "a</bc\ndef\ng\n");
    EXPECT_EQ(WrapLinesKeepingTags("abcdefghi", 3, 2, false), "abc\ndef\n");
    EXPECT_EQ(WrapLinesKeepingTags("ab\n", 5, 0, false), "ab\n");
}

TEST(FiscalUtilChars, ClassesAndPredicates)
{
    // The empty text passes the alphanumeric and hex checks but not the digit check; only ASCII
    // counts.
    EXPECT_TRUE(IsAlphaNumericText(u""));
    EXPECT_TRUE(IsAlphaNumericText(u"aZ09"));
    EXPECT_FALSE(IsAlphaNumericText(u"a\u00E9"));
    EXPECT_FALSE(IsDigitText(u""));
    EXPECT_TRUE(IsDigitsText(u"0123"));
    EXPECT_FALSE(IsDigitText(u"12a"));
    EXPECT_TRUE(IsHexText(u""));
    EXPECT_TRUE(IsHexText(u"09afAF"));
    EXPECT_FALSE(IsHexText(u"g"));
    EXPECT_FALSE(IsLetterChar(u'\u0101'));
    // Valid text is non-empty with a length that is a multiple of 4, and '=' may only close it, at
    // most twice.
    EXPECT_TRUE(IsBase64Text(u"QUJD"));
    EXPECT_TRUE(IsBase64Text(u"QU+/Pw=="));
    EXPECT_FALSE(IsBase64Text(u"QU==="));
    EXPECT_FALSE(IsBase64Text(u"Q==="));
    EXPECT_FALSE(IsBase64Text(u"QUJ"));
    EXPECT_FALSE(IsBase64Text(u""));
    EXPECT_FALSE(IsBase64Text(u"QU=J"));
    EXPECT_EQ(AlphaNumericOnly(u"a-1 \u00E9B"), u"a1B");
}

TEST(FiscalUtilChars, Unaccent)
{
    // Codes with no plain-letter counterpart, such as 0xBF, come back unchanged.
    EXPECT_EQ(UnaccentChar(0xC7), 'C');
    EXPECT_EQ(UnaccentChar(0xE3), 'a');
    EXPECT_EQ(UnaccentChar(0xD7), 'x');
    EXPECT_EQ(UnaccentChar(0xF7), '/');
    EXPECT_EQ(UnaccentChar(0xFF), 'y');
    EXPECT_EQ(UnaccentChar(0xBF), 0xBF);
    // Here € and tab become spaces, CR, LF and backspace stay, and the CJK character becomes '?'.
    EXPECT_EQ(UnaccentText(u"A\u00E7\u00E3o\u00C9 \u20AC\t\r\n\b\u4E2D!"), u"AcaoE   \r\n\b?!");
}
