/*
 * Fills the bound TCTe from the text in Leitor, one group of the CT-e layout after another. LerXml
 * runs the steps in a fixed order, and each step cuts a group with rExtrai at a nesting level: 1
 * for the top-level groups, deeper for their children. It then reads the group's fields through
 * the field tables with LerGrupo or LerLista. The key and version are read first because VersaoDF
 * selects branches in later steps and gates the field tables through Versao(). A child group is
 * cut only after its parent at the level above, so the order of calls inside each step matters.
 */
#include "fiscal/cte/pcteCTeR.h"

#include <algorithm>

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/cte/pcteCTeCampos.h"

namespace pcteCTe {

// Gives true whenever it returns; a failure surfaces as an EFiscalException from the first step
// that raises it, and the steps after it do not run.
bool TCTeR::LerXml()
{
    // Makes the whole text the current group, so the level-1 cuts that follow search the entire
    // document.
    Leitor.SetGrupo(Leitor.Arquivo());
    // Must come first: VersaoDF, set here, decides whether toma is read and how infCteComp is
    // read.
    LerChaveEVersao();
    LerIde();
    LerToma03();
    LerToma4();
    LerCompl();
    LerEmit();
    LerToma();
    LerRem();
    LerParte(u"exped", u"enderExped", CTe.exped, CTe.exped.enderExped);
    LerParte(u"receb", u"enderReceb", CTe.receb, CTe.receb.enderReceb);
    LerDest();
    LerOrigemDestino();
    LerDetGTV();
    LerVPrest();
    LerImp();
    LerInfCTeNorm();
    LerInfCteComp();
    LerInfCteAnu();
    LerAutXML();
    LerInfRespTec();
    LerSignature();
    LerInfCTeSupl();
    LerProtCTe();
    return true;
}

void TCTeR::LerChaveEVersao()
{
    CTe.infCTe.Id = AsText(Leitor.rAtributo(u"Id=", u"infCte"));
    // An Id without any digit counts as missing and raises.
    if (KeepDigits(CTe.infCTe.Id).empty())
        throw EFiscalException(u"Não encontrei o atributo: Id");
    // A missing or unparsable version becomes -1 and raises below.
    CTe.infCTe.versao = ParseFloatOrDefault(AsText(Leitor.rAtributo(u"versao=", u"infCte")), -1);
    if (CTe.infCTe.versao == -1)
        throw EFiscalException(u"Não encontrei o atributo: versao");
    bool ok = false;
    // ok is discarded, so a parseable version other than 2, 3 or 4 (say 3.1) reads as ve200.
    VersaoDF = NumberToVersaoCTe(ok, CTe.infCTe.versao);
}

void TCTeR::LerIde()
{
    if (LerGrupo(1, u"ide", CamposIde, CTe.ide))
        LerLista(2, u"infPercurso", CTe.ide.infPercurso, CamposInfPercurso);
}

void TCTeR::LerToma03()
{
    // Cuts ide again so the level-2 search below runs inside it.
    if (Leitor.rExtrai(1, u"ide").empty())
        return;
    // Tries the three tag names in turn; the first one found is read and the rest are ignored.
    for (const std::u16string_view tag : {u"toma03", u"toma3", u"toma"})
        if (LerGrupo(2, tag, CamposToma03, CTe.ide.toma03))
            return;
}

void TCTeR::LerToma4()
{
    if (Leitor.rExtrai(1, u"ide").empty())
        return;
    // The && stops at the first operand when toma4 is found, so toma4 wins over tomaTerceiro when
    // both exist.
    if (Leitor.rExtrai(2, u"toma4").empty() && Leitor.rExtrai(2, u"tomaTerceiro").empty())
        return;
    TToma4& toma4 = CTe.ide.toma4;
    ReadFields(Leitor, CamposToma4, toma4);
    // Copies the taker code into toma03, so that code sits in the same field whichever form the
    // document used.
    CTe.ide.toma03.Toma = toma4.toma;
    LerGrupo(3, u"enderToma", CamposEndereco, toma4.enderToma);
}

void TCTeR::LerCompl()
{
    TCompl& compl_ = CTe.Compl;
    if (!LerGrupo(1, u"compl", CamposCompl, compl_))
        return;
    if (LerGrupo(2, u"fluxo", CamposFluxo, compl_.fluxo))
        LerLista(3, u"pass", compl_.fluxo.pass, CamposPass);
    LerEntrega();
    // ObsCont and ObsFisco share this reader; xCampo comes from the group's attribute, not from a
    // child element.
    const auto lerObs = [this](TObsContCollectionItem& obs) {
        ReadFields(Leitor, CamposObsCont, obs);
        obs.xCampo = AsText(Leitor.rAtributo(u"xCampo", u""));
    };
    LerLista(2, u"ObsCont", compl_.ObsCont, lerObs);
    LerLista(2, u"ObsFisco", compl_.ObsFisco, lerObs);
}

void TCTeR::LerEntrega()
{
    TEntrega& entrega = CTe.Compl.Entrega;
    // Resets both kinds before the check, so a document without Entrega ends with tdNaoInformado
    // and thNaoInformado, not with values from an earlier read.
    entrega.TipoData = TpcteTipoDataPeriodo::tdNaoInformado;
    entrega.TipoHora = TpcteTipoHorarioIntervalo::thNaoInformado;
    if (Leitor.rExtrai(2, u"Entrega").empty())
        return;
    // The kind of the part found, not the code inside it, gives the kind of date or time.
    const auto parte = [this](std::u16string_view tag, const auto& campos, auto& grupo, auto& tipo, auto valor) {
        if (Leitor.rExtrai(3, tag).empty())
            return;
        tipo = valor;
        ReadFields(Leitor, campos, grupo);
    };
    // Each part is checked on its own, so when several date parts exist the last one found wins.
    // With both semData and comData, TipoData ends as tdNaData.
    parte(u"semData", CamposSemData, entrega.semData, entrega.TipoData, TpcteTipoDataPeriodo::tdSemData);
    parte(u"comData", CamposComData, entrega.comData, entrega.TipoData, TpcteTipoDataPeriodo::tdNaData);
    parte(u"noPeriodo", CamposNoPeriodo, entrega.noPeriodo, entrega.TipoData, TpcteTipoDataPeriodo::tdNoPeriodo);
    parte(u"semHora", CamposSemHora, entrega.semHora, entrega.TipoHora, TpcteTipoHorarioIntervalo::thSemHorario);
    parte(u"comHora", CamposComHora, entrega.comHora, entrega.TipoHora, TpcteTipoHorarioIntervalo::thNoHorario);
    parte(u"noInter", CamposNoInter, entrega.noInter, entrega.TipoHora, TpcteTipoHorarioIntervalo::thNoIntervalo);
}

void TCTeR::LerEmit()
{
    if (LerGrupo(1, u"emit", CamposEmit, CTe.Emit))
        LerGrupo(2, u"enderEmit", CamposEnderEmit, CTe.Emit.enderEmit);
}

void TCTeR::LerToma()
{
    // The level-1 toma group is skipped for layout 2.00.
    if (VersaoDF != TVersaoCTe::ve200 && LerGrupo(1, u"toma", CamposToma, CTe.toma))
        LerGrupo(2, u"enderToma", CamposEndereco, CTe.toma.enderToma);
}

void TCTeR::LerIdentidade(std::u16string& CNPJCPF, std::u16string& xNome, std::u16string_view TAGparada)
{
    CNPJCPF = Leitor.rCampoCNPJCPF(TAGparada);
    xNome = AsText(Leitor.rCampo(TpcnTipoCampo::tcStr, u"xNome", TAGparada));
}

void TCTeR::LerRem()
{
    TRem& rem = CTe.rem;
    if (!LerGrupo(1, u"rem", CamposRem, rem))
        return;
    LerIdentidade(rem.CNPJCPF, rem.xNome, u"locColeta");
    LerGrupo(2, u"enderReme", CamposEndereco, rem.enderReme);
    LerGrupo(2, u"locColeta", CamposLocal, rem.locColeta);
}

void TCTeR::LerParte(std::u16string_view tag, std::u16string_view tagEndereco, TParte& parte, TEndereco& endereco)
{
    if (LerGrupo(1, tag, CamposParte, parte))
        LerGrupo(2, tagEndereco, CamposEndereco, endereco);
}

void TCTeR::LerDest()
{
    TDest& dest = CTe.dest;
    if (!LerGrupo(1, u"dest", CamposDest, dest))
        return;
    LerIdentidade(dest.CNPJCPF, dest.xNome, u"locEnt");
    LerGrupo(2, u"enderDest", CamposEndereco, dest.enderDest);
    LerGrupo(2, u"locEnt", CamposLocal, dest.locEnt);
}

void TCTeR::LerOrigemDestino()
{
    LerGrupo(1, u"origem", CamposOrigemDestino, CTe.origem);
    LerGrupo(1, u"destino", CamposOrigemDestino, CTe.destino);
}

void TCTeR::LerDetGTV()
{
    TdetGTV& detGTV = CTe.detGTV;
    if (!LerGrupo(1, u"detGTV", CamposDetGTV, detGTV))
        return;
    LerLista(2, u"infEspecie", detGTV.infEspecie, CamposInfEspecie);
    LerLista(2, u"infVeiculo", detGTV.infVeiculo, CamposInfVeiculo);
}

void TCTeR::LerVPrest()
{
    if (LerGrupo(1, u"vPrest", CamposVPrest, CTe.vPrest))
        LerLista(2, u"Comp", CTe.vPrest.Comp, CamposComp);
}

void TCTeR::LerImp()
{
    TImp& imp = CTe.imp;
    if (!LerGrupo(1, u"imp", CamposImp, imp))
        return;
    // The variants are read only when an ICMS group exists under imp.
    if (!Leitor.rExtrai(2, u"ICMS").empty())
        LerICMS();
    LerGrupo(2, u"ICMSUFFim", CamposICMSUFFim, imp.ICMSUFFim);
    LerGrupo(2, u"infTribFed", CamposInfTribFed, imp.infTribFed);
}

template <class V, std::size_t N>
void TCTeR::LerVarianteICMS(std::u16string_view tag, std::initializer_list<TCSTExigido> exigidos,
                            const std::array<FieldEntry<V>, N>& campos, V& variante)
{
    if (Leitor.rExtrai(3, tag).empty())
        return;
    TpcnCSTIcms situacao = TpcnCSTIcms::cstICMSSN;
    // An empty list accepts the variant with no CST check.
    if (exigidos.size() > 0) {
        const std::u16string cst = AsText(Leitor.rCampo(TpcnTipoCampo::tcStr, u"CST"));
        const auto exigido =
            std::find_if(exigidos.begin(), exigidos.end(), [&](const TCSTExigido& e) { return e.Codigo == cst; });
        if (exigido == exigidos.end())
            return;
        situacao = exigido->SituTrib;
    }
    // Only an accepted variant sets SituTrib, so if several variants are accepted, the last one in
    // LerICMS's call order decides it.
    CTe.imp.ICMS.SituTrib = situacao;
    ReadFields(Leitor, campos, variante, Versao());
}

void TCTeR::LerICMS()
{
    using enum TpcnCSTIcms;
    TICMS& icms = CTe.imp.ICMS;
    LerVarianteICMS(u"ICMS00", {{u"00", cst00}}, CamposICMS00, icms.ICMS00);
    LerVarianteICMS(u"ICMS20", {{u"20", cst20}}, CamposICMS20, icms.ICMS20);
    // One tag serves three CSTs; a CST of 41 inside ICMS45 gives cst41, and a CST of 00 skips the
    // group.
    LerVarianteICMS(u"ICMS45", {{u"40", cst40}, {u"41", cst41}, {u"51", cst51}}, CamposICMS45, icms.ICMS45);
    LerVarianteICMS(u"ICMS60", {{u"60", cst60}}, CamposICMS60, icms.ICMS60);
    LerVarianteICMS(u"ICMS90", {{u"90", cst90}}, CamposICMS90, icms.ICMS90);
    // Both ICMS90 and ICMSOutraUF accept "90"; only the tag tells their situations apart.
    LerVarianteICMS(u"ICMSOutraUF", {{u"90", cstICMSOutraUF}}, CamposICMSOutraUF, icms.ICMSOutraUF);
    // Comes last and checks no CST, so a present ICMSSN always sets SituTrib to cstICMSSN.
    LerVarianteICMS(u"ICMSSN", {}, CamposICMSSN, icms.ICMSSN);
}

void TCTeR::LerInfCteComp()
{
    // Layout 4.00 reads every infCteComp group into a list; older layouts read only one group.
    if (VersaoDF == TVersaoCTe::ve400)
        LerLista(1, u"infCteComp", CTe.infCteComp10, CamposInfCteComp10);
    else
        LerGrupo(1, u"infCteComp", CamposInfCteComp, CTe.infCteComp);
}

void TCTeR::LerInfCteAnu()
{
    LerGrupo(1, u"infCteAnu", CamposInfCteAnu, CTe.infCteAnu);
}

void TCTeR::LerAutXML()
{
    LerLista(1, u"autXML", CTe.autXML, CamposAutXML);
}

void TCTeR::LerInfRespTec()
{
    LerGrupo(1, u"infRespTec", CamposInfRespTec, CTe.infRespTec);
}

void TCTeR::LerSignature()
{
    // Resets to the whole text so the signature is searched there, not in the last group cut.
    Leitor.SetGrupo(Leitor.Arquivo());
    ReadSignature(Leitor, CTe.signature, TSignatureUri::UriAfterReference);
}

void TCTeR::LerInfCTeSupl()
{
    if (Leitor.rExtrai(1, u"infCTeSupl").empty())
        return;
    // Removes the CDATA markers, so "<![CDATA[abc]]>" is stored as "abc".
    const std::u16string qrCodCTe =
        ReplaceOccurrences(AsText(Leitor.rCampo(TpcnTipoCampo::tcStr, u"qrCodCTe")), u"<![CDATA[", u"", {});
    CTe.infCTeSupl.qrCodCTe = ReplaceOccurrences(qrCodCTe, u"]]>", u"", {});
}

void TCTeR::LerProtCTe()
{
    // The protocol group is read into procCTe when present; a bare document leaves procCTe
    // untouched.
    LerGrupo(1, u"protCTe", CamposProtCTe, CTe.procCTe);
}

}  // namespace pcteCTe
