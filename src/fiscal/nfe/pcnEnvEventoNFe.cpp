/*
 * Loads an NF-e event or its reply through TRetEventoNFe, and appends one item to Evento only when
 * reading succeeds. Both public loaders pass a plain XML text to Ler. The string loader also keeps
 * the caller's own text as the item's XML.
 */
#include "fiscal/nfe/pcnEnvEventoNFe.h"

#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

namespace pcnEventoNFe {

bool TEventoNFe::LerXML(const std::filesystem::path& CaminhoArquivo)
{
    return Ler(PlainXmlOfFileLines(CaminhoArquivo), std::nullopt);
}

bool TEventoNFe::LerXMLFromString(std::u16string AXML)
{
    // The plain form is built before AXML is moved into Ler.
    TXmlText texto = PlainXmlOfText(AXML);
    return Ler(std::move(texto), std::move(AXML));
}

bool TEventoNFe::Ler(TXmlText texto, std::optional<std::u16string> AXML)
{
    TRetEventoNFe leitura;
    leitura.Leitor.SetArquivo(std::move(texto));
    // A failed read returns before New, so Evento keeps its previous items.
    if (!leitura.LerXml())
        return false;

    TInfEventoCollectionItem& item = Evento.New();
    item.XML = AXML ? std::move(*AXML) : leitura.Leitor.Texto(leitura.Leitor.Arquivo());
    item.InfEvento = std::move(leitura.InfEvento);
    // The item keeps the authority the getter derives, and the fixed
    // conditions of use when the event states none.
    item.InfEvento.SetcOrgao(item.InfEvento.cOrgao());
    item.InfEvento.detEvento.SetxCondUso(item.InfEvento.detEvento.xCondUso());
    item.signature = leitura.signature;
    if (leitura.retEvento.Count() > 0) {
        // Only the first reply entry is kept, and its pending key list is emptied.
        item.RetInfEvento = std::move(leitura.retEvento.ItemAt(0).RetInfEvento);
        item.RetInfEvento.chNFePend.Clear();
    }
    return true;
}

}  // namespace pcnEventoNFe
