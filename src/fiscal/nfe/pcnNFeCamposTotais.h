/*
 * Builds compile-time tables that tie each tag of the NF-e groups after the items (totals,
 * transport, billing, payment, intermediary, additional information, export, purchase and cane
 * supply) to a member of the object that receives it, with an optional read type. Each table is a
 * std::array made by std::to_array, so its length follows from the list and its element type names
 * the receiving struct. The reader hands a table and its object to ReadFields, or to
 * TNFeR::LerGrupo and LerLista, whose templates deduce both from the array, so a table can only
 * fill an object of its own type. Nested and repeated groups have tables of their own, applied
 * once the reader has cut that group out.
 */
#pragma once

#include <array>

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/pcnGruposComunsCampos.h"
#include "fiscal/nfe/pcnNFeTotais.h"

// The plain fields of the NF-e groups after the items, in reading order.
namespace pcnNFe {

using enum TpcnTipoCampo;

// Every one of the 29 entries is read as tcDe2, the quantity totals qBCMono, qBCMonoReten and
// qBCMonoRet included, so a change of type here changes how that value is parsed.
inline constexpr auto CamposICMSTot = std::to_array<FieldEntry<TICMSTot>>({
    Field<&TICMSTot::vBC>(u"vBC", tcDe2),
    Field<&TICMSTot::vICMS>(u"vICMS", tcDe2),
    Field<&TICMSTot::vICMSDeson>(u"vICMSDeson", tcDe2),
    Field<&TICMSTot::vFCPUFDest>(u"vFCPUFDest", tcDe2),
    Field<&TICMSTot::vICMSUFDest>(u"vICMSUFDest", tcDe2),
    Field<&TICMSTot::vICMSUFRemet>(u"vICMSUFRemet", tcDe2),
    Field<&TICMSTot::vFCP>(u"vFCP", tcDe2),
    Field<&TICMSTot::vBCST>(u"vBCST", tcDe2),
    Field<&TICMSTot::vST>(u"vST", tcDe2),
    Field<&TICMSTot::vFCPST>(u"vFCPST", tcDe2),
    Field<&TICMSTot::vFCPSTRet>(u"vFCPSTRet", tcDe2),
    Field<&TICMSTot::qBCMono>(u"qBCMono", tcDe2),
    Field<&TICMSTot::vICMSMono>(u"vICMSMono", tcDe2),
    Field<&TICMSTot::qBCMonoReten>(u"qBCMonoReten", tcDe2),
    Field<&TICMSTot::vICMSMonoReten>(u"vICMSMonoReten", tcDe2),
    Field<&TICMSTot::qBCMonoRet>(u"qBCMonoRet", tcDe2),
    Field<&TICMSTot::vICMSMonoRet>(u"vICMSMonoRet", tcDe2),
    Field<&TICMSTot::vProd>(u"vProd", tcDe2),
    Field<&TICMSTot::vFrete>(u"vFrete", tcDe2),
    Field<&TICMSTot::vSeg>(u"vSeg", tcDe2),
    Field<&TICMSTot::vDesc>(u"vDesc", tcDe2),
    Field<&TICMSTot::vII>(u"vII", tcDe2),
    Field<&TICMSTot::vIPI>(u"vIPI", tcDe2),
    Field<&TICMSTot::vIPIDevol>(u"vIPIDevol", tcDe2),
    Field<&TICMSTot::vPIS>(u"vPIS", tcDe2),
    Field<&TICMSTot::vCOFINS>(u"vCOFINS", tcDe2),
    Field<&TICMSTot::vOutro>(u"vOutro", tcDe2),
    Field<&TICMSTot::vNF>(u"vNF", tcDe2),
    Field<&TICMSTot::vTotTrib>(u"vTotTrib", tcDe2),
});

// The first five entries have no From call and the last seven are marked From(3). Among the marked
// ones, cRegTrib is a CodeField translated through RegTribISSQNCodes instead of a plain value, and
// dCompet is the group's only date, read as tcDat.
inline constexpr auto CamposISSQNtot = std::to_array<FieldEntry<TISSQNtot>>({
    Field<&TISSQNtot::vServ>(u"vServ", tcDe2),
    Field<&TISSQNtot::vBC>(u"vBC", tcDe2),
    Field<&TISSQNtot::vISS>(u"vISS", tcDe2),
    Field<&TISSQNtot::vPIS>(u"vPIS", tcDe2),
    Field<&TISSQNtot::vCOFINS>(u"vCOFINS", tcDe2),
    Field<&TISSQNtot::dCompet>(u"dCompet", tcDat).From(3),
    Field<&TISSQNtot::vDeducao>(u"vDeducao", tcDe2).From(3),
    Field<&TISSQNtot::vOutro>(u"vOutro", tcDe2).From(3),
    Field<&TISSQNtot::vDescIncond>(u"vDescIncond", tcDe2).From(3),
    Field<&TISSQNtot::vDescCond>(u"vDescCond", tcDe2).From(3),
    Field<&TISSQNtot::vISSRet>(u"vISSRet", tcDe2).From(3),
    CodeField<&TISSQNtot::cRegTrib, RegTribISSQNCodes>(u"cRegTrib").From(3),
});

// Seven values, all read as tcDe2, filling TretTrib.
inline constexpr auto CamposRetTrib = std::to_array<FieldEntry<TretTrib>>({
    Field<&TretTrib::vRetPIS>(u"vRetPIS", tcDe2),
    Field<&TretTrib::vRetCOFINS>(u"vRetCOFINS", tcDe2),
    Field<&TretTrib::vRetCSLL>(u"vRetCSLL", tcDe2),
    Field<&TretTrib::vBCIRRF>(u"vBCIRRF", tcDe2),
    Field<&TretTrib::vIRRF>(u"vIRRF", tcDe2),
    Field<&TretTrib::vBCRetPrev>(u"vBCRetPrev", tcDe2),
    Field<&TretTrib::vRetPrev>(u"vRetPrev", tcDe2),
});

// Only modFrete, vagao and balsa are read here, and the carrier, withheld ICMS, vehicles, volumes
// and seals have their own tables below. modFrete goes through ModalidadeFreteCodes, while vagao
// and balsa keep Field's default type.
inline constexpr auto CamposTransp = std::to_array<FieldEntry<TTransp>>({
    CodeField<&TTransp::modFrete, ModalidadeFreteCodes>(u"modFrete"),
    Field<&TTransp::vagao>(u"vagao"),
    Field<&TTransp::balsa>(u"balsa"),
});

// CnpjCpfField is given no tag, so the tag or tags it reads come from that helper. The other five
// are plain tags.
inline constexpr auto CamposTransporta = std::to_array<FieldEntry<TTransporta>>({
    CnpjCpfField<&TTransporta::CNPJCPF>(),
    Field<&TTransporta::xNome>(u"xNome"),
    Field<&TTransporta::IE>(u"IE"),
    Field<&TTransporta::xEnder>(u"xEnder"),
    Field<&TTransporta::xMun>(u"xMun"),
    Field<&TTransporta::UF>(u"UF"),
});

// cMunFG is read as text and converted strictly: absent or no whole number raises.
inline constexpr auto CamposRetTransp = std::to_array<FieldEntry<TretTransp>>({
    Field<&TretTransp::vServ>(u"vServ", tcDe2),
    Field<&TretTransp::vBCRet>(u"vBCRet", tcDe2),
    Field<&TretTransp::pICMSRet>(u"pICMSRet", tcDe2),
    Field<&TretTransp::vICMSRet>(u"vICMSRet", tcDe2),
    Field<&TretTransp::CFOP>(u"CFOP", tcEsp),
    Field<&TretTransp::cMunFG>(u"cMunFG", tcStr),
});

// The towing vehicle and each trailer.
inline constexpr auto CamposVeiculo = std::to_array<FieldEntry<TveicTransp>>({
    Field<&TveicTransp::placa>(u"placa"),
    Field<&TveicTransp::UF>(u"UF"),
    Field<&TveicTransp::RNTC>(u"RNTC"),
});

// Applied once per volume entry: pesoL and pesoB are read as tcDe3, while qVol, esp, marca and
// nVol keep the default type.
inline constexpr auto CamposVol = std::to_array<FieldEntry<TVolCollectionItem>>({
    Field<&TVolCollectionItem::qVol>(u"qVol"),
    Field<&TVolCollectionItem::esp>(u"esp"),
    Field<&TVolCollectionItem::marca>(u"marca"),
    Field<&TVolCollectionItem::nVol>(u"nVol"),
    Field<&TVolCollectionItem::pesoL>(u"pesoL", tcDe3),
    Field<&TVolCollectionItem::pesoB>(u"pesoB", tcDe3),
});

// One entry per seal, holding only nLacre.
inline constexpr auto CamposLacres = std::to_array<FieldEntry<TLacresCollectionItem>>({
    Field<&TLacresCollectionItem::nLacre>(u"nLacre"),
});

using pcnGruposComuns::CamposDup;
using pcnGruposComuns::CamposFat;

// From the pag group of layout 4.
inline constexpr auto CamposPagTroco = std::to_array<FieldEntry<TpagCollection>>({
    Field<&TpagCollection::vTroco>(u"vTroco", tcDe2),
});

// indPag and tPag are translated through their code tables, vPag is read as tcDe2 and dPag as
// tcDat. CamposCard below fills the same TpagCollectionItem, so the card data and the payment data
// end up in one entry.
inline constexpr auto CamposPag = std::to_array<FieldEntry<TpagCollectionItem>>({
    CodeField<&TpagCollectionItem::indPag, IndicadorPagamentoCodes>(u"indPag"),
    CodeField<&TpagCollectionItem::tPag, FormaPagamentoCodes>(u"tPag"),
    Field<&TpagCollectionItem::xPag>(u"xPag"),
    Field<&TpagCollectionItem::vPag>(u"vPag", tcDe2),
    Field<&TpagCollectionItem::dPag>(u"dPag", tcDat),
    Field<&TpagCollectionItem::CNPJPag>(u"CNPJPag"),
    Field<&TpagCollectionItem::UFPag>(u"UFPag"),
});

// From the entry's card group.
inline constexpr auto CamposCard = std::to_array<FieldEntry<TpagCollectionItem>>({
    CodeField<&TpagCollectionItem::tpIntegra, TpIntegraCodes>(u"tpIntegra"),
    Field<&TpagCollectionItem::CNPJ>(u"CNPJ"),
    CodeField<&TpagCollectionItem::tBand, BandeiraCartaoCodes>(u"tBand"),
    Field<&TpagCollectionItem::cAut>(u"cAut"),
    Field<&TpagCollectionItem::CNPJReceb>(u"CNPJReceb"),
    Field<&TpagCollectionItem::idTermPag>(u"idTermPag"),
});

// Two plain tags, read into TinfIntermed.
inline constexpr auto CamposInfIntermed = std::to_array<FieldEntry<TinfIntermed>>({
    Field<&TinfIntermed::CNPJ>(u"CNPJ"),
    Field<&TinfIntermed::idCadIntTran>(u"idCadIntTran"),
});

// Only infAdFisco and infCpl are read here. The observation and process lists use CamposObs and
// CamposProcRef.
inline constexpr auto CamposInfAdic = std::to_array<FieldEntry<TInfAdic>>({
    Field<&TInfAdic::infAdFisco>(u"infAdFisco"),
    Field<&TInfAdic::infCpl>(u"infCpl"),
});

// The observations of the taxpayer and of the tax office: xCampo is an attribute.
inline constexpr auto CamposObs = std::to_array<FieldEntry<TobsContCollectionItem>>({
    AttributeField<&TobsContCollectionItem::xCampo>(u"xCampo"),
    Field<&TobsContCollectionItem::xTexto>(u"xTexto"),
});

// nProc stays text, while indProc and tpAto are converted through IndicadorProcessoCodes and
// TpAtoCodes.
inline constexpr auto CamposProcRef = std::to_array<FieldEntry<TprocRefCollectionItem>>({
    Field<&TprocRefCollectionItem::nProc>(u"nProc"),
    CodeField<&TprocRefCollectionItem::indProc, IndicadorProcessoCodes>(u"indProc"),
    CodeField<&TprocRefCollectionItem::tpAto, TpAtoCodes>(u"tpAto"),
});

// The first entry stores the tag UFEmbarq in the member UFembarq. The two spellings differ, so
// renaming either side must leave the tag text as it is.
inline constexpr auto CamposExporta = std::to_array<FieldEntry<TExporta>>({
    Field<&TExporta::UFembarq>(u"UFEmbarq"),
    Field<&TExporta::xLocEmbarq>(u"xLocEmbarq"),
    Field<&TExporta::UFSaidaPais>(u"UFSaidaPais"),
    Field<&TExporta::xLocExporta>(u"xLocExporta"),
    Field<&TExporta::xLocDespacho>(u"xLocDespacho"),
});

// Three plain text tags read into TCompra.
inline constexpr auto CamposCompra = std::to_array<FieldEntry<TCompra>>({
    Field<&TCompra::xNEmp>(u"xNEmp"),
    Field<&TCompra::xPed>(u"xPed"),
    Field<&TCompra::xCont>(u"xCont"),
});

// qTotMes, qTotAnt and qTotGer are read as tcDe10 and the money values as tcDe2, while safra and
// ref keep the default type. The per-day supplies and the deductions are lists read with
// CamposForDia and CamposDeduc.
inline constexpr auto CamposCana = std::to_array<FieldEntry<TCana>>({
    Field<&TCana::safra>(u"safra"),
    Field<&TCana::ref>(u"ref"),
    Field<&TCana::qTotMes>(u"qTotMes", tcDe10),
    Field<&TCana::qTotAnt>(u"qTotAnt", tcDe10),
    Field<&TCana::qTotGer>(u"qTotGer", tcDe10),
    Field<&TCana::vFor>(u"vFor", tcDe2),
    Field<&TCana::vTotDed>(u"vTotDed", tcDe2),
    Field<&TCana::vLiqFor>(u"vLiqFor", tcDe2),
});

// dia is an attribute: absent or no whole number raises.
inline constexpr auto CamposForDia = std::to_array<FieldEntry<TForDiaCollectionItem>>({
    AttributeField<&TForDiaCollectionItem::dia>(u"dia"),
    Field<&TForDiaCollectionItem::qtde>(u"qtde", tcDe10),
});

// One entry per deduction: xDed as text and vDed as tcDe2.
inline constexpr auto CamposDeduc = std::to_array<FieldEntry<TDeducCollectionItem>>({
    Field<&TDeducCollectionItem::xDed>(u"xDed"),
    Field<&TDeducCollectionItem::vDed>(u"vDed", tcDe2),
});

}  // namespace pcnNFe
