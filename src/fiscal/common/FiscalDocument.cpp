#include "fiscal/common/FiscalDocument.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"

void TFiscalDocument::SetXMLOriginal(std::u16string_view value)
{
    FXMLOriginal = EncodeXmlAsUtf8(value);
    FAssinado = HasSignatureElement(FXMLOriginal);
}

const std::u16string& TFiscalDocument::XMLAssinado() const
{
    static const std::u16string none;
    return FAssinado ? FXMLOriginal : none;
}

std::u16string TFiscalDocument::PrepareForReading(std::u16string_view AXML, const TDocumentKind& kind)
{
    SetXMLOriginal(AXML);
    const bool utf8 = DeclaresUtf8Encoding(AXML);
    std::u16string text = TranslateXmlEntities(TextToAnsiBytes(AXML), true, utf8);
    if (kind.NamespaceDeclaration.empty())
        return text;
    return ReplaceAllIfPresent(text, kind.NamespaceDeclaration, u"");
}
