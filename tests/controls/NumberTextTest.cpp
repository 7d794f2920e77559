/*
 * Checks the number-text helpers against fixed cases: trimming and character removal, replacement,
 * normalising to sign, digits and separators, and grouping of thousands. Each table-driven test
 * streams the input text on failure, so a failing case is named in the output.
 */
#include "controls/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, Trims)
{
    // Only space characters are trimmed: the tab before the last space stays, and inner spaces are
    // kept.
    EXPECT_EQ(TrimSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(TrimLeadingSpaces("  a "), "a ");
    EXPECT_EQ(TrimTrailingSpaces("  a "), "  a");
    EXPECT_EQ(TrimSpaces("   "), "");
    EXPECT_EQ(RemoveEveryChar("1.234.567", u'.'), "1234567");
}

TEST(NumberText, ReplaceAllOccurrencesNeverScansWhatItInserted)
{
    const struct {
        const char* texto;
        const char* procura;
        const char* troca;
        const char* esperado;
    } casos[] = {
        {"a.b.c", ".", ",", "a,b,c"},  {"aaa", "a", "aa", "aaaaaa"}, {"abab", "ab", "b", "bb"},
        {"texto", "", "x", "texto"},   {"", "a", "b", ""},           {"aaaa", "aa", "a", "aa"},
    };
    // Replacement runs left to right over non-overlapping matches in the original text. So "aaa"
    // with "a" to "aa" gives six a's without looping, "aaaa" with "aa" to "a" gives "aa", and an
    // empty search string leaves the text unchanged.
    for (const auto& caso : casos)
        EXPECT_EQ(ReplaceAllOccurrences(caso.texto, caso.procura, caso.troca), caso.esperado) << caso.texto;
}

TEST(NumberText, NormalizeNumberTextKeepsSignDigitsAndSeparators)
{
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"  12.345,6x ", "12345,6"}, {"abc", "0"}, {"", "0"}, {"-", "-0"}, {"R$ -1.234,50", "-1234,50"},
        {"+7", "+7"},                {"1 234", "1234"},
    };
    // With the default separators a dot is dropped as a thousands mark and a comma is kept as the
    // decimal mark. Text with no digit becomes "0", keeping a lone sign, so "-" gives "-0".
    for (const auto& caso : casos)
        EXPECT_EQ(NormalizeNumberText(QString::fromUtf8(caso.texto)), caso.esperado) << caso.texto;

    // With "." as the decimal separator and "'" for thousands, a comma reads as the decimal separator.
    EXPECT_EQ(NormalizeNumberText("1'234,5", {u'.', u'\''}), "1234.5");
}

TEST(NumberText, InsertThousandSeparatorsGroupsOnlyTheIntegerDigits)
{
    const struct {
        const char* texto;
        const char* agrupado;
    } casos[] = {
        {"-1234567,5", "-1.234.567,5"}, {"1234E5", "1.234E5"}, {"+1234", "+1.234"}, {"123", "123"},
        {"1234567,891", "1.234.567,891"}, {"12e345678", "12e345678"}, {"", ""}, {"-", "-"}, {",5", ",5"},
    };
    // With grouping on, a dot goes after every three integer digits counted from the right,
    // stopping at the decimal comma or an exponent letter, so "12e345678" is unchanged. With
    // grouping off, each text comes back as given.
    for (const auto& caso : casos) {
        EXPECT_EQ(InsertThousandSeparators(caso.texto, true), caso.agrupado) << caso.texto;
        EXPECT_EQ(InsertThousandSeparators(caso.texto, false), caso.texto) << caso.texto;
    }
}
