/*
 * Writes a loaded TCFe model as dump text, group by group in document order, through the field
 * table of each part. DumpCFeFile loads a file inside DumpLoad, so a load that throws still dumps
 * whatever it filled and ends with the load outcome line. It then hands the model to
 * WriteDocument, which dumps either the loaded model or a copy taken before the model is reset.
 * The version read from infCFe is passed down to the tables that take one.
 */
#include "dump/DumpLoad.h"
#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/cfe/pcnCFeCampos.h"
#include "fiscal/common/pcnSignature.h"

namespace pcnCFe {
namespace {

void DumpDet(TDumpWriter& out, const TDetCollectionItem& det, double versao)
{
    // The prod block closes before imposto opens, so prod and imposto are sibling groups of the
    // item.
    out.Fields({}, CamposDet, det);
    {
        TDumpGroup scope(out, u"prod");
        out.Fields({}, CamposProd, det.Prod, versao);
        out.FieldList(u"obsFiscoDet", det.Prod.obsFiscoDet, CamposObsFiscoDet);
    }
    const TImposto& imposto = det.Imposto;
    TDumpGroup scope(out, u"imposto");
    out.Fields({}, CamposImposto, imposto);
    out.Fields(u"ICMS", CamposICMS, imposto.ICMS);
    out.Fields(u"PIS", CamposPIS, imposto.PIS);
    out.Fields(u"PISST", CamposPISST, imposto.PISST);
    out.Fields(u"COFINS", CamposCOFINS, imposto.COFINS);
    out.Fields(u"COFINSST", CamposCOFINSST, imposto.COFINSST);
    out.Fields(u"ISSQN", CamposISSQN, imposto.ISSQN);
}

void DumpCFe(TDumpWriter& out, const TCFe& cfe)
{
    // Only the Units part of the version is used, converted to double for the tables that take a
    // version.
    const double versao = static_cast<double>(cfe.infCFe.versao.Units);
    out.Fields(u"infCFe", CamposInfCFe, cfe.infCFe);
    {
        TDumpGroup scope(out, u"ide");
        // ide is written through three tables: the emission and cashier tables take it as its
        // TIdeSAT base, and the environment table takes the full type.
        out.Fields({}, CamposIdeEmissao, static_cast<const TIdeSAT&>(cfe.ide));
        out.Fields({}, CamposIdeAmbiente, cfe.ide);
        out.Fields({}, CamposIdeCaixa, static_cast<const TIdeSAT&>(cfe.ide));
    }
    {
        TDumpGroup scope(out, u"emit");
        out.Fields({}, CamposEmit, cfe.Emit);
        out.Fields(u"enderEmit", CamposEnderEmit, cfe.Emit.EnderEmit);
    }
    out.Fields(u"dest", CamposDest, cfe.Dest);
    out.Fields(u"entrega", CamposEntrega, cfe.Entrega);
    out.List(u"det", cfe.Det, [versao](TDumpWriter& item, const TDetCollectionItem& det) {
        DumpDet(item, det, versao);
    });
    {
        TDumpGroup scope(out, u"total");
        out.Fields({}, CamposTotal, cfe.Total);
        out.Fields(u"ICMSTot", CamposICMSTot, cfe.Total.ICMSTot);
        out.Fields(u"ISSQNtot", CamposISSQNtot, cfe.Total.ISSQNtot);
        out.Fields(u"DescAcrEntr", CamposDescAcrEntr, cfe.Total.DescAcrEntr);
    }
    {
        TDumpGroup scope(out, u"pgto");
        out.Fields({}, CamposPgto, cfe.Pagto);
        out.FieldList(u"MP", cfe.Pagto, CamposMP, versao);
    }
    {
        TDumpGroup scope(out, u"infAdic");
        out.Fields({}, CamposInfAdic, cfe.InfAdic);
        out.FieldList(u"obsFisco", cfe.InfAdic.obsFisco, CamposObsFisco);
    }
    // This top-level obsFisco comes from cfe.obsFisco, which is separate from the infAdic one
    // above, so the name appears twice at different levels.
    out.FieldList(u"obsFisco", cfe.obsFisco, CamposObsFisco);
    out.Fields(u"Signature", CamposSignature, cfe.signature);
}

}  // namespace
}  // namespace pcnCFe

std::string DumpCFeFile(const std::filesystem::path& file, TDumpOf of)
{
    pcnCFe::TCFe cfe;
    return DumpLoad([&] { cfe.LoadFromFile(file); },
                    [&](TDumpWriter& out) { WriteDocument(out, of, cfe, &pcnCFe::DumpCFe); });
}
