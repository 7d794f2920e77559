/*
 * Reads each transport-mode group under infCTeNorm into CTe.infCTeNorm, one reader per mode, all
 * called in turn by LerInfCTeNorm. Each reader applies its table at level 2 and returns early when
 * the group is absent. It then reads child groups and lists one level deeper per nesting step.
 * Road and rail groups have a different shape in layout 2.00, so LerRodo and LerFerrov check
 * VersaoDF.
 */
#include "fiscal/cte/pcteCTeR.h"
#include "fiscal/cte/pcteModaisCampos.h"

// Each mode group is searched for in the infCTeNorm group (level 1) and read
// when found, whatever mode the identification states.
namespace pcteCTe {

void TCTeR::LerRodo()
{
    TRodo& rodo = CTe.infCTeNorm.rodo;
    if (!LerGrupo(2, u"rodo", CamposRodo, rodo))
        return;
    LerLista(3, u"occ", rodo.occ, [this](TOccCollectionItem& occ) {
        ReadFields(Leitor, CamposOcc, occ);
        LerGrupo(4, u"emiOcc", CamposEmiOcc, occ.emiOcc);
    });
    LerLista(3, u"valePed", rodo.valePed, CamposValePed);
    LerLista(3, u"veic", rodo.veic, [this](TVeicCollectionItem& veic) {
        ReadFields(Leitor, CamposVeic, veic);
        LerGrupo(4, u"prop", CamposProp, veic.Prop);
    });
    LerLista(3, u"lacRodo", rodo.lacRodo, CamposLacre);
    LerLista(3, u"moto", rodo.moto, CamposMoto);
    // This runs after every road item is read. LerInfCTeNorm reads infDoc before rodo, so the
    // document lists are already filled here.
    if (VersaoDF == TVersaoCTe::ve200)
        PrevisaoNosDocumentos(rodo.dPrev);
}

// Layout 2.00 gives the expected delivery in the road group only: it stands
// for every document carried that names none of its own.
void TCTeR::PrevisaoNosDocumentos(TDateTime dPrev)
{
    // Only items whose dPrev.Value is 0 are changed, so a document's own date is kept. If the road
    // date is itself zero, the copy leaves everything as it was.
    TInfDoc& documentos = CTe.infCTeNorm.infDoc;
    auto preenche = [dPrev](auto& lista) {
        for (int i = 0; i < lista.Count(); ++i)
            if (lista.ItemAt(i).dPrev.Value == 0)
                lista.ItemAt(i).dPrev = dPrev;
    };
    preenche(documentos.infNF);
    preenche(documentos.infNFe);
    preenche(documentos.infOutros);
}

void TCTeR::LerRodoOS()
{
    TRodoOS& rodoOS = CTe.infCTeNorm.rodoOS;
    if (!LerGrupo(2, u"rodoOS", CamposRodoOS, rodoOS))
        return;
    // prop is looked for only inside a found veic.
    if (LerGrupo(3, u"veic", CamposVeicOS, rodoOS.veic))
        LerGrupo(4, u"prop", CamposPropOS, rodoOS.veic.prop);
    LerGrupo(3, u"infFretamento", CamposInfFretamento, rodoOS.infFretamento);
}

void TCTeR::LerAereo()
{
    TAereo& aereo = CTe.infCTeNorm.aereo;
    if (!LerGrupo(2, u"aereo", CamposAereo, aereo))
        return;
    LerGrupo(3, u"tarifa", CamposTarifa, aereo.tarifa);
    // cInfManu items are read only when natCarga was found.
    if (LerGrupo(3, u"natCarga", CamposNatCarga, aereo.natCarga))
        LerLista(4, u"cInfManu", aereo.natCarga.cinfManu, CamposInfManu);
}

void TCTeR::LerAquav()
{
    TAquav& aquav = CTe.infCTeNorm.aquav;
    if (!LerGrupo(2, u"aquav", CamposAquav, aquav))
        return;
    LerLista(3, u"balsa", aquav.balsa, CamposBalsa);
    // Runs once per container. Returning when infDoc is missing skips only that container's note
    // lists.
    LerLista(3, u"detCont", aquav.detCont, [this](TdetContCollectionItem& cont) {
        ReadFields(Leitor, CamposDetCont, cont);
        LerLista(4, u"lacre", cont.Lacre, CamposLacre);
        if (Leitor.rExtrai(4, u"infDoc").empty())
            return;
        LerLista(5, u"infNF", cont.infDoc.infNF, CamposInfNFAquav);
        LerLista(5, u"infNFe", cont.infDoc.infNFe, CamposInfNFeAquav);
    });
}

// Layout 2.00 keeps the freight, the railways and the wagons in the rail
// group; later layouts keep the freight and the railways in the shared
// traffic and no wagons.
void TCTeR::LerFerrov()
{
    TFerrov& ferrov = CTe.infCTeNorm.ferrov;
    if (!LerGrupo(2, u"ferrov", CamposFerrov, ferrov))
        return;
    // vFrete is a HandField of CamposFerrov, so this is where it is read. Later layouts call this
    // after trafMut is extracted, and layout 2.00 calls it before, matching where each layout
    // keeps the freight.
    const auto lerFrete = [this, &ferrov] {
        ferrov.vFrete = AsCurrency(Leitor.rCampo(TpcnTipoCampo::tcDe2, u"vFrete"));
    };
    if (VersaoDF != TVersaoCTe::ve200) {
        // Without trafMut, later layouts read neither the freight nor the railways.
        if (Leitor.rExtrai(3, u"trafMut").empty())
            return;
        // ReadFields gets Versao() so that the From(3) entry for chCTeFerroOrigem is applied.
        ReadFields(Leitor, CamposTrafMut, ferrov.trafMut, Versao());
        lerFrete();
        LerFerroEnv(4);
        return;
    }
    // Layout 2.00: the freight is read before trafMut is extracted, railways sit at level 3 beside
    // trafMut, and wagons are read only on this path.
    lerFrete();
    LerGrupo(3, u"trafMut", CamposTrafMut, ferrov.trafMut);
    LerFerroEnv(3);
    LerLista(3, u"detVag", ferrov.detVag, CamposDetVag);
}

void TCTeR::LerFerroEnv(int nivel)
{
    // nivel is ferroEnv's own level, and each railway's address is read one level deeper.
    LerLista(nivel, u"ferroEnv", CTe.infCTeNorm.ferrov.ferroEnv, [this, nivel](TFerroEnvCollectionItem& ferrovia) {
        ReadFields(Leitor, CamposFerroEnv, ferrovia);
        LerGrupo(nivel + 1, u"enderFerro", CamposEnderFerro, ferrovia.enderFerro);
    });
}

void TCTeR::LerDuto()
{
    LerGrupo(2, u"duto", CamposDuto, CTe.infCTeNorm.duto);
}

void TCTeR::LerMultimodal()
{
    LerGrupo(2, u"multimodal", CamposMultimodal, CTe.infCTeNorm.multimodal);
}

}  // namespace pcteCTe
