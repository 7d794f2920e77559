/*
 * Implements the version fallback and its formatting, the default country of both addresses, and
 * reading a document from raw XML bytes.
 */
#include "fiscal/nfe/pcnNFe.h"

#include "fiscal/common/FiscalUtilFormat.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/nfe/pcnNFeR.h"

namespace pcnNFe {

double TInfNFe::Versao() const
{
    return FVersao > 0 ? FVersao : 2;
}

std::u16string TInfNFe::VersaoStr() const
{
    // With no version stored this gives versao="2.00"; a stored 4.1 gives versao="4.10".
    return u"versao=\"" + FormatFloatWithSeparator(Versao(), u'.', u"#0.00") + u"\"";
}

TNFe::TNFe()
{
    Emit.EnderEmit.xPais = u"BRASIL";
    Emit.EnderEmit.cPais = 1058;
    Dest.EnderDest.xPais = u"BRASIL";
    Dest.EnderDest.cPais = 1058;
}

void TNFe::SetXMLString(std::string_view AValue)
{
    TNFeR reader(*this);
    reader.Leitor.SetArquivo(PlainXmlOfBytes(std::string(AValue)));
    reader.LerXml();
}

}  // namespace pcnNFe
