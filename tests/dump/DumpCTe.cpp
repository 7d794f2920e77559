/*
 * Writes a loaded TCTe model as dump text: the infCte identity and version, then ide, compl, the
 * parties, values and taxes, the infCTeNorm subtree and the closing groups. The version number is
 * mapped once through TVersaoCTe and passed to each helper whose tables depend on it; the mapped
 * version also chooses how infCteComp is written. DumpConhecimentos runs a load supplied by the
 * caller on the list of a fresh TCTeHolder and dumps the CTe of each item, and DumpCTeFile feeds
 * it a file load.
 */
#include "dump/DumpCTe.h"
#include "dump/DumpLoad.h"
#include "dump/DumpWriter.h"
#include "dump/FiscalDump.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/cte/CTeHolder.h"
#include "fiscal/cte/pcteCTeCampos.h"

namespace pcteCTe {
namespace {

void DumpIde(TDumpWriter& out, const TIde& ide, double versao)
{
    TDumpGroup scope(out, u"ide");
    out.Fields({}, CamposIde, ide, versao);
    out.FieldList(u"infPercurso", ide.infPercurso, CamposInfPercurso);
    out.Fields(u"toma03", CamposToma03, ide.toma03);
    // This group stays open to the end of the function, so enderToma is written inside toma4,
    // while toma03 above sits outside it.
    TDumpGroup toma4(out, u"toma4");
    out.Fields({}, CamposToma4, ide.toma4);
    out.Fields(u"enderToma", CamposEndereco, ide.toma4.enderToma);
}

void DumpCompl(TDumpWriter& out, const TCompl& compl_)
{
    TDumpGroup scope(out, u"compl");
    out.Fields({}, CamposCompl, compl_);
    {
        TDumpGroup fluxo(out, u"fluxo");
        out.Fields({}, CamposFluxo, compl_.fluxo);
        out.FieldList(u"pass", compl_.fluxo.pass, CamposPass);
    }
    {
        const TEntrega& entrega = compl_.Entrega;
        TDumpGroup scope(out, u"Entrega");
        out.Fields({}, CamposEntrega, entrega);
        out.Fields(u"semData", CamposSemData, entrega.semData);
        out.Fields(u"comData", CamposComData, entrega.comData);
        out.Fields(u"noPeriodo", CamposNoPeriodo, entrega.noPeriodo);
        out.Fields(u"semHora", CamposSemHora, entrega.semHora);
        out.Fields(u"comHora", CamposComHora, entrega.comHora);
        out.Fields(u"noInter", CamposNoInter, entrega.noInter);
    }
    out.FieldList(u"ObsCont", compl_.ObsCont, CamposObsCont);
    // ObsFisco entries are written with the ObsCont table, so both lists show the same field
    // names.
    out.FieldList(u"ObsFisco", compl_.ObsFisco, CamposObsCont);
}

void DumpPartes(TDumpWriter& out, const TCTe& cte)
{
    {
        TDumpGroup scope(out, u"emit");
        out.Fields({}, CamposEmit, cte.Emit);
        out.Fields(u"enderEmit", CamposEnderEmit, cte.Emit.enderEmit);
    }
    {
        TDumpGroup scope(out, u"toma");
        out.Fields({}, CamposToma, cte.toma);
        out.Fields(u"enderToma", CamposEndereco, cte.toma.enderToma);
    }
    {
        TDumpGroup scope(out, u"rem");
        out.Fields({}, CamposRem, cte.rem);
        out.Fields(u"enderReme", CamposEndereco, cte.rem.enderReme);
        out.Fields(u"locColeta", CamposLocal, cte.rem.locColeta);
    }
    {
        TDumpGroup scope(out, u"exped");
        // exped and receb are cast to their TParte base so that both share the CamposParte table,
        // while their addresses are read from their own members.
        out.Fields({}, CamposParte, static_cast<const TParte&>(cte.exped));
        out.Fields(u"enderExped", CamposEndereco, cte.exped.enderExped);
    }
    {
        TDumpGroup scope(out, u"receb");
        out.Fields({}, CamposParte, static_cast<const TParte&>(cte.receb));
        out.Fields(u"enderReceb", CamposEndereco, cte.receb.enderReceb);
    }
    {
        TDumpGroup scope(out, u"dest");
        out.Fields({}, CamposDest, cte.dest);
        out.Fields(u"enderDest", CamposEndereco, cte.dest.enderDest);
        out.Fields(u"locEnt", CamposLocal, cte.dest.locEnt);
    }
    out.Fields(u"origem", CamposOrigemDestino, cte.origem);
    out.Fields(u"destino", CamposOrigemDestino, cte.destino);
}

void DumpValores(TDumpWriter& out, const TCTe& cte, double versao)
{
    {
        TDumpGroup scope(out, u"detGTV");
        out.Fields({}, CamposDetGTV, cte.detGTV);
        out.FieldList(u"infEspecie", cte.detGTV.infEspecie, CamposInfEspecie);
        out.FieldList(u"infVeiculo", cte.detGTV.infVeiculo, CamposInfVeiculo);
    }
    {
        TDumpGroup scope(out, u"vPrest");
        out.Fields({}, CamposVPrest, cte.vPrest);
        out.FieldList(u"Comp", cte.vPrest.Comp, CamposComp);
    }
    const TImp& imp = cte.imp;
    // imp stays open to the end, while the ICMS block closes first, so ICMSUFFim and infTribFed
    // are siblings of ICMS inside imp.
    TDumpGroup scope(out, u"imp");
    out.Fields({}, CamposImp, imp);
    {
        TDumpGroup icms(out, u"ICMS");
        out.Fields({}, CamposICMS, imp.ICMS);
        out.Fields(u"ICMS00", CamposICMS00, imp.ICMS.ICMS00);
        out.Fields(u"ICMS20", CamposICMS20, imp.ICMS.ICMS20);
        out.Fields(u"ICMS45", CamposICMS45, imp.ICMS.ICMS45);
        out.Fields(u"ICMS60", CamposICMS60, imp.ICMS.ICMS60);
        out.Fields(u"ICMS90", CamposICMS90, imp.ICMS.ICMS90);
        out.Fields(u"ICMSOutraUF", CamposICMSOutraUF, imp.ICMS.ICMSOutraUF);
        out.Fields(u"ICMSSN", CamposICMSSN, imp.ICMS.ICMSSN, versao);
    }
    out.Fields(u"ICMSUFFim", CamposICMSUFFim, imp.ICMSUFFim);
    out.Fields(u"infTribFed", CamposInfTribFed, imp.infTribFed);
}

void DumpCTe(TDumpWriter& out, const TCTe& cte)
{
    bool ok = false;
    // The raw version is mapped to a TVersaoCTe and back to a number, so every table below sees
    // the value the mapping yields rather than the value read from the model.
    const TVersaoCTe versaoDF = NumberToVersaoCTe(ok, cte.infCTe.versao);
    const double versao = VersaoCTeToNumber(versaoDF);
    {
        TDumpGroup scope(out, u"infCte");
        out.Line(u"Id", cte.infCTe.Id);
        // versao is written as read and VersaoDF as the code of the mapped version, so the two
        // lines show how the mapping treated it.
        out.Line(u"versao", FieldText(cte.infCTe.versao));
        out.Line(u"VersaoDF", VersaoCTeToCode(versaoDF));
    }
    DumpIde(out, cte.ide, versao);
    DumpCompl(out, cte.Compl);
    DumpPartes(out, cte);
    DumpValores(out, cte, versao);
    DumpInfCTeNorm(out, cte.infCTeNorm, versao);
    // For ve400, infCteComp is a list written from infCteComp10; any other version writes the
    // single infCteComp group with its version-dependent table.
    if (versaoDF == TVersaoCTe::ve400)
        out.FieldList(u"infCteComp", cte.infCteComp10, CamposInfCteComp10);
    else
        out.Fields(u"infCteComp", CamposInfCteComp, cte.infCteComp, versao);
    out.Fields(u"infCteAnu", CamposInfCteAnu, cte.infCteAnu);
    out.FieldList(u"autXML", cte.autXML, CamposAutXML);
    out.Fields(u"infRespTec", CamposInfRespTec, cte.infRespTec);
    out.Fields(u"Signature", CamposSignature, cte.signature);
    out.Fields(u"infCTeSupl", CamposInfCTeSupl, cte.infCTeSupl);
    out.Fields(u"protCTe", CamposProtCTe, cte.procCTe);
}

}  // namespace
}  // namespace pcteCTe

std::string DumpConhecimentos(const std::function<void(TConhecimentos&)>& load, TDumpOf of)
{
    // DumpHeldList creates a new TCTeHolder, runs load on its Conhecimentos list inside DumpLoad,
    // and dumps the CTe member of each item under "CTe". With a TDumpOf other than Loaded, the
    // models are copied out and the list is cleared before writing.
    return DumpHeldList(&TCTeHolder::Conhecimentos, load, of, u"CTe", &Conhecimento::CTe, &pcteCTe::DumpCTe);
}

std::string DumpCTeFile(const std::filesystem::path& file, TDumpOf of)
{
    return DumpConhecimentos([&](TConhecimentos& conhecimentos) { conhecimentos.LoadFromFile(file); }, of);
}
