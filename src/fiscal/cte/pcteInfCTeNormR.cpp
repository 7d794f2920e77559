/*
 * Reads the infCTeNorm group of a CT-e, and everything nested in it, into CTe.infCTeNorm using the
 * tables of the two Campos headers. LerInfCTeNorm calls one reader per child group in a fixed
 * order. Each reader extracts its group one level below its parent and only descends when that
 * parent was found. The transport unit's apportioned quantity is cut from the unit's raw text by
 * QtdRatUnidTransp, because its nested cargo units carry a qtdRat of their own.
 */
#include "fiscal/cte/pcteCTeR.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/cte/pcteInfCTeNormCampos.h"

namespace pcteCTe {
namespace {

// Money-sized values round to four decimals, ties to even; a larger double
// has no fourth decimal to round.
double RoundTo4(double value)
{
    // Values at or beyond this size are returned as they are instead of going through
    // DoubleToCurrency. Example: 1.23456 comes back as 1.2346.
    constexpr double kLimite = 9e14;
    if (std::fabs(value) >= kLimite)
        return value;
    return static_cast<double>(DoubleToCurrency(value).Units) / Currency::Scale;
}

// The apportioned quantity of a transport unit: its last qtdRat, counted only
// when it ends after the unit's last cargo unit.
double QtdRatUnidTransp(const TLeitor& Leitor, std::string_view grupo)
{
    // Positions from 1 of the last occurrences, 0 for none.
    auto last = [grupo](std::string_view tag) {
        const std::size_t at = grupo.rfind(tag);
        return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
    };
    const int fimCarga = last("</infUnidCarga>");
    const int inicio = last("<qtdRat>");
    const int fim = last("</qtdRat>");
    // The unit's own qtdRat must close after every cargo unit. If the last </qtdRat> lies inside a
    // cargo unit, or there is none at all (fim is 0), the result is 0.
    if (fimCarga >= fim)
        return 0;
    constexpr int kTamanhoTag = 8;
    // desde is the 0-based index just past the 8-character <qtdRat>, and tamanho is the length up
    // to </qtdRat>. Example: for text starting <qtdRat>1.5</qtdRat>, inicio is 1 and fim is 12, so
    // desde is 8 and tamanho is 3, selecting 1.5.
    const int desde = std::max(inicio + kTamanhoTag, 1) - 1;
    const int tamanho = fim - inicio - kTamanhoTag;
    if (tamanho <= 0 || desde >= static_cast<int>(grupo.size()))
        return 0;
    // Text that does not parse gives 0 before rounding.
    return RoundTo4(ParseFloatOrDefault(Leitor.Texto(grupo.substr(desde, tamanho)), 0));
}

}  // namespace

void TCTeR::LerInfCTeNorm()
{
    TInfCTeNorm& norm = CTe.infCTeNorm;
    // Without infCTeNorm none of the child readers below run.
    if (!LerGrupo(1, u"infCTeNorm", CamposInfCTeNorm, norm))
        return;
    LerGrupo(2, u"infServico", CamposInfServico, norm.infServico);
    LerLista(2, u"infDocRef", norm.infDocRef, CamposInfDocRef);
    LerInfCarga();
    // infDoc must be read before LerRodo. In layout 2.00, LerRodo copies the road dPrev into the
    // document items already stored here.
    LerInfDoc();
    LerDocAnt();
    LerLista(2, u"seg", norm.seg, CamposSeg);
    LerRodo();
    LerRodoOS();
    LerAereo();
    LerAquav();
    LerFerrov();
    LerDuto();
    LerMultimodal();
    LerLista(2, u"peri", norm.peri, CamposPeri);
    LerLista(2, u"veicNovos", norm.veicNovos, CamposVeicNovos);
    LerCobr();
    LerInfGTVe();
    LerInfCteSub();
    LerGrupo(2, u"infGlobalizado", CamposInfGlobalizado, norm.infGlobalizado);
    LerInfServVinc();
}

void TCTeR::LerInfCarga()
{
    TInfCarga& carga = CTe.infCTeNorm.infCarga;
    if (LerGrupo(2, u"infCarga", CamposInfCarga, carga))
        LerLista(3, u"infQ", carga.infQ, CamposInfQ);
}

void TCTeR::LerInfDoc()
{
    TInfDoc& doc = CTe.infCTeNorm.infDoc;
    if (Leitor.rExtrai(2, u"infDoc").empty())
        return;
    // Turns a field table into a per-item callback that reads the flat fields and then the item's
    // units. The tables are namespace-scope constants, so the reference captured in the inner
    // lambda stays valid.
    const auto comUnidades = [this](const auto& campos) {
        return [this, &campos](auto& item) {
            ReadFields(Leitor, campos, item);
            LerUnidades(item);
        };
    };
    LerLista(3, u"infNF", doc.infNF, comUnidades(CamposInfNF));
    LerLista(3, u"infNFe", doc.infNFe, comUnidades(CamposInfNFe));
    LerLista(3, u"infOutros", doc.infOutros, comUnidades(CamposInfOutros));
}

template <class Item>
void TCTeR::LerUnidades(Item& item)
{
    LerLista(4, u"infUnidTransp", item.infUnidTransp, [this](TinfUnidTranspCollectionItem& unidade) {
        ReadFields(Leitor, CamposInfUnidTransp, unidade);
        // qtdRat is a HandField, so ReadFields leaves it unset. QtdRatUnidTransp scans the text
        // Leitor.Grupo() returns for this unit and skips any nested cargo units' values.
        unidade.qtdRat = QtdRatUnidTransp(Leitor, Leitor.Grupo());
        LerLista(5, u"lacUnidTransp", unidade.lacUnidTransp, CamposLacre);
        LerUnidadesCarga(5, unidade.infUnidCarga);
    });
    // Cargo units sit directly under the document, at level 4, only when it lists no transport
    // units. Otherwise they are read inside each transport unit at level 5.
    if (item.infUnidTransp.Count() == 0)
        LerUnidadesCarga(4, item.infUnidCarga);
}

void TCTeR::LerUnidadesCarga(int nivel, TinfUnidCargaCollection& unidades)
{
    LerLista(nivel, u"infUnidCarga", unidades, [this, nivel](TinfUnidCargaCollectionItem& unidade) {
        ReadFields(Leitor, CamposInfUnidCarga, unidade);
        LerLista(nivel + 1, u"lacUnidCarga", unidade.lacUnidCarga, CamposLacre);
    });
}

void TCTeR::LerDocAnt()
{
    if (Leitor.rExtrai(2, u"docAnt").empty())
        return;
    // idDocAnt items have no flat fields; only their paper and electronic lists are read.
    LerLista(3, u"emiDocAnt", CTe.infCTeNorm.docAnt.emiDocAnt, [this](TEmiDocAntCollectionItem& emissor) {
        ReadFields(Leitor, CamposEmiDocAnt, emissor);
        LerLista(4, u"idDocAnt", emissor.idDocAnt, [this](TIdDocAntCollectionItem& id) {
            LerLista(5, u"idDocAntPap", id.idDocAntPap, CamposIdDocAntPap);
            LerLista(5, u"idDocAntEle", id.idDocAntEle, CamposIdDocAntEle);
        });
    });
}

void TCTeR::LerCobr()
{
    TCobr& cobr = CTe.infCTeNorm.cobr;
    // The cobr group is read with the fat table straight into cobr.fat. dup items are read only
    // when cobr was found.
    if (LerGrupo(2, u"cobr", CamposFat, cobr.fat))
        LerLista(3, u"dup", cobr.dup, CamposDup);
}

void TCTeR::LerInfGTVe()
{
    LerLista(2, u"infGTVe", CTe.infCTeNorm.infGTVe, [this](TinfGTVeCollectionItem& gtve) {
        ReadFields(Leitor, CamposInfGTVe, gtve);
        LerLista(3, u"Comp", gtve.Comp, CamposInfGTVeComp);
    });
}

void TCTeR::LerInfCteSub()
{
    TInfCteSub& sub = CTe.infCTeNorm.infCteSub;
    if (!LerGrupo(2, u"infCteSub", CamposInfCteSub, sub))
        return;
    // refNF is searched for only inside a found tomaICMS, while tomaNaoICMS is tried either way.
    if (LerGrupo(3, u"tomaICMS", CamposTomaICMS, sub.tomaICMS))
        LerGrupo(4, u"refNF", CamposRefNF, sub.tomaICMS.refNF);
    LerGrupo(3, u"tomaNaoICMS", CamposTomaNaoICMS, sub.tomaNaoICMS);
}

void TCTeR::LerInfServVinc()
{
    if (!Leitor.rExtrai(2, u"infServVinc").empty())
        LerLista(3, u"infCTeMultimodal", CTe.infCTeNorm.infServVinc.infCTeMultimodal, CamposInfCTeMultimodal);
}

}  // namespace pcteCTe
