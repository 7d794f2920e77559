/*
 * Tests the XML text helpers: finding a UTF-8 encoding declaration near the start of a text,
 * decoding declared UTF-8 text that was widened byte by byte, and extracting, stripping and adding
 * declarations. It also checks re-encoding text as widened UTF-8 and finding a Signature element.
 */
#include "fiscal/common/DFeUtil.h"

#include <gtest/gtest.h>

TEST(DFeUtil, DeclaresUtf8EncodingLooksAtTheFirstFiftyCharacters)
{
    struct Case { std::u16string text; bool expected; };
    // The word encoding must come before utf-8, and case does not matter. Only the first fifty
    // characters count: after twenty spaces, the utf-8 of the declaration starts at index 50.
    const Case cases[] = {
        {u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", true},
        {u"<?xml version='1.0' ENCODING='utf-8'?>", true},
        {u"\u00EF\u00BB\u00BF<?xml version=\"1.0\" encoding=\"uTf-8\"?>", true},
        {std::u16string(20, u' ') + u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", false},
        {u"<?xml version=\"1.0\" utf-8?>", false},
        {u"<?xml utf-8 encoding=\"x\"?>", false},
        {u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", false},
        {u"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeclaresUtf8Encoding(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
}

TEST(DFeUtil, DecodeUtf8XmlTextDecodesDeclaredTextAndDropsItsDeclaration)
{
    // U+00C3 U+00A9 are the two UTF-8 bytes of é, each widened to one character; they decode to é,
    // and the declaration is dropped from the result.
    const std::u16string declared = std::u16string(kUtf8XmlDeclaration) + u"<x>\u00C3\u00A9</x>";
    EXPECT_EQ(DecodeUtf8XmlText(declared), u"<x>\u00E9</x>");
    // "ÁÍÏÐÝ" in UTF-8 read through Windows-1252 holds the five undefined bytes.
    const std::u16string letters = std::u16string(kUtf8XmlDeclaration) +
                                   u"<x>\u00C3\u0081\u00C3\u008D\u00C3\u008F\u00C3\u0090\u00C3\u009D</x>";
    EXPECT_EQ(DecodeUtf8XmlText(letters), u"<x>\u00C1\u00CD\u00CF\u00D0\u00DD</x>");
    // Already decoded text is not valid UTF-8 once narrowed and stays as it is.
    EXPECT_EQ(DecodeUtf8XmlText(std::u16string(kUtf8XmlDeclaration) + u"<x>\u00E9</x>"), u"<x>\u00E9</x>");
    // Without a UTF-8 declaration nothing is decoded, even though the body holds a valid UTF-8
    // pair.
    const std::u16string plain = u"<?xml version=\"1.0\"?><x>\u00C3\u00A9</x>";
    EXPECT_EQ(DecodeUtf8XmlText(plain), plain);
}

TEST(DFeUtil, Declarations)
{
    // ExtractXmlDeclaration returns the first span from '<?' to '?>'. A '<?>' whose '?' would
    // serve both ends gives empty text, and so does a '?>' that comes before any '<?'.
    // StripXmlDeclaration's flag chooses between removing only the first declaration and removing
    // every one.
    const std::u16string twice = u"<?xml a?><x/><?xml a?>";
    EXPECT_EQ(ExtractXmlDeclaration(twice), u"<?xml a?>");
    EXPECT_EQ(ExtractXmlDeclaration(u"<?>"), u"");
    EXPECT_EQ(ExtractXmlDeclaration(u"a?><?"), u"");
    EXPECT_EQ(StripXmlDeclaration(twice, false), u"<x/><?xml a?>");
    EXPECT_EQ(StripXmlDeclaration(twice, true), u"<x/>");
    EXPECT_EQ(StripXmlDeclaration(u"<x/>", true), u"<x/>");

    // A declaration is added only when the text holds no '<?' ... '?>' span anywhere, even one at
    // the end, and only when the declaration given is itself complete from '<?' to '?>'.
    EXPECT_EQ(AddXmlDeclarationIfMissing(u"<x/>", kUtf8XmlDeclaration), std::u16string(kUtf8XmlDeclaration) + u"<x/>");
    EXPECT_EQ(AddXmlDeclarationIfMissing(u"<x/><?pi ?>", kUtf8XmlDeclaration), u"<x/><?pi ?>");
    EXPECT_EQ(AddXmlDeclarationIfMissing(u"<x/>", u"xml version"), u"<x/>");
    EXPECT_EQ(AddXmlDeclarationIfMissing(u"<x/>", u"<?xml"), u"<x/>");

    // EncodeXmlAsUtf8 prepends the UTF-8 declaration and writes each UTF-8 byte of the text as one
    // character. Text already in that form comes back unchanged.
    EXPECT_EQ(EncodeXmlAsUtf8(u"<x>\u00E9</x>"), std::u16string(kUtf8XmlDeclaration) + u"<x>\u00C3\u00A9</x>");
    const std::u16string utf8Form = std::u16string(kUtf8XmlDeclaration) + u"<x>\u00C3\u00A9</x>";
    EXPECT_EQ(EncodeXmlAsUtf8(utf8Form), utf8Form);

    // The Signature tag is found in any case, with or without attributes.
    EXPECT_TRUE(HasSignatureElement(u"<a><Signature xmlns=\"x\">"));
    EXPECT_TRUE(HasSignatureElement(u"<SIGNATURE>"));
    EXPECT_FALSE(HasSignatureElement(u"<sig>"));
}
