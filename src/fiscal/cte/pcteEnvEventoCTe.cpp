#include "fiscal/cte/pcteEnvEventoCTe.h"

#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/cte/pcteRetEnvEventoCTe.h"

namespace pcteEventoCTe {

bool TEventoCTe::LerXML(const std::filesystem::path& CaminhoArquivo)
{
    return Ler(PlainXmlOfFileLines(CaminhoArquivo), std::nullopt);
}

bool TEventoCTe::LerXMLFromString(const std::u16string& AXML)
{
    return Ler(PlainXmlOfText(AXML), AXML);
}

bool TEventoCTe::Ler(TXmlText texto, std::optional<std::u16string> AXML)
{
    TRetEventoCTe leitor;
    leitor.Leitor.SetArquivo(std::move(texto));
    const bool lido = leitor.LerXml();
    XML = AXML ? std::move(*AXML) : leitor.Leitor.Texto(leitor.Leitor.Arquivo());
    if (!lido)
        return false;

    // The reader is dropped here, so its groups move into the item: what the
    // reader never fills stays empty either way.
    TInfEventoCollectionItem& item = Evento.New();
    const std::int32_t orgao = leitor.InfEvento.cOrgao();
    item.InfEvento = std::move(leitor.InfEvento);
    item.InfEvento.SetcOrgao(orgao);
    item.InfEvento.detEvento.SetxCondUso({});
    item.signature = leitor.signature;
    if (leitor.retEvento.Count() > 0)
        item.RetInfEvento = std::move(leitor.retEvento.ItemAt(0).RetInfEvento);
    return true;
}

}  // namespace pcteEventoCTe
