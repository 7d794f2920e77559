/*
 * Lists, for each group of the transport-document model, the plain fields the reader takes by
 * table. Each entry binds a member to a tag and a conversion kind, and Before and From limit it to
 * a range of layout versions. Entries run in reading order within a group. Nested groups and lists
 * have tables of their own, and hand fields appear only so the member is listed; the reader fills
 * them itself. One table is a cut of another rather than a list of its own.
 */
#pragma once

#include "fiscal/common/pcnGruposComunsCampos.h"
#include "fiscal/cte/pcteCTe.h"
#include "fiscal/cte/pcteCTeCampo.h"

#include <array>

// The plain fields of the transport-document groups, in reading order. The
// layout versions are 2, 3 and 4 (any other version reads as 2).
namespace pcteCTe {

using enum TpcnTipoCampo;

// "1" gives tiSim, any other text tiNao.
inline TIndicador CodeToIndGlobalizado(bool& ok, std::u16string_view s) noexcept
{
    // Set first and never cleared, since every text is accepted, the empty one included.
    ok = true;
    return s == u"1" ? TIndicador::tiSim : TIndicador::tiNao;
}

// cCT, CFOP and mod are read as integer text, so an empty tag raises EConvertError. forPag is read
// only before layout 3 and retira only when present, while indGlobalizado and indIEToma are read
// only from layout 3 on. refCTe comes from the tag spelled refCTE, and the four date-time members
// use tcDatHor. The toma03, toma4 and infPercurso groups are not in this table.
inline constexpr auto CamposIde = std::to_array<FieldEntry<TIde>>({
    Field<&TIde::cUF>(u"cUF"),
    IntTextField<&TIde::cCT>(u"cCT"),
    IntTextField<&TIde::CFOP>(u"CFOP"),
    Field<&TIde::natOp>(u"natOp"),
    CodeFieldIfPresent<&TIde::forPag, FormaPagamentoCTeCodes>(u"forPag").Before(3),
    IntTextField<&TIde::modelo>(u"mod"),
    Field<&TIde::serie>(u"serie"),
    Field<&TIde::nCT>(u"nCT"),
    Field<&TIde::dhEmi>(u"dhEmi", tcDatHor),
    CodeField<&TIde::tpImp, TipoImpressaoCodes>(u"tpImp"),
    CodeField<&TIde::tpEmis, TipoEmissaoCodes>(u"tpEmis"),
    Field<&TIde::cDV>(u"cDV"),
    CodeField<&TIde::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    CodeField<&TIde::tpCTe, TipoCTeCodes>(u"tpCTe"),
    CodeField<&TIde::procEmi, ProcessoEmissaoCodes>(u"procEmi"),
    Field<&TIde::verProc>(u"verProc"),
    ConvertedField<&TIde::indGlobalizado, CodeToIndGlobalizado, IndicadorToCode>(u"indGlobalizado").From(3),
    Field<&TIde::refCTe>(u"refCTE"),
    Field<&TIde::cMunEnv>(u"cMunEnv"),
    Field<&TIde::xMunEnv>(u"xMunEnv"),
    Field<&TIde::UFEnv>(u"UFEnv"),
    CodeField<&TIde::modal, ModalCodes>(u"modal"),
    CodeField<&TIde::tpServ, TipoServicoCodes>(u"tpServ"),
    Field<&TIde::cMunIni>(u"cMunIni"),
    Field<&TIde::xMunIni>(u"xMunIni"),
    Field<&TIde::UFIni>(u"UFIni"),
    Field<&TIde::cMunFim>(u"cMunFim"),
    Field<&TIde::xMunFim>(u"xMunFim"),
    Field<&TIde::UFFim>(u"UFFim"),
    CodeFieldIfPresent<&TIde::retira, RetiraCodes>(u"retira"),
    Field<&TIde::xDetRetira>(u"xDetRetira"),
    CodeField<&TIde::indIEToma, IndIEDestCodes>(u"indIEToma").From(3),
    Field<&TIde::dhSaidaOrig>(u"dhSaidaOrig", tcDatHor),
    Field<&TIde::dhChegadaDest>(u"dhChegadaDest", tcDatHor),
    Field<&TIde::dhCont>(u"dhCont", tcDatHor),
    Field<&TIde::xJust>(u"xJust"),
});

// Read once for each item of the infPercurso list.
inline constexpr auto CamposInfPercurso = std::to_array<FieldEntry<TinfPercursoCollectionItem>>({
    Field<&TinfPercursoCollectionItem::UFPer>(u"UFPer"),
});

// toma03's only field; for a toma4 taker, the reader copies the code over.
inline constexpr auto CamposToma03 = std::to_array<FieldEntry<TToma03>>({
    CodeField<&TToma03::Toma, TomadorCodes>(u"toma"),
});

// The taker's code is copied to toma03 by the reader.
inline constexpr auto CamposToma4 = std::to_array<FieldEntry<TToma4>>({
    CodeField<&TToma4::toma, TomadorCodes>(u"toma"),
    CnpjCpfField<&TToma4::CNPJCPF>(),
    Field<&TToma4::IE>(u"IE"),
    Field<&TToma4::xNome>(u"xNome"),
    Field<&TToma4::xFant>(u"xFant"),
    Field<&TToma4::fone>(u"fone"),
    Field<&TToma4::email>(u"email"),
});

// Serves every TEndereco member; unlike the issuer's address, it has cPais and xPais.
inline constexpr auto CamposEndereco = std::to_array<FieldEntry<TEndereco>>({
    Field<&TEndereco::xLgr>(u"xLgr"),
    Field<&TEndereco::nro>(u"nro"),
    Field<&TEndereco::xCpl>(u"xCpl"),
    Field<&TEndereco::xBairro>(u"xBairro"),
    Field<&TEndereco::cMun>(u"cMun"),
    Field<&TEndereco::xMun>(u"xMun"),
    Field<&TEndereco::CEP>(u"CEP"),
    Field<&TEndereco::UF>(u"UF"),
    Field<&TEndereco::cPais>(u"cPais"),
    Field<&TEndereco::xPais>(u"xPais"),
});

// The issuer's address; origem and destino stop before fone.
inline constexpr auto CamposEnderEmit = std::to_array<FieldEntry<TEnderEmit>>({
    Field<&TEnderEmit::xLgr>(u"xLgr"),
    Field<&TEnderEmit::nro>(u"nro"),
    Field<&TEnderEmit::xCpl>(u"xCpl"),
    Field<&TEnderEmit::xBairro>(u"xBairro"),
    Field<&TEnderEmit::cMun>(u"cMun"),
    Field<&TEnderEmit::xMun>(u"xMun"),
    Field<&TEnderEmit::CEP>(u"CEP"),
    Field<&TEnderEmit::UF>(u"UF"),
    Field<&TEnderEmit::fone>(u"fone"),
});
// Points at the first eight of CamposEnderEmit's nine entries without copying them. So fone must
// stay last there: moving it, or adding an entry after it, changes which fields origem and destino
// read.
inline constexpr FieldTable<TEnderEmit> CamposOrigemDestino{CamposEnderEmit.data(), CamposEnderEmit.size() - 1};

// Serves both locColeta and locEnt, since TLocEnt is the same type.
inline constexpr auto CamposLocal = std::to_array<FieldEntry<TLocColeta>>({
    CnpjCpfField<&TLocColeta::CNPJCPF>(),
    Field<&TLocColeta::xNome>(u"xNome"),
    Field<&TLocColeta::xLgr>(u"xLgr"),
    Field<&TLocColeta::nro>(u"nro"),
    Field<&TLocColeta::xCpl>(u"xCpl"),
    Field<&TLocColeta::xBairro>(u"xBairro"),
    Field<&TLocColeta::cMun>(u"cMun"),
    Field<&TLocColeta::xMun>(u"xMun"),
    Field<&TLocColeta::UF>(u"UF"),
});

// Text members only; fluxo, Entrega, ObsCont and ObsFisco are read with their own tables.
inline constexpr auto CamposCompl = std::to_array<FieldEntry<TCompl>>({
    Field<&TCompl::xCaracAd>(u"xCaracAd"),
    Field<&TCompl::xCaracSer>(u"xCaracSer"),
    Field<&TCompl::xEmi>(u"xEmi"),
    Field<&TCompl::origCalc>(u"origCalc"),
    Field<&TCompl::destCalc>(u"destCalc"),
    Field<&TCompl::xObs>(u"xObs"),
});

// The pass list is read apart, with CamposPass for each item.
inline constexpr auto CamposFluxo = std::to_array<FieldEntry<TFluxo>>({
    Field<&TFluxo::xOrig>(u"xOrig"),
    Field<&TFluxo::xDest>(u"xDest"),
    Field<&TFluxo::xRota>(u"xRota"),
});

inline constexpr auto CamposPass = std::to_array<FieldEntry<TPassCollectionItem>>({
    Field<&TPassCollectionItem::xPass>(u"xPass"),
});

// The kinds of date and time are set by the sub-group found.
inline constexpr auto CamposEntrega = std::to_array<FieldEntry<TEntrega>>({
    HandCodeField<&TEntrega::TipoData, TipoDataPeriodoToCode>(u"TipoData"),
    HandCodeField<&TEntrega::TipoHora, TipoHorarioIntervaloToCode>(u"TipoHora"),
});

// Each of the three date sub-groups reads its own tpPer through TipoDataPeriodoCodes; the dates
// themselves are read without a time, as tcDat.
inline constexpr auto CamposSemData = std::to_array<FieldEntry<TSemData>>({
    CodeField<&TSemData::tpPer, TipoDataPeriodoCodes>(u"tpPer"),
});
inline constexpr auto CamposComData = std::to_array<FieldEntry<TComData>>({
    CodeField<&TComData::tpPer, TipoDataPeriodoCodes>(u"tpPer"),
    Field<&TComData::dProg>(u"dProg", tcDat),
});
inline constexpr auto CamposNoPeriodo = std::to_array<FieldEntry<TNoPeriodo>>({
    CodeField<&TNoPeriodo::tpPer, TipoDataPeriodoCodes>(u"tpPer"),
    Field<&TNoPeriodo::dIni>(u"dIni", tcDat),
    Field<&TNoPeriodo::dFim>(u"dFim", tcDat),
});
// The time sub-groups do the same with tpHor and TipoHorarioIntervaloCodes.
inline constexpr auto CamposSemHora = std::to_array<FieldEntry<TSemHora>>({
    CodeField<&TSemHora::tpHor, TipoHorarioIntervaloCodes>(u"tpHor"),
});
// hProg, hIni and hFim use TimeTextField, so an empty or malformed time raises EConvertError.
inline constexpr auto CamposComHora = std::to_array<FieldEntry<TComHora>>({
    CodeField<&TComHora::tpHor, TipoHorarioIntervaloCodes>(u"tpHor"),
    TimeTextField<&TComHora::hProg>(u"hProg"),
});
inline constexpr auto CamposNoInter = std::to_array<FieldEntry<TNoInter>>({
    CodeField<&TNoInter::tpHor, TipoHorarioIntervaloCodes>(u"tpHor"),
    TimeTextField<&TNoInter::hIni>(u"hIni"),
    TimeTextField<&TNoInter::hFim>(u"hFim"),
});

// xCampo is the attribute of the group's start tag, read by hand.
inline constexpr auto CamposObsCont = std::to_array<FieldEntry<TObsContCollectionItem>>({
    HandField<&TObsContCollectionItem::xCampo>(u"xCampo"),
    Field<&TObsContCollectionItem::xTexto>(u"xTexto"),
});

// CRT is read only when present, through CRTCTeCodes; enderEmit is not part of this table.
inline constexpr auto CamposEmit = std::to_array<FieldEntry<TEmit>>({
    Field<&TEmit::CNPJ>(u"CNPJ"),
    Field<&TEmit::IE>(u"IE"),
    Field<&TEmit::IEST>(u"IEST"),
    Field<&TEmit::xNome>(u"xNome"),
    Field<&TEmit::xFant>(u"xFant"),
    CodeFieldIfPresent<&TEmit::CRT, CRTCTeCodes>(u"CRT"),
});

// The CT-e OS taker; its enderToma is not part of this table.
inline constexpr auto CamposToma = std::to_array<FieldEntry<TToma>>({
    CnpjCpfField<&TToma::CNPJCPF>(),
    Field<&TToma::IE>(u"IE"),
    Field<&TToma::xNome>(u"xNome"),
    Field<&TToma::xFant>(u"xFant"),
    Field<&TToma::fone>(u"fone"),
    Field<&TToma::email>(u"email"),
});

// CNPJCPF and xNome stop at the collection place, so the reader reads them.
inline constexpr auto CamposRem = std::to_array<FieldEntry<TRem>>({
    HandField<&TRem::CNPJCPF>(u"CNPJCPF"),
    Field<&TRem::IE>(u"IE"),
    HandField<&TRem::xNome>(u"xNome"),
    Field<&TRem::xFant>(u"xFant"),
    Field<&TRem::fone>(u"fone"),
    Field<&TRem::email>(u"email"),
});

// Serves the TParte part of both exped and receb; their addresses are read apart.
inline constexpr auto CamposParte = std::to_array<FieldEntry<TParte>>({
    CnpjCpfField<&TParte::CNPJCPF>(),
    Field<&TParte::IE>(u"IE"),
    Field<&TParte::xNome>(u"xNome"),
    Field<&TParte::fone>(u"fone"),
    Field<&TParte::email>(u"email"),
});

// CNPJCPF and xNome stop at the delivery place, so the reader reads them.
inline constexpr auto CamposDest = std::to_array<FieldEntry<TDest>>({
    HandField<&TDest::CNPJCPF>(u"CNPJCPF"),
    Field<&TDest::IE>(u"IE"),
    HandField<&TDest::xNome>(u"xNome"),
    Field<&TDest::fone>(u"fone"),
    Field<&TDest::ISUF>(u"ISUF"),
    Field<&TDest::email>(u"email"),
});

// qCarga is read with four decimals; the infEspecie and infVeiculo items use the two tables below.
inline constexpr auto CamposDetGTV = std::to_array<FieldEntry<TdetGTV>>({
    Field<&TdetGTV::qCarga>(u"qCarga", tcDe4),
});

// vEspecie is read with two decimals.
inline constexpr auto CamposInfEspecie = std::to_array<FieldEntry<TinfEspecieCollectionItem>>({
    CodeField<&TinfEspecieCollectionItem::tpEspecie, EspecieCodes>(u"tpEspecie"),
    Field<&TinfEspecieCollectionItem::vEspecie>(u"vEspecie", tcDe2),
    CodeField<&TinfEspecieCollectionItem::tpNumerario, TpNumerarioCodes>(u"tpNumerario"),
    Field<&TinfEspecieCollectionItem::xMoedaEstr>(u"xMoedaEstr"),
});

// All three vehicle fields are plain text.
inline constexpr auto CamposInfVeiculo = std::to_array<FieldEntry<TinfVeiculoCollectionItem>>({
    Field<&TinfVeiculoCollectionItem::placa>(u"placa"),
    Field<&TinfVeiculoCollectionItem::UF>(u"UF"),
    Field<&TinfVeiculoCollectionItem::RNTRC>(u"RNTRC"),
});

// The Comp items are read with CamposComp.
inline constexpr auto CamposVPrest = std::to_array<FieldEntry<TVPrest>>({
    Field<&TVPrest::vTPrest>(u"vTPrest", tcDe2),
    Field<&TVPrest::vRec>(u"vRec", tcDe2),
});

inline constexpr auto CamposComp = std::to_array<FieldEntry<TCompCollectionItem>>({
    Field<&TCompCollectionItem::xNome>(u"xNome"),
    Field<&TCompCollectionItem::vComp>(u"vComp", tcDe2),
});

// ICMS, ICMSUFFim and infTribFed are nested groups with tables of their own.
inline constexpr auto CamposImp = std::to_array<FieldEntry<TImp>>({
    Field<&TImp::vTotTrib>(u"vTotTrib", tcDe2),
    Field<&TImp::infAdFisco>(u"infAdFisco"),
});

// Set to the variant that is read; shown by its reading code.
inline constexpr auto CamposICMS = std::to_array<FieldEntry<TICMS>>({
    HandCodeField<&TICMS::SituTrib, field_detail::ByTableToCode<CSTIcmsReadCodes, TpcnCSTIcms>>(u"SituTrib"),
});

// The CST of a variant, shown by its reading code.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> CSTField()
{
    // The entry has no layout limit; CamposICMSSN adds From(3) to its copy, so every other variant
    // reads CST in every layout.
    return CodeField<Member, CSTIcmsReadCodes>(u"CST");
}

// Rates and amounts alike are read with two decimals, here and in the other variant tables.
inline constexpr auto CamposICMS00 = std::to_array<FieldEntry<TCST00>>({
    CSTField<&TCST00::CST>(),
    Field<&TCST00::vBC>(u"vBC", tcDe2),
    Field<&TCST00::pICMS>(u"pICMS", tcDe2),
    Field<&TCST00::vICMS>(u"vICMS", tcDe2),
});
// ICMS20 reads pRedBC before the base, in that order.
inline constexpr auto CamposICMS20 = std::to_array<FieldEntry<TCST20>>({
    CSTField<&TCST20::CST>(),
    Field<&TCST20::pRedBC>(u"pRedBC", tcDe2),
    Field<&TCST20::vBC>(u"vBC", tcDe2),
    Field<&TCST20::pICMS>(u"pICMS", tcDe2),
    Field<&TCST20::vICMS>(u"vICMS", tcDe2),
});
// This variant carries only its CST.
inline constexpr auto CamposICMS45 = std::to_array<FieldEntry<TCST45>>({
    CSTField<&TCST45::CST>(),
});
inline constexpr auto CamposICMS60 = std::to_array<FieldEntry<TCST60>>({
    CSTField<&TCST60::CST>(),
    Field<&TCST60::vBCSTRet>(u"vBCSTRet", tcDe2),
    Field<&TCST60::vICMSSTRet>(u"vICMSSTRet", tcDe2),
    Field<&TCST60::pICMSSTRet>(u"pICMSSTRet", tcDe2),
    Field<&TCST60::vCred>(u"vCred", tcDe2),
});
inline constexpr auto CamposICMS90 = std::to_array<FieldEntry<TCST90>>({
    CSTField<&TCST90::CST>(),
    Field<&TCST90::pRedBC>(u"pRedBC", tcDe2),
    Field<&TCST90::vBC>(u"vBC", tcDe2),
    Field<&TCST90::pICMS>(u"pICMS", tcDe2),
    Field<&TCST90::vICMS>(u"vICMS", tcDe2),
    Field<&TCST90::vCred>(u"vCred", tcDe2),
});
// The OutraUF rate and amounts use the same two-decimal kind as the other variants.
inline constexpr auto CamposICMSOutraUF = std::to_array<FieldEntry<TICMSOutraUF>>({
    CSTField<&TICMSOutraUF::CST>(),
    Field<&TICMSOutraUF::pRedBCOutraUF>(u"pRedBCOutraUF", tcDe2),
    Field<&TICMSOutraUF::vBCOutraUF>(u"vBCOutraUF", tcDe2),
    Field<&TICMSOutraUF::pICMSOutraUF>(u"pICMSOutraUF", tcDe2),
    Field<&TICMSOutraUF::vICMSOutraUF>(u"vICMSOutraUF", tcDe2),
});
// Before layout 3, the CST of ICMSSN is skipped and keeps its initial value; indSN is read in
// every layout.
inline constexpr auto CamposICMSSN = std::to_array<FieldEntry<TICMSSN>>({
    CSTField<&TICMSSN::CST>().From(3),
    Field<&TICMSSN::indSN>(u"indSN"),
});

// All eight values use two decimals.
inline constexpr auto CamposICMSUFFim = std::to_array<FieldEntry<TICMSUFFim>>({
    Field<&TICMSUFFim::vBCUFFim>(u"vBCUFFim", tcDe2),
    Field<&TICMSUFFim::pFCPUFFim>(u"pFCPUFFim", tcDe2),
    Field<&TICMSUFFim::pICMSUFFim>(u"pICMSUFFim", tcDe2),
    Field<&TICMSUFFim::pICMSInter>(u"pICMSInter", tcDe2),
    Field<&TICMSUFFim::pICMSInterPart>(u"pICMSInterPart", tcDe2),
    Field<&TICMSUFFim::vFCPUFFim>(u"vFCPUFFim", tcDe2),
    Field<&TICMSUFFim::vICMSUFFim>(u"vICMSUFFim", tcDe2),
    Field<&TICMSUFFim::vICMSUFIni>(u"vICMSUFIni", tcDe2),
});

// The federal tax amounts are read with two decimals as well.
inline constexpr auto CamposInfTribFed = std::to_array<FieldEntry<TinfTribFed>>({
    Field<&TinfTribFed::vPIS>(u"vPIS", tcDe2),
    Field<&TinfTribFed::vCOFINS>(u"vCOFINS", tcDe2),
    Field<&TinfTribFed::vIR>(u"vIR", tcDe2),
    Field<&TinfTribFed::vINSS>(u"vINSS", tcDe2),
    Field<&TinfTribFed::vCSLL>(u"vCSLL", tcDe2),
});

// Layouts 2.00 and 3.00; layout 4.00 fills the list of complemented documents.
inline constexpr auto CamposInfCteComp = std::to_array<FieldEntry<TInfCteComp>>({
    Field<&TInfCteComp::chave>(u"chave").Before(3),
    Field<&TInfCteComp::chave>(u"chCTe").From(3),
});

// One chCTe for each item of the layout 4.00 list.
inline constexpr auto CamposInfCteComp10 = std::to_array<FieldEntry<TInfCteCompCollectionItem>>({
    Field<&TInfCteCompCollectionItem::chCTe>(u"chCTe"),
});

// The key's tag is spelled chCte here; dEmi is a date without a time.
inline constexpr auto CamposInfCteAnu = std::to_array<FieldEntry<TInfCteAnu>>({
    Field<&TInfCteAnu::chCTe>(u"chCte"),
    Field<&TInfCteAnu::dEmi>(u"dEmi", tcDat),
});

using pcnGruposComuns::CamposAutXML;
using pcnGruposComuns::CamposInfRespTec;

// qrCodCTe loses its CDATA markers, so the reader fills it by hand.
inline constexpr auto CamposInfCTeSupl = std::to_array<FieldEntry<TinfCTeSupl>>({
    HandField<&TinfCTeSupl::qrCodCTe>(u"qrCodCTe"),
});

// tpAmb shares TipoAmbienteCodes with ide, and dhRecbto is read as date and time.
inline constexpr auto CamposProtCTe = std::to_array<FieldEntry<TProcCTe>>({
    CodeField<&TProcCTe::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    Field<&TProcCTe::verAplic>(u"verAplic"),
    Field<&TProcCTe::chCTe>(u"chCTe"),
    Field<&TProcCTe::dhRecbto>(u"dhRecbto", tcDatHor),
    Field<&TProcCTe::nProt>(u"nProt"),
    Field<&TProcCTe::digVal>(u"digVal"),
    Field<&TProcCTe::cStat>(u"cStat"),
    Field<&TProcCTe::xMotivo>(u"xMotivo"),
    Field<&TProcCTe::cMsg>(u"cMsg"),
    Field<&TProcCTe::xMsg>(u"xMsg"),
});

}  // namespace pcteCTe
