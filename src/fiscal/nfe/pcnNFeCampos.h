/*
 * Declares the constexpr tables that map the tags of each NF-e group onto members of the model in
 * pcnNFe.h. Each entry pairs a member pointer with a tag and an optional field kind, and CodeField
 * entries translate the value through a code table. From(n) and Before(n) limit an entry to
 * layouts from n on or to layouts below n. This lets one member be fed by different tags in
 * different layouts. Groups with the same shape share a table: CamposEndereco serves every
 * address, and the identity of a pick-up or delivery place is split into two tables around its
 * address.
 */
#pragma once

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/pcnGruposComunsCampos.h"
#include "fiscal/nfe/pcnNFe.h"

#include <array>

// The plain fields of the NF-e groups, in reading order.
namespace pcnNFe {

using enum TpcnTipoCampo;

// dEmi and dSaiEnt each appear twice. From layout 3 they come from the dhEmi / dhSaiEnt
// date-times; below it they come from the dEmi / dSaiEnt dates, with the time in hSaiEnt. So a
// layout-3 or later document never fills hSaiEnt from this table. idDest, indFinal and indPres are
// read only from layout 3, and indIntermed only from layout 4. modelo comes from the mod tag.
inline constexpr auto CamposIde = std::to_array<FieldEntry<TIde>>({
    Field<&TIde::cUF>(u"cUF"),
    Field<&TIde::cNF>(u"cNF"),
    Field<&TIde::natOp>(u"natOp"),
    CodeField<&TIde::indPag, IndicadorPagamentoCodes>(u"indPag"),
    Field<&TIde::modelo>(u"mod"),
    Field<&TIde::serie>(u"serie"),
    Field<&TIde::nNF>(u"nNF"),
    Field<&TIde::dEmi>(u"dhEmi", tcDatHor).From(3),
    Field<&TIde::dSaiEnt>(u"dhSaiEnt", tcDatHor).From(3),
    Field<&TIde::dEmi>(u"dEmi", tcDat).Before(3),
    Field<&TIde::dSaiEnt>(u"dSaiEnt", tcDat).Before(3),
    Field<&TIde::hSaiEnt>(u"hSaiEnt", tcHor).Before(3),
    CodeField<&TIde::tpNF, TipoNFeCodes>(u"tpNF"),
    CodeField<&TIde::idDest, DestinoOperacaoCodes>(u"idDest").From(3),
    Field<&TIde::cMunFG>(u"cMunFG"),
    CodeField<&TIde::tpImp, TipoImpressaoCodes>(u"tpImp"),
    CodeField<&TIde::tpEmis, TipoEmissaoCodes>(u"tpEmis"),
    Field<&TIde::cDV>(u"cDV"),
    CodeField<&TIde::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    CodeField<&TIde::finNFe, FinalidadeNFeCodes>(u"finNFe"),
    CodeField<&TIde::indFinal, ConsumidorFinalCodes>(u"indFinal").From(3),
    CodeField<&TIde::indPres, PresencaCompradorCodes>(u"indPres").From(3),
    CodeField<&TIde::indIntermed, IndIntermedCodes>(u"indIntermed").From(4),
    CodeField<&TIde::procEmi, ProcessoEmissaoCodes>(u"procEmi"),
    Field<&TIde::verProc>(u"verProc"),
    Field<&TIde::dhCont>(u"dhCont", tcDatHor),
    Field<&TIde::xJust>(u"xJust"),
});

// The three key references are read as tcEsp. The nested refNF, refNFP and refECF groups are
// filled by their own tables below.
inline constexpr auto CamposNFref = std::to_array<FieldEntry<TNFrefCollectionItem>>({
    Field<&TNFrefCollectionItem::refNFe>(u"refNFe", tcEsp),
    Field<&TNFrefCollectionItem::refNFeSig>(u"refNFeSig", tcEsp),
    Field<&TNFrefCollectionItem::refCTe>(u"refCTe", tcEsp),
});

// Read from the NFref item when it holds a refNF group.
inline constexpr auto CamposRefNF = std::to_array<FieldEntry<TRefNF>>({
    Field<&TRefNF::cUF>(u"cUF"),
    Field<&TRefNF::AAMM>(u"AAMM", tcEsp),
    Field<&TRefNF::CNPJ>(u"CNPJ", tcEsp),
    Field<&TRefNF::modelo>(u"mod"),
    Field<&TRefNF::serie>(u"serie"),
    Field<&TRefNF::nNF>(u"nNF"),
});

// Read from the NFref item when it holds a refNFP group.
inline constexpr auto CamposRefNFP = std::to_array<FieldEntry<TRefNFP>>({
    Field<&TRefNFP::cUF>(u"cUF"),
    Field<&TRefNFP::AAMM>(u"AAMM", tcEsp),
    CnpjCpfField<&TRefNFP::CNPJCPF>(),
    Field<&TRefNFP::IE>(u"IE", tcEsp),
    Field<&TRefNFP::modelo>(u"mod", tcInt),
    Field<&TRefNFP::serie>(u"serie"),
    Field<&TRefNFP::nNF>(u"nNF"),
});

// Read from every NFref item.
inline constexpr auto CamposRefECF = std::to_array<FieldEntry<TRefECF>>({
    CodeField<&TRefECF::modelo, ECFModRefCodes>(u"mod"),
    Field<&TRefECF::nECF>(u"nECF"),
    Field<&TRefECF::nCOO>(u"nCOO"),
});

// Only the issuer's identity and tax fields are here; its address is filled through
// CamposEndereco. CRT goes through the CRTCodes table.
inline constexpr auto CamposEmit = std::to_array<FieldEntry<TEmit>>({
    CnpjCpfField<&TEmit::CNPJCPF>(),
    Field<&TEmit::xNome>(u"xNome"),
    Field<&TEmit::xFant>(u"xFant"),
    Field<&TEmit::IE>(u"IE"),
    Field<&TEmit::IEST>(u"IEST"),
    Field<&TEmit::IM>(u"IM"),
    Field<&TEmit::CNAE>(u"CNAE"),
    CodeField<&TEmit::CRT, CRTCodes>(u"CRT"),
});

// Addresses, and the address part of the pick-up and delivery places.
inline constexpr auto CamposEndereco = std::to_array<FieldEntry<TenderEmit>>({
    Field<&TenderEmit::xLgr>(u"xLgr"),
    Field<&TenderEmit::nro>(u"nro"),
    Field<&TenderEmit::xCpl>(u"xCpl"),
    Field<&TenderEmit::xBairro>(u"xBairro"),
    Field<&TenderEmit::cMun>(u"cMun"),
    Field<&TenderEmit::xMun>(u"xMun"),
    Field<&TenderEmit::UF>(u"UF"),
    Field<&TenderEmit::CEP>(u"CEP"),
    Field<&TenderEmit::cPais>(u"cPais"),
    Field<&TenderEmit::xPais>(u"xPais"),
    Field<&TenderEmit::fone>(u"fone"),
});

// dEmi and dPag are plain dates (tcDat), unlike the date-times of the ide group. vDAR is a
// Currency member read as tcDe2.
inline constexpr auto CamposAvulsa = std::to_array<FieldEntry<TAvulsa>>({
    Field<&TAvulsa::CNPJ>(u"CNPJ"),
    Field<&TAvulsa::xOrgao>(u"xOrgao"),
    Field<&TAvulsa::matr>(u"matr"),
    Field<&TAvulsa::xAgente>(u"xAgente"),
    Field<&TAvulsa::fone>(u"fone"),
    Field<&TAvulsa::UF>(u"UF"),
    Field<&TAvulsa::nDAR>(u"nDAR"),
    Field<&TAvulsa::dEmi>(u"dEmi", tcDat),
    Field<&TAvulsa::vDAR>(u"vDAR", tcDe2),
    Field<&TAvulsa::repEmi>(u"repEmi"),
    Field<&TAvulsa::dPag>(u"dPag", tcDat),
});

// idEstrangeiro, indIEDest and IM are read only from layout 3 on. The email tag fills the member
// Email.
inline constexpr auto CamposDest = std::to_array<FieldEntry<TDest>>({
    CnpjCpfField<&TDest::CNPJCPF>(),
    Field<&TDest::idEstrangeiro>(u"idEstrangeiro").From(3),
    Field<&TDest::xNome>(u"xNome"),
    CodeField<&TDest::indIEDest, IndIEDestCodes>(u"indIEDest").From(3),
    Field<&TDest::IE>(u"IE"),
    Field<&TDest::ISUF>(u"ISUF"),
    Field<&TDest::IM>(u"IM").From(3),
    Field<&TDest::Email>(u"email"),
});

// The identity of a pick-up or delivery place; its address lies between
// xNome and email.
inline constexpr auto CamposLocalParte = std::to_array<FieldEntry<TRetirada>>({
    CnpjCpfField<&TRetirada::CNPJCPF>(),
    Field<&TRetirada::xNome>(u"xNome"),
});
// Kept apart from CamposLocalParte so the address fields can be read between the two tables. IE
// comes last, after email.
inline constexpr auto CamposLocalContato = std::to_array<FieldEntry<TRetirada>>({
    Field<&TRetirada::Email>(u"email"),
    Field<&TRetirada::IE>(u"IE"),
});

using pcnGruposComuns::CamposAutXML;
using pcnGruposComuns::CamposInfRespTec;

// qrCode loses its CDATA markers, so the reader fills it by hand.
inline constexpr auto CamposInfNFeSupl = std::to_array<FieldEntry<TinfNFeSupl>>({
    HandField<&TinfNFeSupl::qrCode>(u"qrCode"),
    Field<&TinfNFeSupl::urlChave>(u"urlChave"),
});

// Fills the TProcNFe held in TNFe::procNFe. dhRecbto is read as a date-time (tcDatHor), and tpAmb
// goes through TipoAmbienteCodes; every other entry uses its default kind.
inline constexpr auto CamposProtNFe = std::to_array<FieldEntry<TProcNFe>>({
    CodeField<&TProcNFe::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    Field<&TProcNFe::verAplic>(u"verAplic"),
    Field<&TProcNFe::chNFe>(u"chNFe"),
    Field<&TProcNFe::dhRecbto>(u"dhRecbto", tcDatHor),
    Field<&TProcNFe::nProt>(u"nProt"),
    Field<&TProcNFe::digVal>(u"digVal"),
    Field<&TProcNFe::cStat>(u"cStat"),
    Field<&TProcNFe::xMotivo>(u"xMotivo"),
    Field<&TProcNFe::cMsg>(u"cMsg"),
    Field<&TProcNFe::xMsg>(u"xMsg"),
});

}  // namespace pcnNFe
