/*
 * Holds the tables for an NF-e item's own fields, its product, and the product's optional detail
 * groups: import declarations and their additions, export entries, batches, vehicle, medicine,
 * weapon and fuel data. The product is read in two cuts, CamposProdInicio and CamposProd, with
 * layout-4 fields gated by From(4). Each repeated group has a table per collection item. The fuel
 * group adds nested tables for CIDE, encerrante, origin and its ICMS parts. Unit values are read
 * as tcDe10, most quantities as tcDe4, and batch quantities and encerrante readings as tcDe3.
 */
#pragma once

#include <array>

#include "fiscal/common/FieldTable.h"
#include "fiscal/nfe/pcnNFeItens.h"

// The plain fields of an NF-e item and its product groups, in reading order.
namespace pcnNFe {

using enum TpcnTipoCampo;

// From the item, before any of its groups is cut.
inline constexpr auto CamposDet = std::to_array<FieldEntry<TDetCollectionItem>>({
    Field<&TDetCollectionItem::infAdProd>(u"infAdProd"),
});

// The product's first cut, then its layout-4 fields.
inline constexpr auto CamposProdInicio = std::to_array<FieldEntry<TProd>>({
    Field<&TProd::cProd>(u"cProd"),
    Field<&TProd::cEAN>(u"cEAN"),
    Field<&TProd::cBarra>(u"cBarra"),
    Field<&TProd::xProd>(u"xProd"),
    Field<&TProd::NCM>(u"NCM"),
    Field<&TProd::CEST>(u"CEST"),
    CodeField<&TProd::indEscala, IndEscalaCodes>(u"indEscala").From(4),
    Field<&TProd::CNPJFab>(u"CNPJFab").From(4),
    Field<&TProd::cBenef>(u"cBenef").From(4),
});

// Each field from the k-th element of its own name in the item.
inline constexpr auto CamposCredPresumido = std::to_array<FieldEntry<TCredPresumidoCollectionItem>>({
    Field<&TCredPresumidoCollectionItem::cCredPresumido>(u"cCredPresumido"),
    Field<&TCredPresumidoCollectionItem::pCredPresumido>(u"pCredPresumido", tcDe2),
    Field<&TCredPresumidoCollectionItem::vCredPresumido>(u"vCredPresumido", tcDe2),
});

// The product's second cut.
inline constexpr auto CamposProd = std::to_array<FieldEntry<TProd>>({
    Field<&TProd::EXTIPI>(u"EXTIPI"),
    Field<&TProd::CFOP>(u"CFOP", tcEsp),
    Field<&TProd::uCom>(u"uCom"),
    Field<&TProd::qCom>(u"qCom", tcDe4),
    Field<&TProd::vUnCom>(u"vUnCom", tcDe10),
    Field<&TProd::vProd>(u"vProd", tcDe2),
    Field<&TProd::cEANTrib>(u"cEANTrib"),
    Field<&TProd::cBarraTrib>(u"cBarraTrib"),
    Field<&TProd::uTrib>(u"uTrib"),
    Field<&TProd::qTrib>(u"qTrib", tcDe4),
    Field<&TProd::vUnTrib>(u"vUnTrib", tcDe10),
    Field<&TProd::vFrete>(u"vFrete", tcDe2),
    Field<&TProd::vSeg>(u"vSeg", tcDe2),
    Field<&TProd::vDesc>(u"vDesc", tcDe2),
    Field<&TProd::vOutro>(u"vOutro", tcDe2),
    NumberCodeField<&TProd::IndTot, IndicadorTotalCodes>(u"indTot", tcDe2),
    Field<&TProd::xPed>(u"xPed"),
    Field<&TProd::nItemPed>(u"nItemPed"),
    Field<&TProd::nRECOPI>(u"nRECOPI"),
    Field<&TProd::nFCI>(u"nFCI"),
});

// Each collection item holds a single NVE code from the NVE tag.
inline constexpr auto CamposNVE = std::to_array<FieldEntry<TNVECollectionItem>>({
    Field<&TNVECollectionItem::NVE>(u"NVE"),
});

// tpViaTransp and tpIntermedio use NumberCodeField rather than CodeField. CnpjCpfField is given no
// tag, so the helper chooses the identity tag. nDi and dDi come from nDI and dDI, and both dates
// are tcDat.
inline constexpr auto CamposDI = std::to_array<FieldEntry<TDICollectionItem>>({
    Field<&TDICollectionItem::nDi>(u"nDI"),
    Field<&TDICollectionItem::dDi>(u"dDI", tcDat),
    Field<&TDICollectionItem::dDesemb>(u"dDesemb", tcDat),
    Field<&TDICollectionItem::xLocDesemb>(u"xLocDesemb"),
    Field<&TDICollectionItem::UFDesemb>(u"UFDesemb"),
    NumberCodeField<&TDICollectionItem::tpViaTransp, TipoViaTranspCodes>(u"tpViaTransp"),
    Field<&TDICollectionItem::vAFRMM>(u"vAFRMM", tcDe2),
    NumberCodeField<&TDICollectionItem::tpIntermedio, TipoIntermedioCodes>(u"tpIntermedio"),
    CnpjCpfField<&TDICollectionItem::CNPJ>(),
    Field<&TDICollectionItem::UFTerceiro>(u"UFTerceiro"),
    Field<&TDICollectionItem::cExportador>(u"cExportador"),
});

// nSeqAdi is filled from the nSeqAdic tag; it is the only entry here whose member and tag differ
// beyond letter case. vDescDI is tcDe2.
inline constexpr auto CamposAdi = std::to_array<FieldEntry<TAdiCollectionItem>>({
    Field<&TAdiCollectionItem::nAdicao>(u"nAdicao"),
    Field<&TAdiCollectionItem::nSeqAdi>(u"nSeqAdic"),
    Field<&TAdiCollectionItem::cFabricante>(u"cFabricante"),
    Field<&TAdiCollectionItem::nDraw>(u"nDraw"),
    Field<&TAdiCollectionItem::vDescDI>(u"vDescDI", tcDe2),
});

// Only nDraw sits directly in the export entry. nRE, chNFe and qExport are filled by
// CamposExportInd.
inline constexpr auto CamposDetExport = std::to_array<FieldEntry<TdetExportCollectionItem>>({
    Field<&TdetExportCollectionItem::nDraw>(u"nDraw"),
});

// From the entry's exportInd group.
inline constexpr auto CamposExportInd = std::to_array<FieldEntry<TdetExportCollectionItem>>({
    Field<&TdetExportCollectionItem::nRE>(u"nRE"),
    Field<&TdetExportCollectionItem::chNFe>(u"chNFe"),
    Field<&TdetExportCollectionItem::qExport>(u"qExport", tcDe4),
});

// qLote is read as tcDe3, while most quantities in these tables use tcDe4. dFab and dVal are dates
// (tcDat).
inline constexpr auto CamposRastro = std::to_array<FieldEntry<TRastroCollectionItem>>({
    Field<&TRastroCollectionItem::nLote>(u"nLote"),
    Field<&TRastroCollectionItem::cAgreg>(u"cAgreg"),
    Field<&TRastroCollectionItem::qLote>(u"qLote", tcDe3),
    Field<&TRastroCollectionItem::dFab>(u"dFab", tcDat),
    Field<&TRastroCollectionItem::dVal>(u"dVal", tcDat),
});

// Only tpOP (from the tpOp tag) and condVeic are translated through code tables. Every other
// vehicle field is read with its default kind, and Cilin is filled from cilin.
inline constexpr auto CamposVeicProd = std::to_array<FieldEntry<TveicProd>>({
    CodeField<&TveicProd::tpOP, TipoOperacaoCodes>(u"tpOp"),
    Field<&TveicProd::chassi>(u"chassi"),
    Field<&TveicProd::cCor>(u"cCor"),
    Field<&TveicProd::xCor>(u"xCor"),
    Field<&TveicProd::pot>(u"pot"),
    Field<&TveicProd::Cilin>(u"cilin"),
    Field<&TveicProd::pesoL>(u"pesoL"),
    Field<&TveicProd::pesoB>(u"pesoB"),
    Field<&TveicProd::nSerie>(u"nSerie"),
    Field<&TveicProd::tpComb>(u"tpComb"),
    Field<&TveicProd::nMotor>(u"nMotor"),
    Field<&TveicProd::CMT>(u"CMT"),
    Field<&TveicProd::dist>(u"dist"),
    Field<&TveicProd::tpPint>(u"tpPint"),
    Field<&TveicProd::VIN>(u"VIN"),
    Field<&TveicProd::cMod>(u"cMod"),
    Field<&TveicProd::cCorDENATRAN>(u"cCorDENATRAN"),
    Field<&TveicProd::anoMod>(u"anoMod"),
    Field<&TveicProd::anoFab>(u"anoFab"),
    Field<&TveicProd::tpVeic>(u"tpVeic"),
    Field<&TveicProd::espVeic>(u"espVeic"),
    Field<&TveicProd::lota>(u"lota"),
    Field<&TveicProd::tpRest>(u"tpRest"),
    CodeField<&TveicProd::condVeic, CondicaoVeiculoCodes>(u"condVeic"),
});

// Repeats the batch layout of CamposRastro (qLote at tcDe3, dates at tcDat) and adds cProdANVISA,
// xMotivoIsencao and vPMC at tcDe2.
inline constexpr auto CamposMed = std::to_array<FieldEntry<TmedCollectionItem>>({
    Field<&TmedCollectionItem::cProdANVISA>(u"cProdANVISA"),
    Field<&TmedCollectionItem::xMotivoIsencao>(u"xMotivoIsencao"),
    Field<&TmedCollectionItem::nLote>(u"nLote"),
    Field<&TmedCollectionItem::qLote>(u"qLote", tcDe3),
    Field<&TmedCollectionItem::dFab>(u"dFab", tcDat),
    Field<&TmedCollectionItem::dVal>(u"dVal", tcDat),
    Field<&TmedCollectionItem::vPMC>(u"vPMC", tcDe2),
});

// tpArma is translated through TipoArmaCodes; the other three fields use their default kind.
inline constexpr auto CamposArma = std::to_array<FieldEntry<TarmaCollectionItem>>({
    CodeField<&TarmaCollectionItem::tpArma, TipoArmaCodes>(u"tpArma"),
    Field<&TarmaCollectionItem::nSerie>(u"nSerie"),
    Field<&TarmaCollectionItem::nCano>(u"nCano"),
    Field<&TarmaCollectionItem::descr>(u"descr"),
});

// UFcons is filled from the UFCons tag and CODIF is read as tcEsp. The percentages and qTemp are
// tcDe4, and vPart is tcDe2.
inline constexpr auto CamposComb = std::to_array<FieldEntry<TComb>>({
    Field<&TComb::cProdANP>(u"cProdANP"),
    Field<&TComb::pMixGN>(u"pMixGN", tcDe4),
    Field<&TComb::pGLP>(u"pGLP", tcDe4),
    Field<&TComb::pGNn>(u"pGNn", tcDe4),
    Field<&TComb::pGNi>(u"pGNi", tcDe4),
    Field<&TComb::qTemp>(u"qTemp", tcDe4),
    Field<&TComb::pBio>(u"pBio", tcDe4),
    Field<&TComb::descANP>(u"descANP"),
    Field<&TComb::vPart>(u"vPart", tcDe2),
    Field<&TComb::CODIF>(u"CODIF", tcEsp),
    Field<&TComb::UFcons>(u"UFCons"),
});

// Each collection item is one origin. indImport goes through IndImportCodes, and pOrig is tcDe4.
inline constexpr auto CamposOrigComb = std::to_array<FieldEntry<TorigCombCollectionItem>>({
    CodeField<&TorigCombCollectionItem::indImport, IndImportCodes>(u"indImport"),
    Field<&TorigCombCollectionItem::cUFOrig>(u"cUFOrig"),
    Field<&TorigCombCollectionItem::pOrig>(u"pOrig", tcDe4),
});

// The quantity and the rate are read as tcDe4, and the amount vCIDE as tcDe2.
inline constexpr auto CamposCIDE = std::to_array<FieldEntry<TCIDE>>({
    Field<&TCIDE::qBCProd>(u"qBCProd", tcDe4),
    Field<&TCIDE::vAliqProd>(u"vAliqProd", tcDe4),
    Field<&TCIDE::vCIDE>(u"vCIDE", tcDe2),
});

// vEncIni and vEncFin are read as tcDe3. nBico, nBomba and nTanque use their default kinds.
inline constexpr auto CamposEncerrante = std::to_array<FieldEntry<Tencerrante>>({
    Field<&Tencerrante::nBico>(u"nBico"),
    Field<&Tencerrante::nBomba>(u"nBomba"),
    Field<&Tencerrante::nTanque>(u"nTanque"),
    Field<&Tencerrante::vEncIni>(u"vEncIni", tcDe3),
    Field<&Tencerrante::vEncFin>(u"vEncFin", tcDe3),
});

// All four bases and amounts are tcDe2.
inline constexpr auto CamposICMSComb = std::to_array<FieldEntry<TICMSComb>>({
    Field<&TICMSComb::vBCICMS>(u"vBCICMS", tcDe2),
    Field<&TICMSComb::vICMS>(u"vICMS", tcDe2),
    Field<&TICMSComb::vBCICMSST>(u"vBCICMSST", tcDe2),
    Field<&TICMSComb::vICMSST>(u"vICMSST", tcDe2),
});

// Both interstate values are tcDe2.
inline constexpr auto CamposICMSInter = std::to_array<FieldEntry<TICMSInter>>({
    Field<&TICMSInter::vBCICMSSTDest>(u"vBCICMSSTDest", tcDe2),
    Field<&TICMSInter::vICMSSTDest>(u"vICMSSTDest", tcDe2),
});

// As in CamposComb, UFcons comes from the UFCons tag; the two values are tcDe2.
inline constexpr auto CamposICMSCons = std::to_array<FieldEntry<TICMSCons>>({
    Field<&TICMSCons::vBCICMSSTCons>(u"vBCICMSSTCons", tcDe2),
    Field<&TICMSCons::vICMSSTCons>(u"vICMSSTCons", tcDe2),
    Field<&TICMSCons::UFcons>(u"UFCons"),
});

// The observations of an item: xCampo is an attribute.
inline constexpr auto CamposObsItem = std::to_array<FieldEntry<TobsItem>>({
    AttributeField<&TobsItem::xCampo>(u"xCampo"),
    Field<&TobsItem::xTexto>(u"xTexto"),
});

}  // namespace pcnNFe
