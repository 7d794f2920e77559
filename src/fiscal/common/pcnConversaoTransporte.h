/*
 * Declares the transport enumerations shared by CT-e and NF-e reading. Each one gets a constant
 * table pairing every enumerator with the text code it has in a document, and the table is handed
 * to FISCAL_CODE_CONVERSIONS under a short name. The tables are built at compile time by
 * immediately invoked lambdas. In every table shown, each enumerator appears exactly once, so each
 * value has one code.
 */
#pragma once

#include "fiscal/common/ConversionEngine.h"

// Shared enumerations of transport: CT-e modes, vehicles, units and documents,
// and the NF-e import transport, with their code conversions.

// Mode of transport of a CT-e.
FISCAL_ENUMERATION(TpcteModal,
    mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal);
// The codes are strings, not numbers, and keep the document's width: modal codes are two digits,
// from "01" to "06".
inline constexpr auto ModalCodes = [] {
    using enum TpcteModal;
    // using enum lets the entries name the enumerators unqualified, and std::to_array takes its
    // length from the list, so an enumerator left out of the list simply has no code.
    return std::to_array<CodeEntry<TpcteModal>>({
        {u"01", mdRodoviario}, {u"02", mdAereo}, {u"03", mdAquaviario}, {u"04", mdFerroviario},
        {u"05", mdDutoviario}, {u"06", mdMultimodal},
    });
}();
// Each invocation pairs a short name with its enumeration and that enumeration's table; every
// invocation below keeps the three in step.
FISCAL_CODE_CONVERSIONS(Modal, TpcteModal, ModalCodes);

// Wheel arrangement of a road vehicle.
FISCAL_ENUMERATION(TpcteTipoRodado,
    trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros);
// "00" is itself a code, for trNaoAplicavel, and the other wheel arrangements are two digits as
// well.
inline constexpr auto TipoRodadoCodes = [] {
    using enum TpcteTipoRodado;
    return std::to_array<CodeEntry<TpcteTipoRodado>>({
        {u"00", trNaoAplicavel}, {u"01", trTruck}, {u"02", trToco}, {u"03", trCavaloMecanico}, {u"04", trVAN},
        {u"05", trUtilitario}, {u"06", trOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoRodado, TpcteTipoRodado, TipoRodadoCodes);

// Body type of a road vehicle.
FISCAL_ENUMERATION(TpcteTipoCarroceria,
    tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider);
inline constexpr auto TipoCarroceriaCodes = [] {
    using enum TpcteTipoCarroceria;
    return std::to_array<CodeEntry<TpcteTipoCarroceria>>({
        {u"00", tcNaoAplicavel}, {u"01", tcAberta}, {u"02", tcFechada}, {u"03", tcGraneleira},
        {u"04", tcPortaContainer}, {u"05", tcSider},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoCarroceria, TpcteTipoCarroceria, TipoCarroceriaCodes);

// Kind of vehicle owner.
FISCAL_ENUMERATION(TpcteProp, tpTACAgregado, tpTACIndependente, tpOutros);
// Owner codes are a single digit starting at "0", unlike the two-digit tables above.
inline constexpr auto PropCodes = [] {
    using enum TpcteProp;
    return std::to_array<CodeEntry<TpcteProp>>({
        {u"0", tpTACAgregado}, {u"1", tpTACIndependente}, {u"2", tpOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(Prop, TpcteProp, PropCodes);

// Model of a paper invoice carried.
FISCAL_ENUMERATION(TpcteModeloNF, moNF011AAvulsa, moNFProdutor);
// Only two paper models are listed, so the codes skip from "01" to "04"; no other code has a value
// here.
inline constexpr auto ModeloNFCodes = [] {
    using enum TpcteModeloNF;
    return std::to_array<CodeEntry<TpcteModeloNF>>({{u"01", moNF011AAvulsa}, {u"04", moNFProdutor}});
}();
FISCAL_CODE_CONVERSIONS(ModeloNF, TpcteModeloNF, ModeloNFCodes);

// Kind of transport unit.
FISCAL_ENUMERATION(TpcnUnidTransp,
    utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros);
// Transport unit codes are single digits from "1" to "7", with no zero entry.
inline constexpr auto UnidTranspCodes = [] {
    using enum TpcnUnidTransp;
    return std::to_array<CodeEntry<TpcnUnidTransp>>({
        {u"1", utRodoTracao}, {u"2", utRodoReboque}, {u"3", utNavio}, {u"4", utBalsa}, {u"5", utAeronave},
        {u"6", utVagao}, {u"7", utOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(UnidTransp, TpcnUnidTransp, UnidTranspCodes);

// Kind of cargo unit.
FISCAL_ENUMERATION(TpcnUnidCarga, ucContainer, ucULD, ucPallet, ucOutros);
inline constexpr auto UnidCargaCodes = [] {
    using enum TpcnUnidCarga;
    return std::to_array<CodeEntry<TpcnUnidCarga>>({
        {u"1", ucContainer}, {u"2", ucULD}, {u"3", ucPallet}, {u"4", ucOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(UnidCarga, TpcnUnidCarga, UnidCargaCodes);

// Unit of a cargo quantity.
FISCAL_ENUMERATION(TUnidMed, uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU);
// Quantity units are two-digit codes from "00" to "05", in the enumeration's order.
inline constexpr auto UnidMedCodes = [] {
    using enum TUnidMed;
    return std::to_array<CodeEntry<TUnidMed>>({
        {u"00", uM3}, {u"01", uKG}, {u"02", uTON}, {u"03", uUNIDADE}, {u"04", uLITROS}, {u"05", uMMBTU},
    });
}();
FISCAL_CODE_CONVERSIONS(UnidMed, TUnidMed, UnidMedCodes);

// Kind of waterway navigation.
FISCAL_ENUMERATION(TTipoNavegacao, tnInterior, tnCabotagem);
inline constexpr auto TipoNavegacaoCodes = [] {
    using enum TTipoNavegacao;
    return std::to_array<CodeEntry<TTipoNavegacao>>({{u"0", tnInterior}, {u"1", tnCabotagem}});
}();
FISCAL_CODE_CONVERSIONS(TipoNavegacao, TTipoNavegacao, TipoNavegacaoCodes);

// Transport route of an import declaration.
FISCAL_ENUMERATION(TpcnTipoViaTransp,
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque);
// Route codes mix widths: "1" to "9" have no leading zero while "10" to "13" have two digits, so
// "01" is not a code in this table.
inline constexpr auto TipoViaTranspCodes = [] {
    using enum TpcnTipoViaTransp;
    return std::to_array<CodeEntry<TpcnTipoViaTransp>>({
        {u"1", tvMaritima}, {u"2", tvFluvial}, {u"3", tvLacustre}, {u"4", tvAerea}, {u"5", tvPostal},
        {u"6", tvFerroviaria}, {u"7", tvRodoviaria}, {u"8", tvConduto}, {u"9", tvMeiosProprios},
        {u"10", tvEntradaSaidaFicta}, {u"11", tvCourier}, {u"12", tvEmMaos}, {u"13", tvPorReboque},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoViaTransp, TpcnTipoViaTransp, TipoViaTranspCodes);

// Form of an import.
FISCAL_ENUMERATION(TpcnTipoIntermedio, tiContaPropria, tiContaOrdem, tiEncomenda);
// Import forms are single digits, "1" to "3".
inline constexpr auto TipoIntermedioCodes = [] {
    using enum TpcnTipoIntermedio;
    return std::to_array<CodeEntry<TpcnTipoIntermedio>>({
        {u"1", tiContaPropria}, {u"2", tiContaOrdem}, {u"3", tiEncomenda},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoIntermedio, TpcnTipoIntermedio, TipoIntermedioCodes);
