/*
 * Reads a CT-e event text held in Leitor into TRetEventoCTe. LerXml tries the request part first:
 * LerEvento fills InfEvento, its detail groups and the signature. It then tries the reply part,
 * where LerRetorno fills retEvento and the header status fields, and it succeeds when either part
 * was found. Groups are read at fixed depths: infEvento at 2, detEvento at 3, its repeated groups
 * at 4, and the GTV species, sender and recipient at 5.
 */
#include "fiscal/cte/pcteRetEnvEventoCTe.h"

#include "fiscal/common/RepeatedGroups.h"

#include "fiscal/cte/pcteEventoCTeCampos.h"

namespace pcteEventoCTe {

bool TRetEventoCTe::LerXml() noexcept
{
    bool result = false;
    try {
        result = LerEvento();
        // LerRetorno sits on the left of || so it runs even when LerEvento already returned true;
        // a text holding both parts is read in full.
        result = LerRetorno() || result;
    } catch (...) {
        return false;
    }
    return result;
}

bool TRetEventoCTe::LerEvento()
{
    // Either root tag is accepted; with neither, the request part is taken as absent and nothing
    // below it is read.
    if (!LerGrupoCompleto(Leitor, 1, u"eventoCTe") && !LerGrupoCompleto(Leitor, 1, u"evento"))
        return false;
    if (!Leitor.rExtrai(2, u"infEvento").empty()) {
        InfEvento.Id = AsText(Leitor.rAtributo(u"Id=", u"infEvento"));
        ReadFields(Leitor, CamposInfEvento, InfEvento);
        if (!Leitor.rExtrai(3, u"detEvento").empty())
            LerDetEvento();
    }
    if (!Leitor.rExtrai(2, u"Signature").empty())
        ReadSignature(Leitor, signature);
    return true;
}

void TRetEventoCTe::LerDetEvento()
{
    InfEvento.versaoEvento = AsText(Leitor.rAtributo(u"versaoEvento", u"detEvento"));
    ReadFields(Leitor, CamposDetEvento, InfEvento.detEvento);
    LerInfCorrecao();
    LerInfGTV();
    LerInfEntrega();
}

void TRetEventoCTe::LerInfCorrecao()
{
    ForEachRepeatedGroup(Leitor, 4, u"infCorrecao",
                         [&](int) { ReadFields(Leitor, CamposInfCorrecao, NewItem(Leitor, InfEvento.detEvento.infCorrecao)); });
}

void TRetEventoCTe::LerInfGTV()
{
    ForEachRepeatedGroup(Leitor, 4, u"infGTV", [&](int) {
        TInfGTVCollectionItem& gtv = NewItem(Leitor, InfEvento.detEvento.infGTV);
        ReadFields(Leitor, CamposInfGTV, gtv);
        // The nested species list and the sender and recipient groups are read inside this
        // callback, so they attach to the GTV item just created.
        ForEachRepeatedGroup(Leitor, 5, u"infEspecie",
                             [&](int) { ReadFields(Leitor, CamposInfEspecie, NewItem(Leitor, gtv.infEspecie)); });
        if (!Leitor.rExtrai(5, u"rem").empty())
            ReadFields(Leitor, CamposInfRemDest, gtv.rem);
        if (!Leitor.rExtrai(5, u"dest").empty())
            ReadFields(Leitor, CamposInfRemDest, gtv.dest);
    });
}

void TRetEventoCTe::LerInfEntrega()
{
    ForEachRepeatedGroup(Leitor, 4, u"infEntrega",
                         [&](int) { ReadFields(Leitor, CamposInfEntrega, NewItem(Leitor, InfEvento.detEvento.infEntrega)); });
}

bool TRetEventoCTe::LerRetorno()
{
    if (Leitor.rExtrai(1, u"retEnvEvento").empty() && Leitor.rExtrai(1, u"retEventoCTe").empty() &&
        Leitor.rExtrai(1, u"retEvento").empty())
        return false;
    versao = AsText(Leitor.rAtributo(u"versao"));
    // Each reply entry is appended in turn; the header fields are overwritten each time, so they
    // keep the values of the last entry read.
    ForEachRepeatedGroup(Leitor, 2, u"infEvento", [&](int) {
        TRetInfEvento& ret = NewItem(Leitor, retEvento).RetInfEvento;
        // The entry's raw text is captured before its fields are read.
        ret.XML = Leitor.Texto(Leitor.Grupo());
        ret.Id = AsText(Leitor.rAtributo(u"Id", u"infEvento"));
        ReadFields(Leitor, CamposRetInfEvento, ret);
        tpAmb = ret.tpAmb;
        cStat = ret.cStat;
        xMotivo = ret.xMotivo;
    });
    // A reply group with no infEvento entries still yields one empty entry, so item 0 can always
    // be read after a reply was found.
    if (retEvento.Count() == 0)
        retEvento.New();
    return true;
}

}  // namespace pcteEventoCTe
