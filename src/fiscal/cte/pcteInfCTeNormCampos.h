/*
 * Constant field tables for the content groups of a normal CT-e, one array per group or list item
 * type. Each entry binds a member to the element it is read from, and where needed to a field type
 * or code table. TCTeR's readers pass these arrays to LerGrupo, LerLista or ReadFields, which fill
 * only the flat fields. Child groups and lists are reached by the readers' own calls. Before and
 * From limit an entry to some layouts, and a HandField entry marks a member the reader sets itself
 * after the table is applied.
 */
#pragma once

#include "fiscal/common/pcnGruposComunsCampos.h"
#include "fiscal/cte/pcteCTeCampo.h"
#include "fiscal/cte/pcteInfCTeNorm.h"
#include "fiscal/cte/pcteModaisCampos.h"

#include <array>

// The plain fields of the content groups of a normal document, in reading order.
namespace pcteCTe {

using enum TpcnTipoCampo;

// refCTeCanc is the only flat field of infCTeNorm. LerInfCTeNorm reads the rest of TInfCTeNorm
// through its group and list calls.
inline constexpr auto CamposInfCTeNorm = std::to_array<FieldEntry<TInfCTeNorm>>({
    Field<&TInfCTeNorm::refCTeCanc>(u"refCTeCanc"),
});

inline constexpr auto CamposInfServico = std::to_array<FieldEntry<TinfServico>>({
    Field<&TinfServico::xDescServ>(u"xDescServ"),
    Field<&TinfServico::qCarga>(u"qCarga", tcDe4),
});

// The entry's field type, not the member name, drives the conversion. nDoc here is read as tcEsp,
// while the nDoc of infOutros and idDocAntPap uses the default type.
inline constexpr auto CamposInfDocRef = std::to_array<FieldEntry<TinfDocRefCollectionItem>>({
    Field<&TinfDocRefCollectionItem::nDoc>(u"nDoc", tcEsp),
    Field<&TinfDocRefCollectionItem::serie>(u"serie"),
    Field<&TinfDocRefCollectionItem::subserie>(u"subserie"),
    Field<&TinfDocRefCollectionItem::dEmi>(u"dEmi", tcDat),
    Field<&TinfDocRefCollectionItem::vDoc>(u"vDoc", tcDe2),
    Field<&TinfDocRefCollectionItem::chBPe>(u"chBPe"),
});

inline constexpr auto CamposInfCarga = std::to_array<FieldEntry<TInfCarga>>({
    Field<&TInfCarga::vCarga>(u"vCarga", tcDe2),
    Field<&TInfCarga::proPred>(u"proPred"),
    Field<&TInfCarga::xOutCat>(u"xOutCat"),
    Field<&TInfCarga::vCargaAverb>(u"vCargaAverb", tcDe2),
});

// cUnid goes through UnidMedToCode rather than a code table like the CodeField entries; qCarga is
// read as tcDe4, as in infServico.
inline constexpr auto CamposInfQ = std::to_array<FieldEntry<TInfQCollectionItem>>({
    OrdinalTextField<&TInfQCollectionItem::cUnid, UnidMedToCode>(u"cUnid"),
    Field<&TInfQCollectionItem::tpMed>(u"tpMed"),
    Field<&TInfQCollectionItem::qCarga>(u"qCarga", tcDe4),
});

// Elements are matched by tag text, not by member name: modelo comes from mod and is converted
// through ModeloNFCodes. A dPrev left at zero here can be filled later from the road group in
// layout 2.00 by PrevisaoNosDocumentos.
inline constexpr auto CamposInfNF = std::to_array<FieldEntry<TInfNFCollectionItem>>({
    Field<&TInfNFCollectionItem::nRoma>(u"nRoma"),
    Field<&TInfNFCollectionItem::nPed>(u"nPed"),
    CodeField<&TInfNFCollectionItem::modelo, ModeloNFCodes>(u"mod"),
    Field<&TInfNFCollectionItem::serie>(u"serie"),
    Field<&TInfNFCollectionItem::nDoc>(u"nDoc", tcEsp),
    Field<&TInfNFCollectionItem::dEmi>(u"dEmi", tcDat),
    Field<&TInfNFCollectionItem::vBC>(u"vBC", tcDe2),
    Field<&TInfNFCollectionItem::vICMS>(u"vICMS", tcDe2),
    Field<&TInfNFCollectionItem::vBCST>(u"vBCST", tcDe2),
    Field<&TInfNFCollectionItem::vST>(u"vST", tcDe2),
    Field<&TInfNFCollectionItem::vProd>(u"vProd", tcDe2),
    Field<&TInfNFCollectionItem::vNF>(u"vNF", tcDe2),
    Field<&TInfNFCollectionItem::nCFOP>(u"nCFOP"),
    Field<&TInfNFCollectionItem::nPeso>(u"nPeso", tcDe3),
    Field<&TInfNFCollectionItem::PIN>(u"PIN"),
    Field<&TInfNFCollectionItem::dPrev>(u"dPrev", tcDat),
});

// Only the key, PIN and dPrev are flat. Each note's transport and cargo units are read by
// LerUnidades through the comUnidades wrapper in LerInfDoc.
inline constexpr auto CamposInfNFe = std::to_array<FieldEntry<TInfNFeCollectionItem>>({
    Field<&TInfNFeCollectionItem::chave>(u"chave"),
    Field<&TInfNFeCollectionItem::PIN>(u"PIN"),
    Field<&TInfNFeCollectionItem::dPrev>(u"dPrev", tcDat),
});

// tpDoc goes through TipoDocumentoCodes here, while the tpDoc of idDocAntPap below uses
// TipoDocumentoAnteriorCodes. The same element name maps through a different table in each group.
inline constexpr auto CamposInfOutros = std::to_array<FieldEntry<TInfOutrosCollectionItem>>({
    CodeField<&TInfOutrosCollectionItem::tpDoc, TipoDocumentoCodes>(u"tpDoc"),
    Field<&TInfOutrosCollectionItem::descOutros>(u"descOutros"),
    Field<&TInfOutrosCollectionItem::nDoc>(u"nDoc"),
    Field<&TInfOutrosCollectionItem::dEmi>(u"dEmi", tcDat),
    Field<&TInfOutrosCollectionItem::vDocFisc>(u"vDocFisc", tcDe2),
    Field<&TInfOutrosCollectionItem::dPrev>(u"dPrev", tcDat),
});

// qtdRat counts only after the unit's last cargo unit, so the reader fills it.
inline constexpr auto CamposInfUnidTransp = std::to_array<FieldEntry<TinfUnidTranspCollectionItem>>({
    CodeField<&TinfUnidTranspCollectionItem::tpUnidTransp, UnidTranspCodes>(u"tpUnidTransp"),
    Field<&TinfUnidTranspCollectionItem::idUnidTransp>(u"idUnidTransp"),
    HandField<&TinfUnidTranspCollectionItem::qtdRat>(u"qtdRat"),
});

// Here qtdRat is an ordinary tcDe2 table field, unlike the transport unit's qtdRat, which the
// reader extracts by hand.
inline constexpr auto CamposInfUnidCarga = std::to_array<FieldEntry<TinfUnidCargaCollectionItem>>({
    CodeField<&TinfUnidCargaCollectionItem::tpUnidCarga, UnidCargaCodes>(u"tpUnidCarga"),
    Field<&TinfUnidCargaCollectionItem::idUnidCarga>(u"idUnidCarga"),
    Field<&TinfUnidCargaCollectionItem::qtdRat>(u"qtdRat", tcDe2),
});

// CnpjCpfField takes no element name: the entry itself decides which element fills CNPJCPF, as in
// CamposRefNF.
inline constexpr auto CamposEmiDocAnt = std::to_array<FieldEntry<TEmiDocAntCollectionItem>>({
    CnpjCpfField<&TEmiDocAntCollectionItem::CNPJCPF>(),
    Field<&TEmiDocAntCollectionItem::IE>(u"IE"),
    Field<&TEmiDocAntCollectionItem::UF>(u"UF"),
    Field<&TEmiDocAntCollectionItem::xNome>(u"xNome"),
});

inline constexpr auto CamposIdDocAntPap = std::to_array<FieldEntry<TIdDocAntPapCollectionItem>>({
    CodeField<&TIdDocAntPapCollectionItem::tpDoc, TipoDocumentoAnteriorCodes>(u"tpDoc"),
    Field<&TIdDocAntPapCollectionItem::serie>(u"serie"),
    Field<&TIdDocAntPapCollectionItem::subser>(u"subser"),
    Field<&TIdDocAntPapCollectionItem::nDoc>(u"nDoc"),
    Field<&TIdDocAntPapCollectionItem::dEmi>(u"dEmi", tcDat),
});

// The referenced key moves between members by layout. chave is filled below layout 3 and chCTe
// from 3 on, so a given document sets one of the two.
inline constexpr auto CamposIdDocAntEle = std::to_array<FieldEntry<TIdDocAntEleCollectionItem>>({
    Field<&TIdDocAntEleCollectionItem::chave>(u"chave").Before(3),
    Field<&TIdDocAntEleCollectionItem::chCTe>(u"chCTe").From(3),
});

inline constexpr auto CamposSeg = std::to_array<FieldEntry<TSegCollectionItem>>({
    CodeField<&TSegCollectionItem::respSeg, RspSegCodes>(u"respSeg"),
    Field<&TSegCollectionItem::xSeg>(u"xSeg"),
    Field<&TSegCollectionItem::nApol>(u"nApol"),
    Field<&TSegCollectionItem::nAver>(u"nAver"),
    Field<&TSegCollectionItem::vCarga>(u"vCarga", tcDe2),
});

inline constexpr auto CamposPeri = std::to_array<FieldEntry<TPeriCollectionItem>>({
    Field<&TPeriCollectionItem::nONU>(u"nONU"),
    Field<&TPeriCollectionItem::xNomeAE>(u"xNomeAE"),
    Field<&TPeriCollectionItem::xClaRisco>(u"xClaRisco"),
    Field<&TPeriCollectionItem::grEmb>(u"grEmb"),
    Field<&TPeriCollectionItem::qTotProd>(u"qTotProd"),
    Field<&TPeriCollectionItem::qVolTipo>(u"qVolTipo"),
    Field<&TPeriCollectionItem::pontoFulgor>(u"pontoFulgor"),
    Field<&TPeriCollectionItem::qTotEmb>(u"qTotEmb"),
    CodeField<&TPeriCollectionItem::uniAP, PUniMedCodes>(u"uniAP"),
});

inline constexpr auto CamposVeicNovos = std::to_array<FieldEntry<TVeicNovosCollectionItem>>({
    Field<&TVeicNovosCollectionItem::chassi>(u"chassi"),
    Field<&TVeicNovosCollectionItem::cCor>(u"cCor"),
    Field<&TVeicNovosCollectionItem::xCor>(u"xCor"),
    Field<&TVeicNovosCollectionItem::cMod>(u"cMod"),
    Field<&TVeicNovosCollectionItem::vUnit>(u"vUnit", tcDe2),
    Field<&TVeicNovosCollectionItem::vFrete>(u"vFrete", tcDe2),
});

// fat is read from the cobr group itself: no fat group is cut.
using pcnGruposComuns::CamposDup;
using pcnGruposComuns::CamposFat;

inline constexpr auto CamposInfGTVe = std::to_array<FieldEntry<TinfGTVeCollectionItem>>({
    Field<&TinfGTVeCollectionItem::chCTe>(u"chCTe"),
});

inline constexpr auto CamposInfGTVeComp = std::to_array<FieldEntry<TinfGTVeCompCollectionItem>>({
    CodeField<&TinfGTVeCompCollectionItem::tpComp, TpCompCodes>(u"tpComp"),
    Field<&TinfGTVeCompCollectionItem::vComp>(u"vComp", tcDe2),
    Field<&TinfGTVeCompCollectionItem::xComp>(u"xComp"),
});

// refCteAnu is read on the substitution group only from layout 3 on, and separately inside
// tomaNaoICMS by CamposTomaNaoICMS. indAlteraToma uses the IfPresent form of CodeField.
inline constexpr auto CamposInfCteSub = std::to_array<FieldEntry<TInfCteSub>>({
    Field<&TInfCteSub::chCte>(u"chCte"),
    Field<&TInfCteSub::refCteAnu>(u"refCteAnu").From(3),
    CodeFieldIfPresent<&TInfCteSub::indAlteraToma, IndicadorCodes>(u"indAlteraToma"),
});

inline constexpr auto CamposTomaICMS = std::to_array<FieldEntry<TTomaICMS>>({
    Field<&TTomaICMS::refNFe>(u"refNFe"),
    Field<&TTomaICMS::refCte>(u"refCte"),
});

// modelo is a plain Field here, read from mod, while the note item table converts the same element
// through ModeloNFCodes.
inline constexpr auto CamposRefNF = std::to_array<FieldEntry<TRefNF>>({
    CnpjCpfField<&TRefNF::CNPJCPF>(),
    Field<&TRefNF::modelo>(u"mod"),
    Field<&TRefNF::serie>(u"serie"),
    Field<&TRefNF::subserie>(u"subserie"),
    Field<&TRefNF::nro>(u"nro"),
    Field<&TRefNF::valor>(u"valor", tcDe2),
    Field<&TRefNF::dEmi>(u"dEmi", tcDat),
});

inline constexpr auto CamposTomaNaoICMS = std::to_array<FieldEntry<TTomaNaoICMS>>({
    Field<&TTomaNaoICMS::refCteAnu>(u"refCteAnu"),
});

inline constexpr auto CamposInfGlobalizado = std::to_array<FieldEntry<TinfGlobalizado>>({
    Field<&TinfGlobalizado::xObs>(u"xObs"),
});

// LerInfServVinc reads these items at level 3, inside a found infServVinc.
inline constexpr auto CamposInfCTeMultimodal = std::to_array<FieldEntry<TinfCTeMultimodalCollectionItem>>({
    Field<&TinfCTeMultimodalCollectionItem::chCTeMultimodal>(u"chCTeMultimodal"),
});

}  // namespace pcteCTe
