/*
 * Writes one NF-e item as dump lines in a fixed order: the item number, the item's own fields,
 * then its product, tax, returned-tax and observation groups. Each group is opened by a TDumpGroup
 * whose destructor leaves it, so the lines written inside land under that group's path, such as
 * "prod/" or "imposto/". Calling Fields with an empty group name writes straight into the current
 * group. Only the product's opening table gets the layout version; every other table uses the
 * writer's default version.
 */
#include "dump/DumpNFe.h"
#include "fiscal/nfe/pcnNFeCamposImpostos.h"
#include "fiscal/nfe/pcnNFeCamposItens.h"

namespace pcnNFe {
namespace {

void DumpComb(TDumpWriter& out, const TComb& comb)
{
    TDumpGroup scope(out, u"comb");
    // The fuel's own fields sit directly under "comb/", and each sub-table sits under its given
    // name, e.g. "comb/CIDE/tag=value".
    out.Fields({}, CamposComb, comb);
    // FieldList numbers the items from 1, so the first origin is written as
    // "comb/origComb[1]/tag=value".
    out.FieldList(u"origComb", comb.origComb, CamposOrigComb);
    out.Fields(u"CIDE", CamposCIDE, comb.CIDE);
    out.Fields(u"encerrante", CamposEncerrante, comb.encerrante);
    // The ICMS member is written under the name "ICMSComb", not under its member name.
    out.Fields(u"ICMSComb", CamposICMSComb, comb.ICMS);
    out.Fields(u"ICMSInter", CamposICMSInter, comb.ICMSInter);
    out.Fields(u"ICMSCons", CamposICMSCons, comb.ICMSCons);
}

void DumpProd(TDumpWriter& out, const TProd& prod, double versao)
{
    TDumpGroup scope(out, u"prod");
    // The product's fields are split into two tables so that the CredPresumido list's lines fall
    // between the opening fields and the rest.
    out.Fields({}, CamposProdInicio, prod, versao);
    out.FieldList(u"CredPresumido", prod.CredPresumido, CamposCredPresumido);
    out.Fields({}, CamposProd, prod);
    out.FieldList(u"NVE", prod.NVE, CamposNVE);
    // Each import declaration becomes "prod/DI[k]/", and its additions nest below it as
    // "prod/DI[k]/adi[j]/".
    out.List(u"DI", prod.DI, [](TDumpWriter& item, const TDICollectionItem& di) {
        item.Fields({}, CamposDI, di);
        item.FieldList(u"adi", di.adi, CamposAdi);
    });
    out.List(u"detExport", prod.detExport, [](TDumpWriter& item, const TdetExportCollectionItem& exportacao) {
        item.Fields({}, CamposDetExport, exportacao);
        // exportInd reads the same export item as the line above, but its lines go into a subgroup
        // of their own.
        item.Fields(u"exportInd", CamposExportInd, exportacao);
    });
    out.FieldList(u"rastro", prod.rastro, CamposRastro);
    out.Fields(u"veicProd", CamposVeicProd, prod.veicProd);
    out.FieldList(u"med", prod.med, CamposMed);
    out.FieldList(u"arma", prod.arma, CamposArma);
    // Comb is written last, inside the "prod" scope, so its group nests as "prod/comb/".
    DumpComb(out, prod.comb);
}

void DumpImposto(TDumpWriter& out, const TImposto& imposto)
{
    TDumpGroup scope(out, u"imposto");
    out.Fields({}, CamposImposto, imposto);
    out.Fields(u"ICMS", CamposICMS, imposto.ICMS);
    out.Fields(u"ICMSUFDest", CamposICMSUFDest, imposto.ICMSUFDest);
    {
        // Both IPI tables read the same imposto.IPI. The braces end the IPI group before II, so
        // II's lines do not fall under "IPI/".
        TDumpGroup ipi(out, u"IPI");
        out.Fields({}, CamposIPI, imposto.IPI);
        out.Fields(u"IPITrib", CamposIPITrib, imposto.IPI);
    }
    out.Fields(u"II", CamposII, imposto.II);
    out.Fields(u"PIS", CamposPIS, imposto.PIS);
    out.Fields(u"PISST", CamposPISST, imposto.PISST);
    out.Fields(u"COFINS", CamposCOFINS, imposto.COFINS);
    out.Fields(u"COFINSST", CamposCOFINSST, imposto.COFINSST);
    out.Fields(u"ISSQN", CamposISSQN, imposto.ISSQN);
}

}  // namespace

void DumpItem(TDumpWriter& out, const TDetCollectionItem& item, double versao)
{
    // The item number is written first and on its own, ahead of every group.
    out.Line(u"nItem", FieldText(item.Prod.nItem));
    out.Fields({}, CamposDet, item);
    DumpProd(out, item.Prod, versao);
    DumpImposto(out, item.Imposto);
    {
        TDumpGroup devolucao(out, u"impostoDevol");
        // Both returned-tax tables read the whole item, not a member of it.
        out.Fields({}, CamposImpostoDevol, item);
        out.Fields(u"IPI", CamposIPIDevol, item);
    }
    {
        TDumpGroup observacao(out, u"obsItem");
        // The contributor and tax-office observations share one table and differ only in their
        // group name.
        out.Fields(u"obsCont", CamposObsItem, item.obsCont);
        out.Fields(u"obsFisco", CamposObsItem, item.obsFisco);
    }
}

}  // namespace pcnNFe
