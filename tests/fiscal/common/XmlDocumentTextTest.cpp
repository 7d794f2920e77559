/*
 * Checks the XML text path. XmlBytesToText chooses an encoding from raw bytes, and XmlTextOf does
 * the same from UTF-16 text. AfterCharacters and AppendEncoded count and write characters in a
 * given encoding. PlainXmlForm rewrites equivalent markup in one spelling. PlainXmlOfFileLines,
 * PlainXmlOfBytes and PlainXmlOfText chain the reading step and the plain form. The plain-form
 * cases also require that applying the form twice changes nothing, and that long runs of unclosed
 * constructs come back as written.
 */
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/XmlPlainForm.h"
#include "support/Repeat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Widens each ASCII character to two bytes, putting the zero byte first for big endian, and
// optionally prefixes the matching mark. For example, "a" big-endian and marked gives FE FF 00 61.
std::string Utf16(std::string_view ascii, bool bigEndian, bool marked)
{
    std::string bytes = marked ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

std::string Plain(std::string text)
{
    // Only the rewritten bytes are returned; the encoding field of the result is dropped.
    return PlainXmlForm({std::move(text)}).Bytes;
}

} // namespace

TEST(XmlEncoding, TheMarkThenTheDeclarationThenValidUtf8DecideTheEncoding)
{
    const std::string sao = "S\xC3\xA3o";  // "São" in UTF-8
    constexpr TTextEncoding utf8 = TTextEncoding::Utf8, cp1252 = TTextEncoding::Windows1252;
    struct Case { const char* name; std::string bytes, text; TTextEncoding encoding; };
    // The precedence is as follows. A mark wins, and UTF-16 input comes back as UTF-8. Next comes
    // a declaration at the start of the text (leading CR LF allowed), where ISO-8859-1 in any case
    // counts as Windows-1252. Last, bytes that are valid UTF-8 are treated as UTF-8. A declared
    // UTF-8 with invalid bytes falls back to Windows-1252, and an encoding attribute on an element
    // is ignored.
    const Case cases[] = {
        {"UTF-8", "<a>" + sao + "</a>", "<a>" + sao + "</a>", utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF<a>" + sao + "</a>", "<a>" + sao + "</a>", utf8},
        {"an invalid sequence after the UTF-8 mark", "\xEF\xBB\xBF<a>\xE3</a>", "<a>\xEF\xBF\xBD</a>", utf8},
        {"UTF-16LE", Utf16("<a>x</a>", false, true), "<a>x</a>", utf8},
        {"UTF-16BE", Utf16("<a>x</a>", true, true), "<a>x</a>", utf8},
        {"UTF-16LE without a mark", Utf16("<?xml version=\"1.0\"?><a/>", false, false),
         "<?xml version=\"1.0\"?><a/>", utf8},
        {"UTF-16 with a lone surrogate", std::string("\xFF\xFE\x00\xD8<\0", 6), "\xEF\xBF\xBD<", utf8},
        // Windows-1252 stays in its bytes.
        {"Windows-1252 without a declaration", "<a>S\xE3o \x80</a>", "<a>S\xE3o \x80</a>", cp1252},
        {"declared UTF-8 but not valid", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>S\xE3o</a>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>S\xE3o</a>", cp1252},
        {"declared ISO-8859-1, any case, in apostrophes", "\r\n<?xml version='1.0' encoding='Iso-8859-1'?><a>S\xE3o</a>",
         "\r\n<?xml version='1.0' encoding='Iso-8859-1'?><a>S\xE3o</a>", cp1252},
        {"declared Windows-1252 over UTF-8 bytes", "<?xml version=\"1.0\" encoding = \"windows-1252\"?>\xC3\xA3",
         "<?xml version=\"1.0\" encoding = \"windows-1252\"?>\xC3\xA3", cp1252},
        {"an encoding named later than the declaration", "<a encoding=\"iso-8859-1\">" + sao + "</a>",
         "<a encoding=\"iso-8859-1\">" + sao + "</a>", utf8},
    };
    for (const Case& c : cases) {
        const TXmlText text = XmlBytesToText(c.bytes);
        EXPECT_EQ(text.Bytes, c.text) << c.name;
        EXPECT_EQ(text.Encoding, c.encoding) << c.name;
        // Decoding the result must give the same characters as decoding the expected bytes in the
        // expected encoding.
        EXPECT_EQ(NativeText(text.Bytes, text.Encoding), NativeText(c.text, c.encoding)) << c.name;
    }
}

TEST(XmlEncoding, ANativeTextIsItsCharactersOrTheBytesItHolds)
{
    struct Case { std::u16string_view text; std::string bytes; TTextEncoding encoding; };
    // When every character fits Windows-1252, that encoding is kept. When the characters are UTF-8
    // bytes read one per character, those bytes are kept. Otherwise the text is written as UTF-8
    // and a leading U+FEFF is dropped.
    const Case cases[] = {
        {u"<a>S\u00E3o \u20AC</a>", "<a>S\xE3o \x80</a>", TTextEncoding::Windows1252},
        {u"<a>S\u00C3\u00A3o</a>", "<a>S\xC3\xA3o</a>", TTextEncoding::Utf8},  // a UTF-8 file read one byte a character
        {u"\uFEFF<a>\u0150\u00C3\u00A3</a>", "<a>\xC5\x90\xC3\x83\xC2\xA3</a>", TTextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        const TXmlText text = XmlTextOf(c.text);
        EXPECT_EQ(text.Bytes, c.bytes);
        EXPECT_EQ(text.Encoding, c.encoding);
    }
}

TEST(XmlEncoding, CharactersAreCountedInTheTextsEncoding)
{
    const std::string_view utf8 = "S\xC3\xA3o \xF0\x9F\x98\x80!";
    // "S" is one byte and "ã" is two, so two characters from 0 end at byte 3. The emoji starts at
    // byte 5 and ends at byte 9.
    EXPECT_EQ(AfterCharacters(utf8, 0, 2, TTextEncoding::Utf8), 3u);
    EXPECT_EQ(AfterCharacters(utf8, 5, 1, TTextEncoding::Utf8), 9u);
    // Asking for more characters than remain stops at the end of the text; in Windows-1252 each
    // byte is one character.
    EXPECT_EQ(AfterCharacters(utf8, 0, 99, TTextEncoding::Utf8), utf8.size());
    EXPECT_EQ(AfterCharacters("S\xE3o", 1, 1, TTextEncoding::Windows1252), 2u);
    EXPECT_EQ(AfterCharacters("S\xE3o", 1, 9, TTextEncoding::Windows1252), 3u);
    std::string out;
    EXPECT_TRUE(AppendEncoded(out, U'\u20AC', TTextEncoding::Windows1252));
    // A character that Windows-1252 cannot hold makes the call return false and append nothing, so
    // out holds only 0x80 and the UTF-8 bytes C5 90.
    EXPECT_FALSE(AppendEncoded(out, U'\u0150', TTextEncoding::Windows1252));
    EXPECT_TRUE(AppendEncoded(out, U'\u0150', TTextEncoding::Utf8));
    EXPECT_EQ(out, "\x80\xC5\x90");
}

TEST(XmlPlainForm, EquivalentMarkupIsWrittenOneWay)
{
    struct Case { std::string text, plain; };
    // The plain form collapses whitespace inside tags and writes every attribute in double quotes.
    // Empty elements become start and end tags, and CDATA sections are inlined and escaped.
    // Character references are decoded, except a CR, which stays as &#13;. The declaration,
    // comments and processing instructions are removed. In text, only < and & stay escaped.
    const Case cases[] = {
        {"<a\r\n\tb = 'x'\n c=\"y\" ><d\t/></a\n>", "<a b=\"x\" c=\"y\"><d></d></a>"},
        {"<a b='say \"hi\"' c=\"&apos;&gt;&#60;&#38;&#x22;\"/>", "<a b=\"say &quot;hi&quot;\" c=\"'>&lt;&amp;&quot;\"></a>"},
        {"<v><![CDATA[a & <b>]]> &amp; <![CDATA[c]]></v>", "<v>a &amp; &lt;b> &amp; c</v>"},
        {"<v>S&#227;o &#xE3;&#x1F600; &gt;&quot;&apos; &lt;&amp;&#38;&#60;</v>",
         "<v>S\xC3\xA3o \xC3\xA3\xF0\x9F\x98\x80 >\"' &lt;&amp;&amp;&lt;</v>"},
        {"<v>a&#13;b&#xd;\r\nc</v>", "<v>a&#13;b&#13;\r\nc</v>"},
        {"<?xml version=\"1.0\"?>\n<!-- note --><a><?pi x?>1<!---->2</a>", "\n<a>12</a>"},
        // Names bound by a prefix to the signature's namespace lose it; other prefixes stay.
        {"<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo/></ds:Signature>",
         "<Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo></SignedInfo></Signature>"},
        {"<x xmlns:n=\"urn:other\"><n:a/><ds:b/></x>", "<x xmlns:n=\"urn:other\"><n:a></n:a><ds:b></ds:b></x>"},
        // What is not well-formed markup stays as written.
        {"a < b <1a> <a b> <a b=c> <a b=\"<\"> </a b> &#0; &#xZZ; &bogus; <!-- open",
         "a < b <1a> <a b> <a b=c> <a b=\"<\"> </a b> &#0; &#xZZ; &bogus; <!-- open"},
        // Nor does a reference or removed markup make markup of it; after a
        // section left open the rest stays as written.
        {"<t\n&gt; </a&#32;> <a b='x<!-- c -->'> <a\n<![CDATA[>]]> &g&#116;; &#<!---->65; <v b='&g&#116;;'/>",
         "<t\n&gt; </a&#32;> <a b='x<!-- c -->'> <a\n<![CDATA[>]]> &g&#116;; &#<!---->65; <v b=\"&g&#116;;\"></v>"},
        {"<a/><![CDATA[ open <?pi?> <a/> &#65;", "<a></a><![CDATA[ open <?pi?> <a/> &#65;"},
        {"<??&gt;", "<??&gt;"},
        {"<x xmlns:s=\"http://www.w3.org/2000/09/xmldsig&#35;\"><s:a/></x>",
         "<x xmlns:s=\"http://www.w3.org/2000/09/xmldsig#\"><a></a></x>"},
    };
    for (const Case& c : cases) {
        const std::string plain = Plain(c.text);
        EXPECT_EQ(plain, c.plain) << c.text;
        // The plain form must be a fixed point: rewriting it again changes nothing.
        EXPECT_EQ(Plain(plain), plain) << c.text;
    }
}

TEST(XmlPlainForm, APlainTextIsGivenBackWithoutACopy)
{
    // The text is long enough that moving the string keeps its heap buffer instead of copying a
    // small inline one.
    std::string text = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\" versao=\"4.00\">"
                       "<xNome>A &amp; B &lt; C</xNome></infNFe></NFe>";
    const std::string expected = text;
    const char* buffer = text.data();
    const TXmlText plain = PlainXmlForm({std::move(text)});
    EXPECT_EQ(plain.Bytes, expected);
    // Comparing buffer addresses shows the plain text was handed back in place rather than
    // rebuilt.
    EXPECT_EQ(plain.Bytes.data(), buffer);
}

TEST(XmlPlainForm, CraftedTextsAreWrittenInLinearTime)
{
    // Each construct left open would otherwise search the rest of the text again.
    for (const std::string_view piece : {"<!--", "<![CDATA[", "<?", "<a b=\"", "<a b='x' ", "</a ", "&#x1", "<x &g"}) {
        const std::string text = Repeat(piece, 100000);
        // Each unclosed construct repeated 100000 times must come back with its size unchanged, as
        // written.
        EXPECT_EQ(Plain(text).size(), text.size()) << piece;
    }
    const std::string nested = Repeat("<ds:a xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">", 100000);
    // 100000 nested elements lose their ds prefix, while an unbound zz prefix is left alone.
    EXPECT_EQ(Plain(nested), Repeat("<a xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\">", 100000));
    const std::string unbound = Repeat("<a xmlns:q=\"u\"><zz:b>", 100000);
    EXPECT_EQ(Plain(unbound), unbound);
}

TEST(XmlDocumentText, FilesAreReadInTheirEncodingAndPlainForm)
{
    const std::filesystem::path file = std::filesystem::path(TM_TEST_BINARY_DIR) / "document-text-lines.xml";
    // The file has a UTF-8 mark, a LF inside a tag and a CR LF in the content.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "\xEF\xBB\xBF<a\n b='1'>\r\nS\xC3\xA3o</a >";
    // The mark is gone, the tag is plain, and reading by lines appends a final CR LF.
    EXPECT_EQ(PlainXmlOfFileLines(file).Bytes, "<a b=\"1\">\r\nS\xC3\xA3o</a>\r\n");
    const TXmlText cp1252 = PlainXmlOfBytes("<a\tb='1'>S\xE3o</a>");
    // Without a declaration, the invalid UTF-8 byte E3 makes the text Windows-1252 and it is kept
    // as one byte.
    EXPECT_EQ(cp1252.Bytes, "<a b=\"1\">S\xE3o</a>");
    EXPECT_EQ(cp1252.Encoding, TTextEncoding::Windows1252);
    // U+0150 has no Windows-1252 byte, so the result carries it as UTF-8 C5 90.
    EXPECT_EQ(PlainXmlOfText(u"<a b = '\u0150'/>").Bytes, "<a b=\"\xC5\x90\"></a>");
    // The file sits in the shared test directory, so it is removed here; a failed EXPECT does not
    // stop this line from running.
    std::filesystem::remove(file);
}
