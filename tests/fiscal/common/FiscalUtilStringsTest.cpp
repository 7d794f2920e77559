/*
 * Tests of the UTF-16 string helpers. One group of searches counts positions from 1 and gives 0
 * for no match; the other (FindChar, FindText, FindIgnoringCaseAZ) gives 0-based indices and npos,
 * as the standard library does. Other cases cover trimming, ASCII case mapping, digit filtering,
 * replacement and slicing between markers. Two randomized tests check the fast searches: one
 * against std::u16string::find, one against FindSlowly, which compares at every index. Both draw
 * texts from tiny alphabets so matches and near misses are frequent. Fixed seeds make each run
 * generate the same cases.
 */
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include <random>

// Pos takes the pattern first and the text second and gives the 1-based start of the first match:
// "b" in "abcb" is 2, not 4. An empty pattern counts as a miss.
TEST(FiscalUtilStrings, SearchFunctionsCountFromOneAndNeverFindAnEmptyPattern)
{
    EXPECT_EQ(Pos(u"b", u"abcb"), 2);
    EXPECT_EQ(Pos(u"x", u"abc"), 0);
    EXPECT_EQ(Pos(u"", u"abc"), 0);

    // FindFromOffset starts at a 1-based offset. "a" in "abca" from 2 skips the first 'a' and
    // gives 4. Offsets below 1 or past the end give 0, and {"bc","abc",3} gives 0 because only "c"
    // is left to search.
    struct Case { std::u16string_view sub, s; int offset, expected; };
    const Case cases[] = {
        {u"a", u"abca", 1, 1}, {u"a", u"abca", 2, 4}, {u"ca", u"abca", 3, 3},
        {u"a", u"abc", 0, 0}, {u"a", u"abc", -5, 0}, {u"a", u"abc", 9, 0},
        {u"bc", u"abc", 3, 0}, {u"", u"abc", 1, 0}, {u"abcd", u"abc", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindFromOffset(c.sub, c.s, c.offset), c.expected)
            << std::string(c.sub.begin(), c.sub.end()) << " @" << c.offset;

    // Matches may overlap, so "aa" in "aaa" ends at 2. In the second case three 12-character
    // groups make 36 characters, and the last "</det>" starts at 36 - 6 + 1 = 31.
    EXPECT_EQ(FindLastOccurrence(u"aa", u"aaa"), 2);
    EXPECT_EQ(FindLastOccurrence(u"</det>", u"<det>1</det><det>2</det><det>3</det>"), 31);
    EXPECT_EQ(FindLastOccurrence(u"", u"abc"), 0);
    EXPECT_EQ(FindLastOccurrence(u"x", u"abc"), 0);

    // OccurrenceCount takes the text first, unlike Pos, and counts overlapping matches: "aa"
    // occurs at 1 and 2 in "aaa".
    EXPECT_EQ(OccurrenceCount(u"1,2,3", u","), 2);
    EXPECT_EQ(OccurrenceCount(u"aaa", u"aa"), 2);
    EXPECT_EQ(OccurrenceCount(u"abc", u""), 0);
}

// The searches give what the library's search gives, at every
// offset, on texts long enough to hold several blocks.
TEST(FiscalUtilStrings, FindCharAndFindTextGiveTheLibrarySearchResults)
{
    // The empty pattern and a non-ASCII letter are included; single-character patterns also check
    // FindChar.
    const std::u16string_view patterns[] = {u"<", u"a", u"<a", u"ab<", u"", u"b<<a", u"\u00E9"};
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> letter(0, 3);
    for (int round = 0; round < 300; ++round) {
        std::u16string text;
        for (int n = std::uniform_int_distribution<int>(0, 70)(random); n > 0; --n)
            text += u"ab<\u00E9"[letter(random)];
        for (const std::u16string_view pattern : patterns)
            for (std::size_t from = 0; from <= text.size() + 1; ++from) {
                if (pattern.size() == 1) {
                    ASSERT_EQ(FindChar(text, pattern[0], from), text.find(pattern[0], from));
                }
                ASSERT_EQ(FindText(text, pattern, from), text.find(pattern, from));
            }
    }
}

TEST(FiscalUtilStrings, TrimAndCaseTouchOnlyTheirOwnCharacters)
{
    // Every character up to U+0020 counts as blank, control characters included, and nothing above
    // it does.
    EXPECT_EQ(Trim(u"\t\r\n \x01 a b \x1F\x20"), u"a b");
    EXPECT_EQ(Trim(u"\u00A0a\u00A0"), u"\u00A0a\u00A0");  // no-break space is not a blank
    EXPECT_EQ(TrimRight(u"  a  "), u"  a");
    // Only a–z and A–Z change, while UpperText also maps Latin-1 letters, ÿ going to U+0178, and
    // leaves ÷ alone.
    EXPECT_EQ(UpperAZ(u"abz\u00E9\u00FFAZ{"), u"ABZ\u00E9\u00FFAZ{");
    EXPECT_EQ(LowerAZ(u"ABZ\u00C9az@"), u"abz\u00C9az@");
    EXPECT_EQ(UpperText(u"a\u00E9\u00F7\u00FF"), u"A\u00C9\u00F7\u0178");
}

TEST(FiscalUtilStrings, DigitsAndDefaults)
{
    EXPECT_EQ(KeepDigits(u"12.345.678/0001-95"), u"12345678000195");
    EXPECT_EQ(KeepDigits(u""), u"");
    EXPECT_EQ(KeepDigits(u"-1,5e\u0661"), u"15");  // only ASCII digits
    // With true a blank-only text takes the default; with false only the empty text does.
    EXPECT_EQ(TextOrDefault(u"   ", u"def", true), u"def");
    EXPECT_EQ(TextOrDefault(u"  x  ", u"def", true), u"  x  ");
    EXPECT_EQ(TextOrDefault(u"   ", u"def", false), u"   ");
    EXPECT_EQ(TextOrDefault(u"", u"def", false), u"def");
    EXPECT_TRUE(TextIsEmpty(u""));
    EXPECT_FALSE(TextIsEmpty(u" "));
    // The smallest 64-bit value has no positive counterpart, so its digits cannot come from
    // negating it.
    EXPECT_EQ(IntToText(-9223372036854775807LL - 1), u"-9223372036854775808");
}

TEST(FiscalUtilStrings, ReplaceOccurrences)
{
    struct Case { std::u16string_view s, oldText, newText; TReplaceFlags flags; std::u16string_view expected; };
    const Case cases[] = {
        {u"aaaa", u"aa", u"b", {.ReplaceAll = true}, u"bb"},
        {u"aaaa", u"aa", u"b", {}, u"baa"},
        {u"abc", u"", u"x", {.ReplaceAll = true}, u"abc"},
        {u"", u"a", u"x", {.ReplaceAll = true}, u""},
        {u"abc", u"x", u"y", {.ReplaceAll = true}, u"abc"},
        {u"aXbxc", u"x", u"--", {.ReplaceAll = true}, u"aXb--c"},
        {u"aXbxc", u"x", u"-", {.ReplaceAll = true, .IgnoreCase = true}, u"a-b-c"},
        {u"\u00E7\u00C7", u"\u00C7", u"c", {.ReplaceAll = true, .IgnoreCase = true}, u"cc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceOccurrences(c.s, c.oldText, c.newText, c.flags), c.expected);
    // Unlike ReplaceOccurrences, the pattern comes first here.
    EXPECT_EQ(RemoveAllOccurrences(u"ab", u"xabyabz"), u"xyz");
}

TEST(FiscalUtilStrings, SliceBetween)
{
    // Only the first marker pair is used; true keeps the markers, and a missing opening or closing
    // marker gives empty.
    EXPECT_EQ(SliceBetween(u"x[a]y[b]", u"[", u"]", false), u"a");
    EXPECT_EQ(SliceBetween(u"x[a]y[b]", u"[", u"]", true), u"[a]");
    EXPECT_EQ(SliceBetween(u"xa]", u"[", u"]", false), u"");
    EXPECT_EQ(SliceBetween(u"x[a", u"[", u"]", false), u"");
}

namespace {

// The first occurrence by comparing at every index, as the fast searches must find it.
std::size_t FindSlowly(std::u16string_view s, std::u16string_view sub, std::size_t from, bool ignoreCase)
{
    // Folding goes through UpperAZ, so only ASCII letters match across case, the rule
    // FindIgnoringCaseAZ must follow.
    const auto fold = [ignoreCase](char16_t c) { return ignoreCase ? UpperAZ(c) : c; };
    // The size test comes first so s.size() - sub.size() cannot wrap when the pattern is longer
    // than the text.
    for (std::size_t i = from; sub.size() <= s.size() && i <= s.size() - sub.size(); ++i)
        if (std::equal(sub.begin(), sub.end(), s.begin() + static_cast<std::ptrdiff_t>(i),
                       [&](char16_t a, char16_t b) { return fold(a) == fold(b); }))
            return i;
    return std::u16string_view::npos;
}

TEST(FiscalUtilStrings, FastSearchesFindTheFirstOccurrence)
{
    // Few letters, sharing the low byte of their codes, so that shifts are tried at every length.
    constexpr char16_t letras[] = {u'a', u'A', u'b', u'<', u'/', u'\u0161', u'\u0141', u'\u0241'};
    // The same letters as bytes, the last three beyond ASCII.
    const auto EmBytes = [&letras](std::u16string_view texto) {
        // Each text character is looked up in letras and replaced by the byte at the same index,
        // so byte positions equal character positions and the 8-bit search must agree with the
        // same slow result.
        constexpr char bytes[] = {'a', 'A', 'b', '<', '/', '\xE1', '\xC1', '\x80'};
        std::string emBytes;
        for (const char16_t c : texto)
            emBytes += bytes[std::find(std::begin(letras), std::end(letras), c) - std::begin(letras)];
        return emBytes;
    };
    std::uint32_t semente = 12345;
    // A linear congruential step; the high bits are used, and limite must be at least 1.
    const auto proximo = [&semente](std::uint32_t limite) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 16) % limite;
    };
    for (int caso = 0; caso < 4000; ++caso) {
        // Every fifth case uses texts up to 699 and patterns up to 301 characters, so long
        // patterns are reached.
        std::u16string texto(proximo(caso % 5 == 0 ? 700 : 40), u'a');
        for (char16_t& c : texto)
            c = letras[proximo(8)];
        std::u16string padrao(1 + proximo(caso % 5 == 0 ? 300 : 6), u'a');
        for (char16_t& c : padrao)
            c = letras[proximo(8)];
        // Half the time the pattern is cut out of the text, so a match surely exists.
        if (proximo(2) == 0 && padrao.size() <= texto.size())
            padrao = texto.substr(proximo(static_cast<std::uint32_t>(texto.size() - padrao.size() + 1)), padrao.size());
        // Starts up to 7 can lie past a short text, where both searches must give npos.
        const std::size_t de = proximo(8);
        ASSERT_EQ(FindText(texto, padrao, de), FindSlowly(texto, padrao, de, false)) << caso;
        ASSERT_EQ(FindIgnoringCaseAZ(texto, padrao, de), FindSlowly(texto, padrao, de, true)) << caso;
        ASSERT_EQ(FindIgnoringCaseAZ(EmBytes(texto), EmBytes(padrao), de), FindSlowly(texto, padrao, de, true)) << caso;
    }
    // An empty pattern is found at the end offset itself and not one past it.
    EXPECT_EQ(FindText(u"abc", u"", 3), 3u);
    EXPECT_EQ(FindText(u"abc", u"", 4), std::u16string_view::npos);
}

}  // namespace
