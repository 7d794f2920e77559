/*
 * Reads a cancellation into CFeCanc group by group: each step cuts its group at a fixed level and
 * is skipped when the group is absent. The signature is then read from the whole file.
 */
#include "fiscal/cfe/pcnCFeCancR.h"

#include "fiscal/cfe/pcnCFeCancCampos.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/RepeatedGroups.h"

namespace pcnCFeCanc {

bool TCFeCancR::LerXml()
{
    // Cleared on every read, unlike the receipt, so absent groups read as defaults.
    CFeCanc.Clear();
    LerInfCFe();
    LerIde();
    LerEmit();
    LerDest();
    LerTotal();
    LerInfAdic();
    // The earlier cuts narrowed the reader, so the signature is looked up in the whole text.
    Leitor.SetGrupo(Leitor.Arquivo());
    ReadSignature(Leitor, CFeCanc.signature);
    return true;
}

void TCFeCancR::LerInfCFe()
{
    if (Leitor.rExtrai(1, u"infCFe").empty())
        return;
    TInfCFe& inf = CFeCanc.infCFe;
    inf.ID = pcnCFe::ChaveDoId(AsText(Leitor.rAtributo(u"Id")));
    // A non-numeric versao becomes 0.
    inf.versao = ParseFloatOrDefault(AsText(Leitor.rAtributo(u"versao")), 0);
    inf.chCanc = AsText(Leitor.rAtributo(u"chCanc"));
    // The table's hand fields were read above; only dEmi and hEmi come from it.
    ReadFields(Leitor, CamposInfCFe, inf);
}

void TCFeCancR::LerIde()
{
    if (Leitor.rExtrai(1, u"ide").empty())
        return;
    ReadFields(Leitor, pcnCFe::CamposIdeEmissao, CFeCanc.ide);
    ReadFields(Leitor, pcnCFe::CamposIdeCaixa, CFeCanc.ide);
}

void TCFeCancR::LerEmit()
{
    if (Leitor.rExtrai(1, u"emit").empty())
        return;
    ReadFields(Leitor, CamposEmit, CFeCanc.Emit);
    if (!Leitor.rExtrai(2, u"enderEmit").empty())
        ReadFields(Leitor, pcnCFe::CamposEnderEmit, CFeCanc.Emit.EnderEmit);
}

void TCFeCancR::LerDest()
{
    if (!Leitor.rExtrai(1, u"dest").empty())
        ReadFields(Leitor, CamposDest, CFeCanc.Dest);
}

void TCFeCancR::LerTotal()
{
    if (!Leitor.rExtrai(1, u"total").empty())
        ReadFields(Leitor, CamposTotal, CFeCanc.Total);
}

void TCFeCancR::LerInfAdic()
{
    if (Leitor.rExtrai(1, u"infAdic").empty())
        return;
    // Each obsFisco group adds one item, filled from its attribute and its text.
    ForEachRepeatedGroup(Leitor, 2, u"obsFisco",
                         [&](int) { pcnCFe::LerItemObsFisco(Leitor, NewItem(Leitor, CFeCanc.InfAdic.obsFisco)); });
}

}  // namespace pcnCFeCanc
