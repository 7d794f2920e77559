/*
 * Constant field tables for the transport-mode groups, one array per struct of pcteModais.h. Each
 * entry binds a member to its element name and, where needed, to a field type or code table. The
 * readers in pcteModaisR.cpp pass these tables to LerGrupo, LerLista and ReadFields, which fill
 * only the flat fields. Nested groups such as prop, tarifa, trafMut or a container's infDoc have
 * their own tables and reader calls. Before and From restrict an entry to some layouts, and
 * HandField marks a member the reader sets on its own.
 */
#pragma once

#include "fiscal/cte/pcteCTeCampo.h"
#include "fiscal/cte/pcteModais.h"

#include <array>

// The plain fields of the transport-mode groups, in reading order.
namespace pcteCTe {

using enum TpcnTipoCampo;

// Shared by every seal list: lacRodo, a container's lacre, and the unit seal lists read in
// pcteInfCTeNormR.cpp.
inline constexpr auto CamposLacre = std::to_array<FieldEntry<TLacreCollectionItem>>({
    Field<&TLacreCollectionItem::nLacre>(u"nLacre"),
});

// In layout 2.00 this dPrev is also copied into the carried documents. lota uses the IfPresent
// form of CodeField, and its member defaults to ltNao.
inline constexpr auto CamposRodo = std::to_array<FieldEntry<TRodo>>({
    Field<&TRodo::RNTRC>(u"RNTRC"),
    Field<&TRodo::dPrev>(u"dPrev", tcDat),
    CodeFieldIfPresent<&TRodo::lota, LotacaoCodes>(u"lota"),
    Field<&TRodo::CIOT>(u"CIOT"),
});

// emiOcc is not listed: LerRodo reads it as a child group of each occ.
inline constexpr auto CamposOcc = std::to_array<FieldEntry<TOccCollectionItem>>({
    Field<&TOccCollectionItem::serie>(u"serie"),
    Field<&TOccCollectionItem::nOcc>(u"nOcc"),
    Field<&TOccCollectionItem::dEmi>(u"dEmi", tcDat),
});

inline constexpr auto CamposEmiOcc = std::to_array<FieldEntry<TEmiOCC>>({
    Field<&TEmiOCC::CNPJ>(u"CNPJ"),
    Field<&TEmiOCC::cInt>(u"cInt"),
    Field<&TEmiOCC::IE>(u"IE"),
    Field<&TEmiOCC::UF>(u"UF"),
    Field<&TEmiOCC::fone>(u"fone"),
});

inline constexpr auto CamposValePed = std::to_array<FieldEntry<TValePedCollectionItem>>({
    Field<&TValePedCollectionItem::CNPJForn>(u"CNPJForn"),
    Field<&TValePedCollectionItem::nCompra>(u"nCompra"),
    Field<&TValePedCollectionItem::CNPJPg>(u"CNPJPg"),
    Field<&TValePedCollectionItem::vValePed>(u"vValePed", tcDe2),
});

// Each of the four code fields has its own table. The owner comes from a prop child group read
// with CamposProp, whose tpProp uses PropCodes instead of TipoPropriedadeCodes.
inline constexpr auto CamposVeic = std::to_array<FieldEntry<TVeicCollectionItem>>({
    Field<&TVeicCollectionItem::cInt>(u"cInt"),
    Field<&TVeicCollectionItem::RENAVAM>(u"RENAVAM"),
    Field<&TVeicCollectionItem::placa>(u"placa"),
    Field<&TVeicCollectionItem::tara>(u"tara"),
    Field<&TVeicCollectionItem::capKG>(u"capKG"),
    Field<&TVeicCollectionItem::capM3>(u"capM3"),
    CodeField<&TVeicCollectionItem::tpProp, TipoPropriedadeCodes>(u"tpProp"),
    CodeField<&TVeicCollectionItem::tpVeic, TipoVeiculoCodes>(u"tpVeic"),
    CodeField<&TVeicCollectionItem::tpRod, TipoRodadoCodes>(u"tpRod"),
    CodeField<&TVeicCollectionItem::tpCar, TipoCarroceriaCodes>(u"tpCar"),
    Field<&TVeicCollectionItem::UF>(u"UF"),
});

// Like the other CnpjCpfField entries, it names no element; the entry decides which one fills
// CNPJCPF.
inline constexpr auto CamposProp = std::to_array<FieldEntry<TProp>>({
    CnpjCpfField<&TProp::CNPJCPF>(),
    Field<&TProp::RNTRC>(u"RNTRC"),
    Field<&TProp::xNome>(u"xNome"),
    Field<&TProp::IE>(u"IE"),
    Field<&TProp::UF>(u"UF"),
    CodeField<&TProp::tpProp, PropCodes>(u"tpProp"),
});

inline constexpr auto CamposMoto = std::to_array<FieldEntry<TMotoCollectionItem>>({
    Field<&TMotoCollectionItem::xNome>(u"xNome"),
    Field<&TMotoCollectionItem::CPF>(u"CPF"),
});

// Only the two flat fields: veic, its prop and infFretamento are read as child groups by
// LerRodoOS.
inline constexpr auto CamposRodoOS = std::to_array<FieldEntry<TRodoOS>>({
    Field<&TRodoOS::TAF>(u"TAF"),
    Field<&TRodoOS::NroRegEstadual>(u"NroRegEstadual"),
});

inline constexpr auto CamposVeicOS = std::to_array<FieldEntry<TVeicOS>>({
    Field<&TVeicOS::placa>(u"placa"),
    Field<&TVeicOS::RENAVAM>(u"RENAVAM"),
    Field<&TVeicOS::UF>(u"UF"),
});

inline constexpr auto CamposPropOS = std::to_array<FieldEntry<TPropOS>>({
    CnpjCpfField<&TPropOS::CNPJCPF>(),
    Field<&TPropOS::TAF>(u"TAF"),
    Field<&TPropOS::NroRegEstadual>(u"NroRegEstadual"),
    Field<&TPropOS::xNome>(u"xNome"),
    Field<&TPropOS::IE>(u"IE"),
    Field<&TPropOS::UF>(u"UF"),
    CodeField<&TPropOS::tpProp, PropCodes>(u"tpProp"),
});

// dhViagem is read as tcDatHor, unlike the tcDat dates of the other tables.
inline constexpr auto CamposInfFretamento = std::to_array<FieldEntry<TinfFretamento>>({
    CodeField<&TinfFretamento::tpFretamento, TpFretamentoCodes>(u"tpFretamento"),
    Field<&TinfFretamento::dhViagem>(u"dhViagem", tcDatHor),
});

// tarifa and natCarga have tables of their own and are read as level-3 children once aereo is
// found.
inline constexpr auto CamposAereo = std::to_array<FieldEntry<TAereo>>({
    Field<&TAereo::nMinu>(u"nMinu"),
    Field<&TAereo::nOCA>(u"nOCA"),
    Field<&TAereo::dPrevAereo>(u"dPrevAereo", tcDat),
    Field<&TAereo::xLAgEmi>(u"xLAgEmi"),
    Field<&TAereo::IdT>(u"IdT"),
});

// vTar here is tcDe2, while the pipeline's vTar uses tcDe6.
inline constexpr auto CamposTarifa = std::to_array<FieldEntry<TTarifa>>({
    Field<&TTarifa::CL>(u"CL"),
    Field<&TTarifa::cTar>(u"cTar"),
    Field<&TTarifa::vTar>(u"vTar", tcDe2),
});

// cinfManu is not here: it is a list read at level 4 with CamposInfManu, and only when natCarga
// was found. Its two entries share one member and element, and their Before and From marks pick
// one code table by layout.
inline constexpr auto CamposNatCarga = std::to_array<FieldEntry<TNatCarga>>({
    Field<&TNatCarga::xDime>(u"xDime"),
    Field<&TNatCarga::cIMP>(u"cIMP"),
});

// Layout 2.00 has codes of its own.
inline constexpr auto CamposInfManu = std::to_array<FieldEntry<TpInfManuCollectionItem>>({
    CodeField<&TpInfManuCollectionItem::nInfManu, PInfManuVe200Codes>(u"cInfManu").Before(3),
    CodeField<&TpInfManuCollectionItem::nInfManu, PInfManuCodes>(u"cInfManu").From(3),
});

// balsa and detCont are lists read after these flat fields; direc and tpNav go through code
// tables.
inline constexpr auto CamposAquav = std::to_array<FieldEntry<TAquav>>({
    Field<&TAquav::vPrest>(u"vPrest", tcDe2),
    Field<&TAquav::vAFRMM>(u"vAFRMM", tcDe2),
    Field<&TAquav::nBooking>(u"nBooking"),
    Field<&TAquav::nCtrl>(u"nCtrl"),
    Field<&TAquav::xNavio>(u"xNavio"),
    Field<&TAquav::nViag>(u"nViag"),
    CodeField<&TAquav::direc, DirecaoCodes>(u"direc"),
    Field<&TAquav::prtEmb>(u"prtEmb"),
    Field<&TAquav::prtTrans>(u"prtTrans"),
    Field<&TAquav::prtDest>(u"prtDest"),
    CodeField<&TAquav::tpNav, TipoNavegacaoCodes>(u"tpNav"),
    Field<&TAquav::irin>(u"irin"),
});

inline constexpr auto CamposBalsa = std::to_array<FieldEntry<TBalsaCollectionItem>>({
    Field<&TBalsaCollectionItem::xBalsa>(u"xBalsa"),
});

// Only the container number is flat. The container's seals and its optional infDoc note lists are
// read by LerAquav's per-container callback.
inline constexpr auto CamposDetCont = std::to_array<FieldEntry<TdetContCollectionItem>>({
    Field<&TdetContCollectionItem::nCont>(u"nCont"),
});

// serie is read from the element Serie with a capital S, unlike the lowercase serie tags
// elsewhere. unidRat is read as tcDe2 into a double.
inline constexpr auto CamposInfNFAquav = std::to_array<FieldEntry<TInfNFAquavCollectionItem>>({
    Field<&TInfNFAquavCollectionItem::serie>(u"Serie"),
    Field<&TInfNFAquavCollectionItem::nDoc>(u"nDoc"),
    Field<&TInfNFAquavCollectionItem::unidRat>(u"unidRat", tcDe2),
});

inline constexpr auto CamposInfNFeAquav = std::to_array<FieldEntry<TInfNFeAquavCollectionItem>>({
    Field<&TInfNFeAquavCollectionItem::chave>(u"chave"),
    Field<&TInfNFeAquavCollectionItem::unidRat>(u"unidRat", tcDe2),
});

// From layout 3.00 vFrete is read from the trafMut group.
inline constexpr auto CamposFerrov = std::to_array<FieldEntry<TFerrov>>({
    CodeField<&TFerrov::tpTraf, TipoTrafegoCodes>(u"tpTraf"),
    Field<&TFerrov::fluxo>(u"fluxo"),
    Field<&TFerrov::idTrem>(u"idTrem"),
    HandField<&TFerrov::vFrete>(u"vFrete"),
});

// chCTeFerroOrigem from layout 3.00 on.
inline constexpr auto CamposTrafMut = std::to_array<FieldEntry<TTrafMut>>({
    CodeField<&TTrafMut::respFat, TrafegoMutuoCodes>(u"respFat"),
    CodeField<&TTrafMut::ferrEmi, TrafegoMutuoCodes>(u"ferrEmi"),
    Field<&TTrafMut::chCTeFerroOrigem>(u"chCTeFerroOrigem").From(3),
});

// enderFerro is a child group read one level under each railway, whose own level is 3 or 4 by
// layout.
inline constexpr auto CamposFerroEnv = std::to_array<FieldEntry<TFerroEnvCollectionItem>>({
    Field<&TFerroEnvCollectionItem::CNPJ>(u"CNPJ"),
    Field<&TFerroEnvCollectionItem::cInt>(u"cInt"),
    Field<&TFerroEnvCollectionItem::IE>(u"IE"),
    Field<&TFerroEnvCollectionItem::xNome>(u"xNome"),
});

// cMun and CEP are integer members read with the default field type.
inline constexpr auto CamposEnderFerro = std::to_array<FieldEntry<TEnderFerro>>({
    Field<&TEnderFerro::xLgr>(u"xLgr"),
    Field<&TEnderFerro::nro>(u"nro"),
    Field<&TEnderFerro::xCpl>(u"xCpl"),
    Field<&TEnderFerro::xBairro>(u"xBairro"),
    Field<&TEnderFerro::cMun>(u"cMun"),
    Field<&TEnderFerro::xMun>(u"xMun"),
    Field<&TEnderFerro::CEP>(u"CEP"),
    Field<&TEnderFerro::UF>(u"UF"),
});

// Read in layout 2.00 only.
inline constexpr auto CamposDetVag = std::to_array<FieldEntry<TDetVagCollectionItem>>({
    Field<&TDetVagCollectionItem::nVag>(u"nVag"),
    Field<&TDetVagCollectionItem::cap>(u"cap", tcDe2),
    Field<&TDetVagCollectionItem::tpVag>(u"tpVag"),
    Field<&TDetVagCollectionItem::pesoR>(u"pesoR", tcDe2),
    Field<&TDetVagCollectionItem::pesoBC>(u"pesoBC", tcDe2),
});

// vTar is the only tcDe6 entry in these tables.
inline constexpr auto CamposDuto = std::to_array<FieldEntry<TDuto>>({
    Field<&TDuto::vTar>(u"vTar", tcDe6),
    Field<&TDuto::dIni>(u"dIni", tcDat),
    Field<&TDuto::dFim>(u"dFim", tcDat),
});

// Read from the multimodal group itself, insurance included.
inline constexpr auto CamposMultimodal = std::to_array<FieldEntry<TMultimodal>>({
    Field<&TMultimodal::COTM>(u"COTM"),
    CodeField<&TMultimodal::indNegociavel, IndNegociavelCodes>(u"indNegociavel"),
    Field<&TMultimodal::xSeg>(u"xSeg"),
    Field<&TMultimodal::CNPJ>(u"CNPJ"),
    Field<&TMultimodal::nApol>(u"nApol"),
    Field<&TMultimodal::nAver>(u"nAver"),
});

}  // namespace pcteCTe
