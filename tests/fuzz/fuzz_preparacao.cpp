// Bytes through the XML text preparation every loader runs: the encoding,
// the plain form, entity translation, the UTF-8 declaration rules and the
// value decoding. The text is valid UTF-8, the plain form of a plain form is
// itself, and a decoded value is never longer than its text.
#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/XmlPlainForm.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = AnsiBytesToText(bytes);
    ReadsOrRaisesAFiscalError([&] {
        const TXmlText text = XmlBytesToText(std::string(bytes));
        const bool utf8 = text.Encoding == TTextEncoding::Utf8;
        FuzzCheck(!utf8 || IsStrictUtf8(text.Bytes), "the UTF-8 text of any bytes is valid UTF-8");
        const TXmlText plain = PlainXmlForm(text);
        FuzzCheck(plain.Encoding == text.Encoding, "the plain form keeps the encoding");
        FuzzCheck(!utf8 || IsStrictUtf8(plain.Bytes), "the plain form of UTF-8 is UTF-8");
        FuzzCheck(PlainXmlForm(plain).Bytes == plain.Bytes, "a plain form is its own plain form");
        FuzzCheck(DecodeDocumentEntities(plain.Bytes, plain.Encoding).size() <= plain.Bytes.size(),
                  "entity decoding never lengthens a text");
    });
    ReadsOrRaisesAFiscalError([&] {
        FuzzCheck(TranslateXmlEntities(bytes, true, false).size() <= bytes.size(),
                  "entity decoding never lengthens a text");
        TranslateXmlEntities(bytes, true, true);
        TranslateXmlEntities(bytes, false, false);
    });
    ReadsOrRaisesAFiscalError([&] {
        FuzzCheck(DecodeXmlValue(text).size() <= text.size(), "a decoded value is never longer than its text");
    });
    ReadsOrRaisesAFiscalError([&] {
        const std::u16string declared = AddXmlDeclarationIfMissing(text, kUtf8XmlDeclaration);
        DecodeUtf8XmlText(declared);
        EncodeXmlAsUtf8(text);
        StripXmlDeclaration(text, true);
        DeclaresUtf8Encoding(text);
        HasSignatureElement(text);
    });
    return 0;
}
