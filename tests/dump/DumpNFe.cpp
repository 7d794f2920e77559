/*
 * Writes a loaded TNFe model as dump text in document order. It covers identity and version, ide
 * with NFref, then emit, avulsa, dest, retirada, entrega, autXML, the det items, totals,
 * transport, cobr, pag, infAdic and the closing groups. The version from infNFe.Versao() goes to
 * each table that depends on it and to DumpItem for every det. DumpNotasFiscais runs a load on the
 * NotasFiscais list of a fresh TNFeHolder and dumps the NFe of each item, and DumpNFeFile supplies
 * a file load.
 */
#include "dump/DumpLoad.h"
#include "dump/DumpNFe.h"
#include "dump/FiscalDump.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fiscal/nfe/pcnNFeCampos.h"
#include "fiscal/nfe/pcnNFeCamposTotais.h"

namespace pcnNFe {
namespace {

// retirada and entrega share this writer: the place's own fields, its TenderEmit base through the
// address table, then the contact fields. All three go in one group with no subgroup names.
void DumpLocal(TDumpWriter& out, std::u16string_view group, const TRetirada& local)
{
    TDumpGroup scope(out, group);
    out.Fields({}, CamposLocalParte, local);
    out.Fields({}, CamposEndereco, static_cast<const TenderEmit&>(local));
    out.Fields({}, CamposLocalContato, local);
}

void DumpTotal(TDumpWriter& out, const TTotal& total, double versao)
{
    TDumpGroup scope(out, u"total");
    out.Fields(u"ICMSTot", CamposICMSTot, total.ICMSTot);
    // Among the totals, only ISSQNtot takes the version.
    out.Fields(u"ISSQNtot", CamposISSQNtot, total.ISSQNtot, versao);
    out.Fields(u"retTrib", CamposRetTrib, total.retTrib);
}

void DumpTransp(TDumpWriter& out, const TTransp& transp)
{
    TDumpGroup scope(out, u"transp");
    out.Fields({}, CamposTransp, transp);
    out.Fields(u"transporta", CamposTransporta, transp.Transporta);
    out.Fields(u"retTransp", CamposRetTransp, transp.retTransp);
    out.Fields(u"veicTransp", CamposVeiculo, transp.veicTransp);
    out.FieldList(u"reboque", transp.Reboque, CamposVeiculo);
    out.List(u"vol", transp.Vol, [](TDumpWriter& item, const TVolCollectionItem& vol) {
        item.Fields({}, CamposVol, vol);
        item.FieldList(u"lacres", vol.Lacres, CamposLacres);
    });
}

void DumpPag(TDumpWriter& out, const TpagCollection& pag)
{
    TDumpGroup scope(out, u"pag");
    // The collection itself is passed to CamposPagTroco, once, before the detPag items. The card
    // subgroup reads from the same payment item as its own fields.
    out.Fields({}, CamposPagTroco, pag);
    out.List(u"detPag", pag, [](TDumpWriter& item, const TpagCollectionItem& pagamento) {
        item.Fields({}, CamposPag, pagamento);
        item.Fields(u"card", CamposCard, pagamento);
    });
}

void DumpInfAdic(TDumpWriter& out, const TInfAdic& infAdic)
{
    TDumpGroup scope(out, u"infAdic");
    out.Fields({}, CamposInfAdic, infAdic);
    out.FieldList(u"obsCont", infAdic.obsCont, CamposObs);
    out.FieldList(u"obsFisco", infAdic.obsFisco, CamposObs);
    out.FieldList(u"procRef", infAdic.procRef, CamposProcRef);
}

void DumpCana(TDumpWriter& out, const TCana& cana)
{
    TDumpGroup scope(out, u"cana");
    out.Fields({}, CamposCana, cana);
    out.FieldList(u"forDia", cana.fordia, CamposForDia);
    out.FieldList(u"deduc", cana.deduc, CamposDeduc);
}

void DumpNFe(TDumpWriter& out, const TNFe& nfe)
{
    // Versao() gives the version as a number, and it is written back through FieldText so that the
    // dump shows the value the tables receive.
    const double versao = nfe.infNFe.Versao();
    {
        TDumpGroup scope(out, u"infNFe");
        out.Line(u"Id", nfe.infNFe.ID);
        out.Line(u"versao", FieldText(versao));
    }
    {
        TDumpGroup scope(out, u"ide");
        out.Fields({}, CamposIde, nfe.Ide, versao);
        out.List(u"NFref", nfe.Ide.NFref, [](TDumpWriter& item, const TNFrefCollectionItem& ref) {
            item.Fields({}, CamposNFref, ref);
            item.Fields(u"refNF", CamposRefNF, ref.RefNF);
            item.Fields(u"refNFP", CamposRefNFP, ref.RefNFP);
            item.Fields(u"refECF", CamposRefECF, ref.RefECF);
        });
    }
    {
        TDumpGroup scope(out, u"emit");
        out.Fields({}, CamposEmit, nfe.Emit);
        out.Fields(u"enderEmit", CamposEndereco, nfe.Emit.EnderEmit);
    }
    out.Fields(u"avulsa", CamposAvulsa, nfe.Avulsa);
    {
        TDumpGroup scope(out, u"dest");
        out.Fields({}, CamposDest, nfe.Dest, versao);
        out.Fields(u"enderDest", CamposEndereco, nfe.Dest.EnderDest);
    }
    DumpLocal(out, u"retirada", nfe.Retirada);
    DumpLocal(out, u"entrega", nfe.Entrega);
    out.FieldList(u"autXML", nfe.autXML, CamposAutXML);
    // DumpItem writes each det item with the document version, which the lambda captures by value.
    out.List(u"det", nfe.Det, [versao](TDumpWriter& item, const TDetCollectionItem& det) {
        DumpItem(item, det, versao);
    });
    DumpTotal(out, nfe.Total, versao);
    DumpTransp(out, nfe.Transp);
    {
        TDumpGroup scope(out, u"cobr");
        out.Fields(u"fat", CamposFat, nfe.Cobr.Fat);
        out.FieldList(u"dup", nfe.Cobr.Dup, CamposDup);
    }
    DumpPag(out, nfe.pag);
    out.Fields(u"infIntermed", CamposInfIntermed, nfe.infIntermed);
    DumpInfAdic(out, nfe.InfAdic);
    out.Fields(u"exporta", CamposExporta, nfe.exporta);
    out.Fields(u"compra", CamposCompra, nfe.compra);
    DumpCana(out, nfe.cana);
    out.Fields(u"infRespTec", CamposInfRespTec, nfe.infRespTec);
    out.Fields(u"Signature", CamposSignature, nfe.signature);
    out.Fields(u"infNFeSupl", CamposInfNFeSupl, nfe.infNFeSupl);
    out.Fields(u"protNFe", CamposProtNFe, nfe.procNFe);
}

}  // namespace
}  // namespace pcnNFe

std::string DumpNotasFiscais(const std::function<void(TNotasFiscais&)>& load, TDumpOf of)
{
    // A new TNFeHolder supplies the list, and the NFe member of each item is dumped under "NFe".
    // With a TDumpOf other than Loaded, the models are copied out and the list is cleared before
    // writing.
    return DumpHeldList(&TNFeHolder::NotasFiscais, load, of, u"NFe", &NotaFiscal::NFe, &pcnNFe::DumpNFe);
}

std::string DumpNFeFile(const std::filesystem::path& file, TDumpOf of)
{
    return DumpNotasFiscais([&](TNotasFiscais& notas) { notas.LoadFromFile(file); }, of);
}
