/*
 * Lists, for each receipt group, the entries ReadFields walks: the tag, the field kind and the
 * member it fills. HandField entries name members the reader in pcnCFeR.cpp fills itself from
 * attributes or derived values. Kept entries leave the stored value when the tag is blank, and
 * entries with From are gated on the layout version the reader passes in. TCFeR picks each table
 * once it has cut the matching group.
 */
#pragma once

#include "fiscal/cfe/pcnCFe.h"
#include "fiscal/cfe/pcnCFeCamposComuns.h"

#include <array>

// The plain fields of the CF-e receipt's groups, in reading order. The
// layout versions of the gates are counted in ten-thousandths.
namespace pcnCFe {

// Gate for CEST, used with From: 800 ten-thousandths is layout 0.08.
inline constexpr double kVersaoCEST = 800;
// Gate for cAut, used with From: 900 ten-thousandths is layout 0.09.
inline constexpr double kVersaocAut = 900;

// Read by hand from the infCFe attributes.
inline constexpr auto CamposInfCFe = std::to_array<FieldEntry<TInfCFe>>({
    HandField<&TInfCFe::ID>(u"Id"),
    HandField<&TInfCFe::versao>(u"versao"),
    HandField<&TInfCFe::versaoDadosEnt>(u"versaoDadosEnt"),
    HandField<&TInfCFe::versaoSB>(u"versaoSB"),
});

// Read between CamposIdeEmissao and CamposIdeCaixa.
inline constexpr auto CamposIdeAmbiente = std::to_array<FieldEntry<Tide>>({
    CodeField<&Tide::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
});

// Blank texts keep the issuer already stored; blank codes leave theirs.
inline constexpr auto CamposEmit = std::to_array<FieldEntry<TEmit>>({
    KeptCnpjCpfField<&TEmit::CNPJ, TEmit>(),
    KeptField<&TEmit::xNome, TEmit>(u"xNome"),
    KeptField<&TEmit::xFant, TEmit>(u"xFant"),
    KeptField<&TEmit::IE, TEmit>(u"IE"),
    KeptField<&TEmit::IM, TEmit>(u"IM"),
    CodeFieldIfPresent<&TEmit::cRegTrib, RegTribCodes>(u"cRegTrib"),
    CodeFieldIfPresent<&TEmit::cRegTribISSQN, RegTribISSQNCodes>(u"cRegTribISSQN"),
    CodeFieldIfPresent<&TEmit::indRatISSQN, IndRatISSQNCodes>(u"indRatISSQN"),
});

// Plain fields: Dest is reset by ClearSessao, while Emit is reset only by Clear, so Emit's texts
// are kept on blank and these are not.
inline constexpr auto CamposDest = std::to_array<FieldEntry<TDest>>({
    CnpjCpfField<&TDest::CNPJCPF>(),
    Field<&TDest::xNome>(u"xNome"),
});

// Read only when an entrega group is present; otherwise the values from the last reset or read
// remain.
inline constexpr auto CamposEntrega = std::to_array<FieldEntry<TEntrega>>({
    Field<&TEntrega::xLgr>(u"xLgr"),
    Field<&TEntrega::nro>(u"nro"),
    Field<&TEntrega::xCpl>(u"xCpl"),
    Field<&TEntrega::xBairro>(u"xBairro"),
    Field<&TEntrega::xMun>(u"xMun"),
    Field<&TEntrega::UF>(u"UF"),
});

// nItem is filled by LerItem from the raw det text before this table runs, so the number is taken
// however its attribute is written.
inline constexpr auto CamposDet = std::to_array<FieldEntry<TDetCollectionItem>>({
    HandField<&TDetCollectionItem::nItem>(u"nItem"),
    Field<&TDetCollectionItem::infAdProd>(u"infAdProd"),
});

// Gated entries take the version TCFeR passes. EhCombustivel comes last and is set by LerProd
// after the table, true only when indRegra reads as irTruncamento.
inline constexpr auto CamposProd = std::to_array<FieldEntry<TProd>>({
    Field<&TProd::cProd>(u"cProd"),
    Field<&TProd::cEAN>(u"cEAN"),
    Field<&TProd::xProd>(u"xProd"),
    Field<&TProd::NCM>(u"NCM"),
    Field<&TProd::CEST>(u"CEST").From(kVersaoCEST),
    Field<&TProd::CFOP>(u"CFOP", tcEsp),
    Field<&TProd::uCom>(u"uCom"),
    Field<&TProd::qCom>(u"qCom", tcDe4),
    Field<&TProd::vUnCom>(u"vUnCom", tcDe10),
    Field<&TProd::vProd>(u"vProd", tcDe2),
    CodeField<&TProd::indRegra, IndRegraCodes>(u"indRegra"),
    Field<&TProd::vDesc>(u"vDesc", tcDe2),
    Field<&TProd::vOutro>(u"vOutro", tcDe2),
    Field<&TProd::vItem>(u"vItem", tcDe2),
    Field<&TProd::vRatDesc>(u"vRatDesc", tcDe2),
    Field<&TProd::vRatAcr>(u"vRatAcr", tcDe2),
    HandField<&TProd::EhCombustivel>(u"EhCombustivel"),
});

// xCampoDet is the obsFiscoDet group's attribute, read by LerProd before this table fills
// xTextoDet.
inline constexpr auto CamposObsFiscoDet = std::to_array<FieldEntry<TobsFiscoDetCollectionItem>>({
    HandField<&TobsFiscoDetCollectionItem::xCampoDet>(u"xCampoDet"),
    Field<&TobsFiscoDetCollectionItem::xTextoDet>(u"xTextoDet"),
});

// Only vItem12741 is a plain field of the item's imposto; each tax subgroup has its own table,
// which LerImposto reads when that subgroup is present.
inline constexpr auto CamposImposto = std::to_array<FieldEntry<TImposto>>({
    Field<&TImposto::vItem12741>(u"vItem12741", tcDe2),
});

// Orig is matched with a capital O. CST goes through the CodeToCSTIcms and CSTIcmsToCode pair
// instead of a code table, and CSOSN goes through NumberCodeField.
inline constexpr auto CamposICMS = std::to_array<FieldEntry<TICMS>>({
    CodeField<&TICMS::orig, OrigemMercadoriaCodes>(u"Orig"),
    ConvertedField<&TICMS::CST, &CodeToCSTIcms, &CSTIcmsToCode>(u"CST"),
    NumberCodeField<&TICMS::CSOSN, CSOSNIcmsCodes>(u"CSOSN"),
    Field<&TICMS::pICMS>(u"pICMS", tcDe2),
    Field<&TICMS::vICMS>(u"vICMS", tcDe2),
});

inline constexpr auto CamposPIS = std::to_array<FieldEntry<TPIS>>({
    CodeField<&TPIS::CST, CstPisCodes>(u"CST"),
    Field<&TPIS::vBC>(u"vBC", tcDe2),
    Field<&TPIS::pPIS>(u"pPIS", tcDe4),
    Field<&TPIS::vPIS>(u"vPIS", tcDe2),
    Field<&TPIS::qBCProd>(u"qBCProd", tcDe4),
    Field<&TPIS::vAliqProd>(u"vAliqProd", tcDe4),
});

// The members vBc and pPis differ in case from the tags vBC and pPIS; the tag strings are what is
// looked up in the text.
inline constexpr auto CamposPISST = std::to_array<FieldEntry<TPISST>>({
    Field<&TPISST::vBc>(u"vBC", tcDe2),
    Field<&TPISST::pPis>(u"pPIS", tcDe4),
    Field<&TPISST::qBCProd>(u"qBCProd", tcDe4),
    Field<&TPISST::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TPISST::vPIS>(u"vPIS", tcDe2),
});

inline constexpr auto CamposCOFINS = std::to_array<FieldEntry<TCOFINS>>({
    CodeField<&TCOFINS::CST, CstCofinsCodes>(u"CST"),
    Field<&TCOFINS::vBC>(u"vBC", tcDe2),
    Field<&TCOFINS::pCOFINS>(u"pCOFINS", tcDe4),
    Field<&TCOFINS::qBCProd>(u"qBCProd", tcDe4),
    Field<&TCOFINS::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TCOFINS::vCOFINS>(u"vCOFINS", tcDe2),
});

inline constexpr auto CamposCOFINSST = std::to_array<FieldEntry<TCOFINSST>>({
    Field<&TCOFINSST::vBC>(u"vBC", tcDe2),
    Field<&TCOFINSST::pCOFINS>(u"pCOFINS", tcDe4),
    Field<&TCOFINSST::qBCProd>(u"qBCProd", tcDe4),
    Field<&TCOFINSST::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TCOFINSST::vCOFINS>(u"vCOFINS", tcDe2),
});

// cMunFG and cNatOp fill 32-bit integers, while cListServ and cServTribMun stay text.
inline constexpr auto CamposISSQN = std::to_array<FieldEntry<TISSQN>>({
    Field<&TISSQN::vDeducISSQN>(u"vDeducISSQN", tcDe2),
    Field<&TISSQN::vBC>(u"vBC", tcDe2),
    Field<&TISSQN::vAliq>(u"vAliq", tcDe2),
    Field<&TISSQN::vISSQN>(u"vISSQN", tcDe2),
    Field<&TISSQN::cMunFG>(u"cMunFG"),
    Field<&TISSQN::cListServ>(u"cListServ"),
    Field<&TISSQN::cServTribMun>(u"cServTribMun"),
    Field<&TISSQN::cNatOp>(u"cNatOp"),
    NumberCodeField<&TISSQN::indIncFisc, IndIncentivoCodes>(u"indIncFisc"),
});

// The top-level totals only; LerTotal reads ICMSTot, ISSQNtot and DescAcrEntr from their own
// subgroups with the tables below.
inline constexpr auto CamposTotal = std::to_array<FieldEntry<TTotal>>({
    Field<&TTotal::vCFe>(u"vCFe", tcDe2),
    Field<&TTotal::vCFeLei12741>(u"vCFeLei12741", tcDe2),
});

inline constexpr auto CamposICMSTot = std::to_array<FieldEntry<TICMSTot>>({
    Field<&TICMSTot::vICMS>(u"vICMS", tcDe2),
    Field<&TICMSTot::vProd>(u"vProd", tcDe2),
    Field<&TICMSTot::vDesc>(u"vDesc", tcDe2),
    Field<&TICMSTot::vPIS>(u"vPIS", tcDe2),
    Field<&TICMSTot::vCOFINS>(u"vCOFINS", tcDe2),
    Field<&TICMSTot::vPISST>(u"vPISST", tcDe2),
    Field<&TICMSTot::vCOFINSST>(u"vCOFINSST", tcDe2),
    Field<&TICMSTot::vOutro>(u"vOutro", tcDe2),
});

inline constexpr auto CamposISSQNtot = std::to_array<FieldEntry<TISSQNtot>>({
    Field<&TISSQNtot::vBC>(u"vBC", tcDe2),
    Field<&TISSQNtot::vISS>(u"vISS", tcDe2),
    Field<&TISSQNtot::vPIS>(u"vPIS", tcDe2),
    Field<&TISSQNtot::vCOFINS>(u"vCOFINS", tcDe2),
    Field<&TISSQNtot::vPISST>(u"vPISST", tcDe2),
    Field<&TISSQNtot::vCOFINSST>(u"vCOFINSST", tcDe2),
});

// Read only when LerTotal finds a DescAcrEntr subgroup; otherwise the values from the last reset
// or read stay.
inline constexpr auto CamposDescAcrEntr = std::to_array<FieldEntry<TDescAcrEntr>>({
    Field<&TDescAcrEntr::vDescSubtot>(u"vDescSubtot", tcDe2),
    Field<&TDescAcrEntr::vAcresSubtot>(u"vAcresSubtot", tcDe2),
});

// vTroco is read from the whole pgto group.
inline constexpr auto CamposPgto = std::to_array<FieldEntry<TMPCollection>>({
    Field<&TMPCollection::vTroco>(u"vTroco", tcDe2),
});

// One entry per MP group. LerPgto passes Versao(), so cAut follows the 0.09 gate.
inline constexpr auto CamposMP = std::to_array<FieldEntry<TMPCollectionItem>>({
    CodeField<&TMPCollectionItem::cMP, CodigoMPCodes>(u"cMP"),
    Field<&TMPCollectionItem::vMP>(u"vMP", tcDe2),
    Field<&TMPCollectionItem::cAdmC>(u"cAdmC"),
    Field<&TMPCollectionItem::cAut>(u"cAut").From(kVersaocAut),
});

// Only infCpl; LerInfAdic fills the obsFisco list inside infAdic, and only for layouts up to 0.07.
inline constexpr auto CamposInfAdic = std::to_array<FieldEntry<TInfAdic>>({
    Field<&TInfAdic::infCpl>(u"infCpl"),
});

}  // namespace pcnCFe
