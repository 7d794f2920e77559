/*
 * Tests of XML text handling: decoding values with entities, numeric references and CDATA,
 * translating the named-entity table, cleaning and escaping text, and finding elements and markup
 * tags. Two tests guard performance and sameness. One decodes long values whose size proves each
 * reference was met once. The other compares TranslateXmlEntities on random byte strings with
 * PlainEntityTranslation, which replaces entities one after another.
 */
#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "PlainPreparation.h"

#include <gtest/gtest.h>

#include <random>

TEST(DecodeXmlValue, DecodesTheFiveEntitiesThenNumericReferencesToTheirCharacters)
{
    struct Case { std::u16string_view value, expected; };
    // The value is trimmed and CDATA is unwrapped without decoding inside. &amp; is decoded before
    // the other named entities, so "&amp;lt;" gives "<", and before numeric references, so
    // "&amp;#x41;" gives "A". A character produced by a numeric reference is not decoded again, so
    // "&#x26;#x41;" stays "&#x41;". &apos; is not among the five entities.
    const Case cases[] = {
        {u"A &amp; B", u"A & B"},
        {u"&amp;lt;", u"<"},
        {u"&lt;&gt;&quot;&#39;&apos;&#65;", u"<>\"'&apos;A"},
        {u" <![CDATA[x &amp; y]]> ", u"x &amp; y"},
        {u"<![CDATA[a]]>]]>&#x41;", u"a]]>&#x41;"},
        {u"&#x41;&#x42;", u"AB"},
        {u"S&#227;o Paulo", u"S\u00E3o Paulo"},
        {u"&#xE9;&#xe9;&#233;", u"\u00E9\u00E9\u00E9"},
        {u"&#xC3A9;", u"\uC3A9"},
        {u"a&#x20AC;", u"a\u20AC"},
        {u"&#x1F600;", u"\U0001F600"},
        {u"a&#xA;b&#x9;c", u"a\nb\tc"},
        {u"&#x80;", u"\u0080"},
        {u"&amp;#x41;", u"A"},
        {u"&#x26;#x41;", u"&#x41;"},
        {u"&#&#x78;41;", u"&#x41;"},
        // What is no reference: "&#x" text becomes its digits read as byte
        // pairs, or the digits; other "&#" text stays.
        {u"&#xZZ;", u"ZZ"},
        {u"a&#x;b", u"ab"},
        {u"&#x41\u00E9;", u"A"},
        {u"&#x4", u""},
        {u"x&#x414243", u"xABC"},
        {u"&#x42; &#x41&#x42;", u"B AB"},
        {u"&#0;&#12a;", u"&#0;&#12a;"},
        {u"  a  ", u"a"},
    };
    // The failure message shows the value in UTF-8.
    for (const Case& c : cases)
        EXPECT_EQ(DecodeXmlValue(c.value), c.expected) << TextToUtf8Bytes(c.value);
}

TEST(DecodeXmlValue, LongValuesDecodeInLinearTime)
{
    // Each reference decodes to one character, so the size shows all 100000 were read.
    std::u16string regular;
    for (int i = 0; i < 100000; ++i)
        regular += u"&#x" + BytesToHexPairs(std::string(1, char('A' + i % 26))) + u";";
    EXPECT_EQ(DecodeXmlValue(regular).size(), 100000u);

    // References that hold another "&" and empty or invalid ones: each is met once.
    std::u16string irregular = u"&#x;";
    // Each repeat yields four characters and the leading empty reference none, hence 400000.
    for (int i = 0; i < 100000; ++i)
        irregular += u"&#x" + IntToText(i % 10) + u"&;&#xG1;";
    EXPECT_EQ(DecodeXmlValue(irregular).size(), 400000u);
}

TEST(TranslateXmlEntities, GivesTheResultOfReplacingTheEntitiesOneAfterAnother)
{
    // Partial entities, lone ';' and '&', bytes above 0x7F and a double encoding let neighbouring
    // pieces form new entities, which is where replacing in sequence differs from a naive scan.
    const std::string_view pieces[] = {"&amp;", "&", "amp;", "lt;", "&lt;", "&gt;", "&quot;", "&#39;", "&#45;",
                                       "&apos;", "&atilde;", "&Ccedil;", "&uuml;", "&aacute", "atilde;", ";",
                                       "#", "a", " ", "<", "\xE9", "\xC3\xA9", "\xC3", "\x80", "&amp;amp;"};
    std::mt19937 random(20261212);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 30);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes;
        for (int n = length(random); n > 0; --n)
            bytes += pieces[pick(random)];
        for (const bool utf8 : {false, true})
            ASSERT_EQ(TranslateXmlEntities(bytes, true, utf8), PlainEntityTranslation(bytes, utf8))
                << bytes << (utf8 ? " (UTF-8)" : "");
    }
}

TEST(TranslateXmlEntities, RunsTheEntityTableInOrder)
{
    // &amp; is replaced first, so "&amp;lt;" becomes "<" in the same run, but "&amp;amp;" stays
    // "&amp;" because &amp; is not run again. &apos; comes last, so "&amp;apos;" ends as "'".
    EXPECT_EQ(TranslateXmlEntities("&Ccedil;&atilde;o", true, false), u"\u00C7\u00E3o");
    EXPECT_EQ(TranslateXmlEntities("&amp;lt;", true, false), u"<");
    EXPECT_EQ(TranslateXmlEntities("&amp;amp;", true, false), u"&amp;");
    EXPECT_EQ(TranslateXmlEntities("&#45;&apos;&amp;apos;&uuml;&Uuml;", true, false), u"-''\u00FC\u00DC");
    EXPECT_EQ(TranslateXmlEntities("&lt;a&gt;", true, false), u"<a>");
    EXPECT_EQ(TranslateXmlEntities("\xE9&eacute;", true, false), u"\u00E9\u00E9");
    // UTF-8 input gives UTF-8 form: each byte one character.
    EXPECT_EQ(TranslateXmlEntities("\xC3\xA9&eacute;", true, true), u"\u00C3\u00A9\u00C3\u00A9");
    // Not valid UTF-8: widened, then given in UTF-8 form.
    EXPECT_EQ(TranslateXmlEntities("\xE9", true, true), u"\u00C3\u00A9");

    // With false the text is escaped instead: the five special characters become entities and
    // non-ASCII stays.
    EXPECT_EQ(TranslateXmlEntities("a&<>\"'\xE9", false, false), u"a&amp;&lt;&gt;&quot;&#39;\u00E9");
    EXPECT_EQ(ReplaceAllIfPresent(u"abab", u"b", u"c"), u"acac");
    EXPECT_EQ(ReplaceAllIfPresent(u"abab", u"x", u"c"), u"abab");
}

TEST(CleanXmlText, EncodesCollapsesAndUnifies)
{
    // With both flags on, accents are removed, space runs shrink to one, the ends are trimmed, &
    // is escaped and CRLF becomes the given break. With both off, inner spaces and accents stay,
    // but trimming and escaping still happen.
    EXPECT_EQ(CleanXmlText(u"  A\u00E7\u00E3o  &  B\r\nC ", true, true, u"\n"), u"Acao &amp; B\nC");
    EXPECT_EQ(CleanXmlText(u" a  <b> ", false, false, u""), u"a  &lt;b&gt;");
    EXPECT_EQ(CleanXmlText(std::string_view(" \xE7 & "), false, false, u""), "\xE7 &amp;");
}

TEST(TagContent, FindsTheFirstElementOfTheName)
{
    const std::u16string_view xml = u"<r><bb>1</bb><b x='1'>v</b><b>w</b></r>";
    // "bb" is skipped because the name must be followed by '>' or a space. The second flag keeps
    // the element's own tags, the fourth ignores case, and the fifth lets a prefixed name like
    // "x:b" match. An unclosed element gives empty.
    EXPECT_EQ(TagContent(xml, u"b", false, false, false), u"v");
    EXPECT_EQ(TagContent(xml, u"b", true, false, false), u"<b x='1'>v</b>");
    EXPECT_EQ(TagContent(xml, u"B", false, false, false), u"");
    EXPECT_EQ(TagContent(xml, u"B", false, true, false), u"v");
    EXPECT_EQ(TagContent(xml, u"c", false, false, true), u"");
    EXPECT_EQ(TagContent(u"<x:b>v</x:b>", u"b", false, false, false), u"");
    EXPECT_EQ(TagContent(u"<x:b>v</x:b>", u"b", false, false, true), u"v");
    EXPECT_EQ(TagContent(u"<b>v", u"b", false, false, false), u"");

    const std::u16string_view tags[] = {u"c", u"bb", u"b"};
    // Names are tried in order and blank content is passed over, so "c" holding a space yields to
    // "bb".
    EXPECT_EQ(FirstTagContent(u"<c> </c><bb> 1 </bb>", tags, false, false), u"1");
    EXPECT_EQ(FirstTagContent(u"<d/>", tags, false, false), u"");
}

TEST(MarkupTags, NextTagAndRemoval)
{
    // The start is 1-based; the tag comes back lowercased with its 1-based position, and 0 means
    // none, since a '>' without '<' is no tag.
    const TMarkupTag tag = NextTagFrom("a<B x=1>b</B>", 1);
    EXPECT_EQ(tag.Tag, "<b x=1>");
    EXPECT_EQ(tag.Position, 2);
    EXPECT_EQ(NextTagFrom("a<B x=1>b</B>", 3).Tag, "</b>");
    EXPECT_EQ(NextTagFrom("a<B x=1>b</B>", 3).Position, 10);
    EXPECT_EQ(NextTagFrom("no tags > here", 1).Position, 0);
    EXPECT_EQ(RemoveMarkupTags("a<B>b</B>c"), "abc");
    // Only complete "<...>" spans are removed; a lone '>' and an unclosed '<' stay.
    EXPECT_EQ(RemoveMarkupTags("x > y <i>z<"), "x > y z<");
}
