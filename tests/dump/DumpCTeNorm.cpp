/*
 * Writes the infCTeNorm subtree of a CT-e model. It writes the group's own fields, then the
 * content groups, then every modal group in turn, then peri, veicNovos, cobr, infGTVe, infCteSub,
 * infGlobalizado and infServVinc. Nested collections go through List with a lambda for each item,
 * flat ones through FieldList with a field table. The version reaches only the tables that take
 * it.
 */
#include "dump/DumpCTe.h"
#include "fiscal/cte/pcteInfCTeNormCampos.h"
#include "fiscal/cte/pcteModaisCampos.h"

namespace pcteCTe {
namespace {

void DumpUnidadesCarga(TDumpWriter& out, const TinfUnidCargaCollection& unidades)
{
    // Writes each cargo unit with its lacUnidCarga seals; it is called both for units inside a
    // transport unit and for units directly under a document.
    out.List(u"infUnidCarga", unidades, [](TDumpWriter& item, const TinfUnidCargaCollectionItem& unidade) {
        item.Fields({}, CamposInfUnidCarga, unidade);
        item.FieldList(u"lacUnidCarga", unidade.lacUnidCarga, CamposLacre);
    });
}

// A document item with its transport and cargo units.
template <class L, class G, std::size_t N>
void DumpDocumentos(TDumpWriter& out, std::u16string_view name, const L& list,
                    const std::array<FieldEntry<G>, N>& table)
{
    // L is the collection, G its item type and table the field table for G; the same body serves
    // infNF, infNFe and infOutros. Cargo units are written twice for each document item: nested
    // under each transport unit, then the document's own list after the transport units.
    out.List(name, list, [&](TDumpWriter& item, const G& documento) {
        item.Fields({}, table, documento);
        item.List(u"infUnidTransp", documento.infUnidTransp,
                  [](TDumpWriter& transp, const TinfUnidTranspCollectionItem& unidade) {
                      transp.Fields({}, CamposInfUnidTransp, unidade);
                      transp.FieldList(u"lacUnidTransp", unidade.lacUnidTransp, CamposLacre);
                      DumpUnidadesCarga(transp, unidade.infUnidCarga);
                  });
        DumpUnidadesCarga(item, documento.infUnidCarga);
    });
}

void DumpConteudo(TDumpWriter& out, const TInfCTeNorm& norm, double versao)
{
    out.Fields(u"infServico", CamposInfServico, norm.infServico);
    out.FieldList(u"infDocRef", norm.infDocRef, CamposInfDocRef);
    {
        TDumpGroup scope(out, u"infCarga");
        out.Fields({}, CamposInfCarga, norm.infCarga);
        out.FieldList(u"infQ", norm.infCarga.infQ, CamposInfQ);
    }
    {
        TDumpGroup scope(out, u"infDoc");
        DumpDocumentos(out, u"infNF", norm.infDoc.infNF, CamposInfNF);
        DumpDocumentos(out, u"infNFe", norm.infDoc.infNFe, CamposInfNFe);
        DumpDocumentos(out, u"infOutros", norm.infDoc.infOutros, CamposInfOutros);
    }
    // docAnt is written only through the emiDocAnt path. Each issuer lists its idDocAnt entries,
    // and each entry holds a paper list and a version-dependent electronic list.
    out.List(u"docAnt/emiDocAnt", norm.docAnt.emiDocAnt, [&](TDumpWriter& item, const TEmiDocAntCollectionItem& e) {
        item.Fields({}, CamposEmiDocAnt, e);
        item.List(u"idDocAnt", e.idDocAnt, [&](TDumpWriter& id, const TIdDocAntCollectionItem& doc) {
            id.FieldList(u"idDocAntPap", doc.idDocAntPap, CamposIdDocAntPap);
            id.FieldList(u"idDocAntEle", doc.idDocAntEle, CamposIdDocAntEle, versao);
        });
    });
    out.FieldList(u"seg", norm.seg, CamposSeg);
}

void DumpRodo(TDumpWriter& out, const TRodo& rodo)
{
    TDumpGroup scope(out, u"rodo");
    out.Fields({}, CamposRodo, rodo);
    out.List(u"occ", rodo.occ, [](TDumpWriter& item, const TOccCollectionItem& occ) {
        item.Fields({}, CamposOcc, occ);
        item.Fields(u"emiOcc", CamposEmiOcc, occ.emiOcc);
    });
    out.FieldList(u"valePed", rodo.valePed, CamposValePed);
    out.List(u"veic", rodo.veic, [](TDumpWriter& item, const TVeicCollectionItem& veic) {
        item.Fields({}, CamposVeic, veic);
        item.Fields(u"prop", CamposProp, veic.Prop);
    });
    out.FieldList(u"lacRodo", rodo.lacRodo, CamposLacre);
    out.FieldList(u"moto", rodo.moto, CamposMoto);
}

void DumpModais(TDumpWriter& out, const TInfCTeNorm& norm, double versao)
{
    // Every modal group is written in the same order for each document, whichever mode the
    // document uses, each from its own member of norm.
    DumpRodo(out, norm.rodo);
    {
        TDumpGroup scope(out, u"rodoOS");
        out.Fields({}, CamposRodoOS, norm.rodoOS);
        out.Fields(u"veic", CamposVeicOS, norm.rodoOS.veic);
        // The slash path places prop under veic without a nested group; veic itself is written
        // just above as its own named field set.
        out.Fields(u"veic/prop", CamposPropOS, norm.rodoOS.veic.prop);
        out.Fields(u"infFretamento", CamposInfFretamento, norm.rodoOS.infFretamento);
    }
    {
        const TAereo& aereo = norm.aereo;
        TDumpGroup scope(out, u"aereo");
        out.Fields({}, CamposAereo, aereo);
        out.Fields(u"tarifa", CamposTarifa, aereo.tarifa);
        out.Fields(u"natCarga", CamposNatCarga, aereo.natCarga);
        // The cInfManu list is read from the member cinfManu, and its table takes the version.
        out.FieldList(u"natCarga/cInfManu", aereo.natCarga.cinfManu, CamposInfManu, versao);
    }
    {
        const TAquav& aquav = norm.aquav;
        TDumpGroup scope(out, u"aquav");
        out.Fields({}, CamposAquav, aquav);
        out.FieldList(u"balsa", aquav.balsa, CamposBalsa);
        out.List(u"detCont", aquav.detCont, [](TDumpWriter& item, const TdetContCollectionItem& cont) {
            item.Fields({}, CamposDetCont, cont);
            // Each container writes its seals and the NF and NF-e documents of its infDoc as lists
            // with slash names.
            item.FieldList(u"lacre", cont.Lacre, CamposLacre);
            item.FieldList(u"infDoc/infNF", cont.infDoc.infNF, CamposInfNFAquav);
            item.FieldList(u"infDoc/infNFe", cont.infDoc.infNFe, CamposInfNFeAquav);
        });
    }
    {
        const TFerrov& ferrov = norm.ferrov;
        TDumpGroup scope(out, u"ferrov");
        out.Fields({}, CamposFerrov, ferrov);
        // trafMut is the only ferrov part whose table takes the version.
        out.Fields(u"trafMut", CamposTrafMut, ferrov.trafMut, versao);
        out.List(u"ferroEnv", ferrov.ferroEnv, [](TDumpWriter& item, const TFerroEnvCollectionItem& ferrovia) {
            item.Fields({}, CamposFerroEnv, ferrovia);
            item.Fields(u"enderFerro", CamposEnderFerro, ferrovia.enderFerro);
        });
        out.FieldList(u"detVag", ferrov.detVag, CamposDetVag);
    }
    out.Fields(u"duto", CamposDuto, norm.duto);
    out.Fields(u"multimodal", CamposMultimodal, norm.multimodal);
}

void DumpFim(TDumpWriter& out, const TInfCTeNorm& norm, double versao)
{
    out.FieldList(u"peri", norm.peri, CamposPeri);
    out.FieldList(u"veicNovos", norm.veicNovos, CamposVeicNovos);
    out.Fields(u"cobr/fat", CamposFat, norm.cobr.fat);
    out.FieldList(u"cobr/dup", norm.cobr.dup, CamposDup);
    out.List(u"infGTVe", norm.infGTVe, [](TDumpWriter& item, const TinfGTVeCollectionItem& gtve) {
        item.Fields({}, CamposInfGTVe, gtve);
        item.FieldList(u"Comp", gtve.Comp, CamposInfGTVeComp);
    });
    {
        const TInfCteSub& sub = norm.infCteSub;
        TDumpGroup scope(out, u"infCteSub");
        // The infCteSub fields take the version. refNF is written as a slash-named field set after
        // the tomaICMS fields, not inside a tomaICMS group.
        out.Fields({}, CamposInfCteSub, sub, versao);
        out.Fields(u"tomaICMS", CamposTomaICMS, sub.tomaICMS);
        out.Fields(u"tomaICMS/refNF", CamposRefNF, sub.tomaICMS.refNF);
        out.Fields(u"tomaNaoICMS", CamposTomaNaoICMS, sub.tomaNaoICMS);
    }
    out.Fields(u"infGlobalizado", CamposInfGlobalizado, norm.infGlobalizado);
    out.FieldList(u"infServVinc/infCTeMultimodal", norm.infServVinc.infCTeMultimodal, CamposInfCTeMultimodal);
}

}  // namespace

void DumpInfCTeNorm(TDumpWriter& out, const TInfCTeNorm& norm, double versao)
{
    // The infCTeNorm group stays open across the three helpers, so the content, modal and closing
    // groups all nest inside it in that order.
    TDumpGroup scope(out, u"infCTeNorm");
    out.Fields({}, CamposInfCTeNorm, norm);
    DumpConteudo(out, norm, versao);
    DumpModais(out, norm, versao);
    DumpFim(out, norm, versao);
}

}  // namespace pcteCTe
