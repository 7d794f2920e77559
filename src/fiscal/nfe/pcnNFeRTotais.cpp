#include "fiscal/nfe/pcnNFeR.h"

#include <string_view>

#include "fiscal/nfe/pcnNFeCamposTotais.h"

namespace pcnNFe {

void TNFeR::LerTotal()
{
    if (Leitor.rExtrai(1, u"total").empty())
        return;
    TTotal& total = NFe.Total;
    LerGrupo(2, u"ICMSTot", CamposICMSTot, total.ICMSTot);
    LerGrupo(2, u"ISSQNtot", CamposISSQNtot, total.ISSQNtot, NFe.infNFe.Versao());
    LerGrupo(2, u"retTrib", CamposRetTrib, total.retTrib);
}

void TNFeR::LerTransp()
{
    if (Leitor.rExtrai(1, u"transp").empty())
        return;
    TTransp& transp = NFe.Transp;
    ReadFields(Leitor, CamposTransp, transp);
    LerGrupo(2, u"transporta", CamposTransporta, transp.Transporta);
    LerGrupo(2, u"retTransp", CamposRetTransp, transp.retTransp);
    LerGrupo(2, u"veicTransp", CamposVeiculo, transp.veicTransp);
    LerLista(2, u"reboque", transp.Reboque, CamposVeiculo);
    LerLista(2, u"vol", transp.Vol, [this](TVolCollectionItem& vol) {
        ReadFields(Leitor, CamposVol, vol);
        LerLista(3, u"lacres", vol.Lacres, CamposLacres);
    });
}

// The invoice and its instalments are looked for in the whole document.
void TNFeR::LerCobr()
{
    if (Leitor.rExtrai(1, u"cobr").empty())
        return;
    LerGrupo(1, u"fat", CamposFat, NFe.Cobr.Fat);
    LerLista(1, u"dup", NFe.Cobr.Dup, CamposDup);
}

// Layout 3 has one pag group per payment; layout 4 one pag group with the
// change and a detPag group per payment. Both are looked for in the whole
// document; older layouts leave the payments alone.
void TNFeR::LerPag()
{
    const double versao = NFe.infNFe.Versao();
    if (versao < 3)
        return;
    std::u16string_view entrada = u"pag";
    if (versao >= 4) {
        LerGrupo(1, u"pag", CamposPagTroco, NFe.pag);
        entrada = u"detPag";
    }
    LerLista(1, entrada, NFe.pag, [this](TpagCollectionItem& pagamento) {
        ReadFields(Leitor, CamposPag, pagamento);
        LerGrupo(2, u"card", CamposCard, pagamento);
    });
}

void TNFeR::LerInfAdic()
{
    if (Leitor.rExtrai(1, u"infAdic").empty())
        return;
    TInfAdic& infAdic = NFe.InfAdic;
    ReadFields(Leitor, CamposInfAdic, infAdic);
    LerLista(2, u"obsCont", infAdic.obsCont, CamposObs);
    LerLista(2, u"obsFisco", infAdic.obsFisco, CamposObs);
    LerLista(2, u"procRef", infAdic.procRef, CamposProcRef);
}

void TNFeR::LerCana()
{
    if (Leitor.rExtrai(1, u"cana").empty())
        return;
    TCana& cana = NFe.cana;
    ReadFields(Leitor, CamposCana, cana);
    LerLista(2, u"forDia", cana.fordia, CamposForDia);
    LerLista(2, u"deduc", cana.deduc, CamposDeduc);
}

}  // namespace pcnNFe
