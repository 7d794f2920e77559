/*
 * Holds the tax tables for one NF-e item: the item total, the ICMS, interstate ICMS, IPI, II, PIS,
 * COFINS and ISSQN groups, and the returned-goods values. Money is read as tcDe2, while many rates
 * and quantities (pDif, pFCP, qBCProd, vAliqProd, the ad rem values) use tcDe4. A new entry needs
 * the kind its siblings of the same nature use. IPI is split into a common table and one table per
 * variant; only the variant tables carry CST. Several members are spelled differently from their
 * tags (TII::vBc, TPISST::vBc, TPISST::pPis) and are still read from the upper-case tags.
 */
#pragma once

#include <array>

#include "fiscal/common/FieldTable.h"
#include "fiscal/nfe/pcnNFeItens.h"

// The plain fields of an NF-e item's taxes, in reading order.
namespace pcnNFe {

using enum TpcnTipoCampo;

// Only vTotTrib is read directly from the item's imposto group. Every tax group below has a table
// of its own.
inline constexpr auto CamposImposto = std::to_array<FieldEntry<TImposto>>({
    Field<&TImposto::vTotTrib>(u"vTotTrib", tcDe2),
});

// Read from the whole ICMS group, whatever variant it holds; motRedAdRem only
// when pRedAdRem is not 0.
inline constexpr auto CamposICMS = std::to_array<FieldEntry<TICMS>>({
    CodeField<&TICMS::orig, OrigemMercadoriaCodes>(u"orig"),
    ConvertedField<&TICMS::CST, CodeToCSTIcms, CSTIcmsToCode>(u"CST"),
    NumberCodeField<&TICMS::CSOSN, CSOSNIcmsCodes>(u"CSOSN"),
    CodeField<&TICMS::modBC, DeterminacaoBaseIcmsCodes>(u"modBC"),
    Field<&TICMS::pRedBC>(u"pRedBC", tcDe2),
    Field<&TICMS::vBC>(u"vBC", tcDe2),
    Field<&TICMS::pICMS>(u"pICMS", tcDe2),
    Field<&TICMS::vICMSOp>(u"vICMSOp", tcDe2),
    Field<&TICMS::pDif>(u"pDif", tcDe4),
    Field<&TICMS::vICMSDif>(u"vICMSDif", tcDe2),
    Field<&TICMS::vICMS>(u"vICMS", tcDe2),
    Field<&TICMS::vBCFCP>(u"vBCFCP", tcDe2),
    Field<&TICMS::pFCP>(u"pFCP", tcDe4),
    Field<&TICMS::vFCP>(u"vFCP", tcDe2),
    CodeField<&TICMS::modBCST, DeterminacaoBaseIcmsSTCodes>(u"modBCST"),
    Field<&TICMS::pMVAST>(u"pMVAST", tcDe2),
    Field<&TICMS::pRedBCST>(u"pRedBCST", tcDe2),
    Field<&TICMS::vBCST>(u"vBCST", tcDe2),
    Field<&TICMS::pICMSST>(u"pICMSST", tcDe2),
    Field<&TICMS::vICMSST>(u"vICMSST", tcDe2),
    Field<&TICMS::vBCFCPST>(u"vBCFCPST", tcDe2),
    Field<&TICMS::pFCPST>(u"pFCPST", tcDe4),
    Field<&TICMS::vFCPST>(u"vFCPST", tcDe2),
    Field<&TICMS::UFST>(u"UFST"),
    Field<&TICMS::pBCOp>(u"pBCOp", tcDe2),
    Field<&TICMS::vBCSTRet>(u"vBCSTRet", tcDe2),
    Field<&TICMS::vICMSSTRet>(u"vICMSSTRet", tcDe2),
    Field<&TICMS::vICMSDeson>(u"vICMSDeson", tcDe2),
    Field<&TICMS::vBCFCPSTRet>(u"vBCFCPSTRet", tcDe2),
    Field<&TICMS::pFCPSTRet>(u"pFCPSTRet", tcDe4),
    Field<&TICMS::vFCPSTRet>(u"vFCPSTRet", tcDe2),
    Field<&TICMS::pST>(u"pST", tcDe4),
    CodeField<&TICMS::motDesICMS, MotivoDesoneracaoICMSCodes>(u"motDesICMS"),
    Field<&TICMS::pCredSN>(u"pCredSN", tcDe2),
    Field<&TICMS::vCredICMSSN>(u"vCredICMSSN", tcDe2),
    Field<&TICMS::vBCSTDest>(u"vBCSTDest", tcDe2),
    Field<&TICMS::vICMSSTDest>(u"vICMSSTDest", tcDe2),
    Field<&TICMS::pRedBCEfet>(u"pRedBCEfet", tcDe4),
    Field<&TICMS::vBCEfet>(u"vBCEfet", tcDe2),
    Field<&TICMS::pICMSEfet>(u"pICMSEfet", tcDe4),
    Field<&TICMS::vICMSEfet>(u"vICMSEfet", tcDe2),
    Field<&TICMS::vICMSSTDeson>(u"vICMSSTDeson", tcDe2),
    CodeField<&TICMS::motDesICMSST, MotivoDesoneracaoICMSCodes>(u"motDesICMSST"),
    Field<&TICMS::pFCPDif>(u"pFCPDif", tcDe4),
    Field<&TICMS::vFCPDif>(u"vFCPDif", tcDe2),
    Field<&TICMS::vFCPEfet>(u"vFCPEfet", tcDe2),
    Field<&TICMS::adRemICMS>(u"adRemICMS", tcDe4),
    Field<&TICMS::vICMSMono>(u"vICMSMono", tcDe2),
    Field<&TICMS::adRemICMSReten>(u"adRemICMSReten", tcDe4),
    Field<&TICMS::vICMSMonoReten>(u"vICMSMonoReten", tcDe2),
    Field<&TICMS::vICMSMonoDif>(u"vICMSMonoDif", tcDe2),
    Field<&TICMS::adRemICMSRet>(u"adRemICMSRet", tcDe4),
    Field<&TICMS::vICMSMonoRet>(u"vICMSMonoRet", tcDe2),
    Field<&TICMS::qBCMono>(u"qBCMono", tcDe4),
    Field<&TICMS::qBCMonoReten>(u"qBCMonoReten", tcDe4),
    Field<&TICMS::pRedAdRem>(u"pRedAdRem", tcDe4),
    CodeField<&TICMS::motRedAdRem, MotRedAdRemCodes>(u"motRedAdRem"),
    Field<&TICMS::qBCMonoRet>(u"qBCMonoRet", tcDe4),
    Field<&TICMS::vICMSMonoOp>(u"vICMSMonoOp", tcDe2),
    Field<&TICMS::vICMSSubstituto>(u"vICMSSubstituto", tcDe2),
    CodeField<&TICMS::indDeduzDeson, IndicadorCodes>(u"indDeduzDeson"),
    Field<&TICMS::cBenefRBC>(u"cBenefRBC"),
});

// All nine values, the rates included, are read as tcDe2.
inline constexpr auto CamposICMSUFDest = std::to_array<FieldEntry<TICMSUFDest>>({
    Field<&TICMSUFDest::vBCUFDest>(u"vBCUFDest", tcDe2),
    Field<&TICMSUFDest::vBCFCPUFDest>(u"vBCFCPUFDest", tcDe2),
    Field<&TICMSUFDest::pFCPUFDest>(u"pFCPUFDest", tcDe2),
    Field<&TICMSUFDest::pICMSUFDest>(u"pICMSUFDest", tcDe2),
    Field<&TICMSUFDest::pICMSInter>(u"pICMSInter", tcDe2),
    Field<&TICMSUFDest::pICMSInterPart>(u"pICMSInterPart", tcDe2),
    Field<&TICMSUFDest::vFCPUFDest>(u"vFCPUFDest", tcDe2),
    Field<&TICMSUFDest::vICMSUFDest>(u"vICMSUFDest", tcDe2),
    Field<&TICMSUFDest::vICMSUFRemet>(u"vICMSUFRemet", tcDe2),
});

// Holds the IPI fields shared by both variants. CST is absent here and is filled by CamposIPITrib
// or CamposIPINT, depending on the variant present.
inline constexpr auto CamposIPI = std::to_array<FieldEntry<TIPI>>({
    Field<&TIPI::clEnq>(u"clEnq"),
    Field<&TIPI::CNPJProd>(u"CNPJProd"),
    Field<&TIPI::cSelo>(u"cSelo"),
    Field<&TIPI::qSelo>(u"qSelo"),
    Field<&TIPI::cEnq>(u"cEnq"),
});

// The taxed variant. qUnid and vUnid are read as tcDe4; the base, rate and amount are read as
// tcDe2.
inline constexpr auto CamposIPITrib = std::to_array<FieldEntry<TIPI>>({
    CodeField<&TIPI::CST, CstIpiCodes>(u"CST"),
    Field<&TIPI::vBC>(u"vBC", tcDe2),
    Field<&TIPI::qUnid>(u"qUnid", tcDe4),
    Field<&TIPI::vUnid>(u"vUnid", tcDe4),
    Field<&TIPI::pIPI>(u"pIPI", tcDe2),
    Field<&TIPI::vIPI>(u"vIPI", tcDe2),
});

// The untaxed variant carries only CST. It uses the same CstIpiCodes table as the taxed one, so
// both variants give the same enumeration for a given code.
inline constexpr auto CamposIPINT = std::to_array<FieldEntry<TIPI>>({
    CodeField<&TIPI::CST, CstIpiCodes>(u"CST"),
});

// TII::vBc is filled from the vBC tag, and all four values are tcDe2.
inline constexpr auto CamposII = std::to_array<FieldEntry<TII>>({
    Field<&TII::vBc>(u"vBC", tcDe2),
    Field<&TII::vDespAdu>(u"vDespAdu", tcDe2),
    Field<&TII::vII>(u"vII", tcDe2),
    Field<&TII::vIOF>(u"vIOF", tcDe2),
});

// Rate-based values (vBC, pPIS, vPIS at tcDe2) and quantity-based ones (qBCProd, vAliqProd at
// tcDe4) share this one table. CST goes through CstPisCodes.
inline constexpr auto CamposPIS = std::to_array<FieldEntry<TPIS>>({
    CodeField<&TPIS::CST, CstPisCodes>(u"CST"),
    Field<&TPIS::vBC>(u"vBC", tcDe2),
    Field<&TPIS::pPIS>(u"pPIS", tcDe2),
    Field<&TPIS::vPIS>(u"vPIS", tcDe2),
    Field<&TPIS::qBCProd>(u"qBCProd", tcDe4),
    Field<&TPIS::vAliqProd>(u"vAliqProd", tcDe4),
});

// vBc and pPis are filled from the vBC and pPIS tags. indSomaPISST is translated through
// IndSomaPISSTCodes and is read last.
inline constexpr auto CamposPISST = std::to_array<FieldEntry<TPISST>>({
    Field<&TPISST::vBc>(u"vBC", tcDe2),
    Field<&TPISST::pPis>(u"pPIS", tcDe2),
    Field<&TPISST::qBCProd>(u"qBCProd", tcDe4),
    Field<&TPISST::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TPISST::vPIS>(u"vPIS", tcDe2),
    CodeField<&TPISST::indSomaPISST, IndSomaPISSTCodes>(u"indSomaPISST"),
});

// vBCProd is never read.
inline constexpr auto CamposCOFINS = std::to_array<FieldEntry<TCOFINS>>({
    CodeField<&TCOFINS::CST, CstCofinsCodes>(u"CST"),
    Field<&TCOFINS::vBC>(u"vBC", tcDe2),
    Field<&TCOFINS::pCOFINS>(u"pCOFINS", tcDe2),
    Field<&TCOFINS::vCOFINS>(u"vCOFINS", tcDe2),
    Field<&TCOFINS::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TCOFINS::qBCProd>(u"qBCProd", tcDe4),
});

// Uses the same kinds and the same order as CamposPISST, with the indicator going through
// IndSomaCOFINSSTCodes.
inline constexpr auto CamposCOFINSST = std::to_array<FieldEntry<TCOFINSST>>({
    Field<&TCOFINSST::vBC>(u"vBC", tcDe2),
    Field<&TCOFINSST::pCOFINS>(u"pCOFINS", tcDe2),
    Field<&TCOFINSST::qBCProd>(u"qBCProd", tcDe4),
    Field<&TCOFINSST::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TCOFINSST::vCOFINS>(u"vCOFINS", tcDe2),
    CodeField<&TCOFINSST::indSomaCOFINSST, IndSomaCOFINSSTCodes>(u"indSomaCOFINSST"),
});

// indISSRet is never read.
inline constexpr auto CamposISSQN = std::to_array<FieldEntry<TISSQN>>({
    Field<&TISSQN::vBC>(u"vBC", tcDe2),
    Field<&TISSQN::vAliq>(u"vAliq", tcDe2),
    Field<&TISSQN::vISSQN>(u"vISSQN", tcDe2),
    Field<&TISSQN::cMunFG>(u"cMunFG"),
    Field<&TISSQN::cListServ>(u"cListServ"),
    CodeField<&TISSQN::cSitTrib, ISSQNcSitTribCodes>(u"cSitTrib"),
    Field<&TISSQN::vDeducao>(u"vDeducao", tcDe2),
    Field<&TISSQN::vOutro>(u"vOutro", tcDe2),
    Field<&TISSQN::vDescIncond>(u"vDescIncond", tcDe2),
    Field<&TISSQN::vDescCond>(u"vDescCond", tcDe2),
    Field<&TISSQN::vISSRet>(u"vISSRet", tcDe2),
    CodeField<&TISSQN::indISS, IndISSCodes>(u"indISS"),
    Field<&TISSQN::cServico>(u"cServico"),
    Field<&TISSQN::cMun>(u"cMun"),
    Field<&TISSQN::cPais>(u"cPais"),
    Field<&TISSQN::nProcesso>(u"nProcesso"),
    CodeField<&TISSQN::indIncentivo, IndIncentivoCodes>(u"indIncentivo"),
});

// Returned goods: from impostoDevol, then from its IPI group.
inline constexpr auto CamposImpostoDevol = std::to_array<FieldEntry<TDetCollectionItem>>({
    Field<&TDetCollectionItem::pDevol>(u"pDevol", tcDe2),
});
// Both returned-goods tables fill TDetCollectionItem rather than a tax group, so pDevol and
// vIPIDevol are stored on the item itself. Each is read as tcDe2.
inline constexpr auto CamposIPIDevol = std::to_array<FieldEntry<TDetCollectionItem>>({
    Field<&TDetCollectionItem::vIPIDevol>(u"vIPIDevol", tcDe2),
});

}  // namespace pcnNFe
