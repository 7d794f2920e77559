// Bytes through the XML text preparation every loader runs: entity
// translation, the UTF-8 declaration rules and the value decoding. A decoded
// value is never longer than its text.
#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = AnsiBytesToText(bytes);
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
