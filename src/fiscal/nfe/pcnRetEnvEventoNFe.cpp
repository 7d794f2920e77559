/*
 * Parses the XML text held in Leitor as an event, a reply to events, or both, and stores the
 * results in TRetEventoNFe. LerXml runs LerEvento and then LerRetorno on the same reader, and
 * reports whether either one found its root group. Any exception ends the parse with false.
 * Repeated groups are walked with ForEachRepeatedGroup, and each pass appends a new list item
 * before its fields are read.
 */
#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/RepeatedGroups.h"
#include "fiscal/nfe/pcnEventoNFeCampos.h"

namespace pcnEventoNFe {

bool TRetEventoNFe::LerXml() noexcept
{
    try {
        const bool evento = LerEvento();
        const bool retorno = LerRetorno();
        // Both results are taken before combining, so the reply is parsed even when an event was
        // found.
        return evento || retorno;
    } catch (...) {
        return false;
    }
}

bool TRetEventoNFe::LerEvento()
{
    if (!LerGrupoCompleto(Leitor, 1, u"evento"))
        return false;
    if (!Leitor.rExtrai(2, u"infEvento").empty()) {
        ReadFields(Leitor, CamposInfEvento, InfEvento);
        if (!Leitor.rExtrai(3, u"detEvento").empty()) {
            TDetEvento& detEvento = InfEvento.detEvento;
            ReadFields(Leitor, CamposDetEvento, detEvento);
            if (!Leitor.rExtrai(4, u"dest").empty())
                ReadFields(Leitor, CamposDestinatario, detEvento.dest);
            ForEachRepeatedGroup(Leitor, 4, u"autXML",
                                 [&](int) { ReadFields(Leitor, CamposAutXML, NewItem(Leitor, detEvento.autXML)); });
        }
    }
    // The signature is looked for even when infEvento is absent.
    if (!Leitor.rExtrai(2, u"Signature").empty())
        ReadSignature(Leitor, signature);
    return true;
}

bool TRetEventoNFe::LerRetorno()
{
    // retEvento is tried only when no retEnvEvento group is found at level 1.
    if (Leitor.rExtrai(1, u"retEnvEvento").empty() && Leitor.rExtrai(1, u"retEvento").empty())
        return false;
    ReadFields(Leitor, CamposRetEvento, *this);
    ForEachRepeatedGroup(Leitor, 2, u"infEvento", [&](int) {
        TRetInfEvento& retorno = NewItem(Leitor, retEvento).RetInfEvento;
        // Each reply keeps the text of its own group, passed through Utf8XmlBytes with the
        // reader's encoding.
        retorno.XML = Utf8XmlBytes(Leitor.Grupo(), Leitor.Encoding());
        ReadFields(Leitor, CamposRetInfEvento, retorno);
        ForEachRepeatedGroup(Leitor, 3, u"chNFePend",
                             [&](int) { ReadFields(Leitor, CamposChNFePend, NewItem(Leitor, retorno.chNFePend)); });
    });
    return true;
}

}  // namespace pcnEventoNFe
