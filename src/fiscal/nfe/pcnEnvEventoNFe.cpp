#include "fiscal/nfe/pcnEnvEventoNFe.h"

#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

namespace pcnEventoNFe {

bool TEventoNFe::LerXML(const std::filesystem::path& CaminhoArquivo)
{
    std::string texto = PlainXmlOfFileLines(CaminhoArquivo);
    std::u16string xml = Utf8Text(texto);
    return Ler(std::move(texto), std::move(xml));
}

bool TEventoNFe::LerXMLFromString(std::u16string AXML)
{
    std::string texto = PlainXmlOfText(AXML);
    return Ler(std::move(texto), std::move(AXML));
}

bool TEventoNFe::Ler(std::string texto, std::u16string AXML)
{
    TRetEventoNFe leitura;
    leitura.Leitor.SetArquivo(std::move(texto));
    if (!leitura.LerXml())
        return false;

    TInfEventoCollectionItem& item = Evento.New();
    item.XML = std::move(AXML);
    item.InfEvento = std::move(leitura.InfEvento);
    // The item keeps the authority the getter derives, and the fixed
    // conditions of use when the event states none.
    item.InfEvento.SetcOrgao(item.InfEvento.cOrgao());
    item.InfEvento.detEvento.SetxCondUso(item.InfEvento.detEvento.xCondUso());
    item.signature = leitura.signature;
    if (leitura.retEvento.Count() > 0) {
        item.RetInfEvento = std::move(leitura.retEvento.ItemAt(0).RetInfEvento);
        item.RetInfEvento.chNFePend.Clear();
    }
    return true;
}

}  // namespace pcnEventoNFe
