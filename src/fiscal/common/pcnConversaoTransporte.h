#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <string>
#include <string_view>

// Shared enumerations of transport: CT-e modes, vehicles, units and documents,
// and the NF-e import transport, with their code conversions.

// Mode of transport of a CT-e.
enum class TpcteModal : std::uint8_t {
    mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal,
};
inline constexpr auto ModalCodes = [] {
    using enum TpcteModal;
    return std::to_array<CodeEntry<TpcteModal>>({
        {u"01", mdRodoviario}, {u"02", mdAereo}, {u"03", mdAquaviario}, {u"04", mdFerroviario},
        {u"05", mdDutoviario}, {u"06", mdMultimodal},
    });
}();
static_assert(IsOneToOneTable(ModalCodes, TpcteModal::mdMultimodal));
inline TpcteModal CodeToModal(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, ModalCodes);
}
inline std::u16string ModalToCode(TpcteModal value)
{
    return EnumToCode(value, ModalCodes);
}

// Wheel arrangement of a road vehicle.
enum class TpcteTipoRodado : std::uint8_t {
    trNaoAplicavel, trTruck, trToco, trCavaloMecanico, trVAN, trUtilitario, trOutros,
};
inline constexpr auto TipoRodadoCodes = [] {
    using enum TpcteTipoRodado;
    return std::to_array<CodeEntry<TpcteTipoRodado>>({
        {u"00", trNaoAplicavel}, {u"01", trTruck}, {u"02", trToco}, {u"03", trCavaloMecanico}, {u"04", trVAN},
        {u"05", trUtilitario}, {u"06", trOutros},
    });
}();
static_assert(IsOneToOneTable(TipoRodadoCodes, TpcteTipoRodado::trOutros));
inline TpcteTipoRodado CodeToTipoRodado(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoRodadoCodes);
}
inline std::u16string TipoRodadoToCode(TpcteTipoRodado value)
{
    return EnumToCode(value, TipoRodadoCodes);
}

// Body type of a road vehicle.
enum class TpcteTipoCarroceria : std::uint8_t {
    tcNaoAplicavel, tcAberta, tcFechada, tcGraneleira, tcPortaContainer, tcSider,
};
inline constexpr auto TipoCarroceriaCodes = [] {
    using enum TpcteTipoCarroceria;
    return std::to_array<CodeEntry<TpcteTipoCarroceria>>({
        {u"00", tcNaoAplicavel}, {u"01", tcAberta}, {u"02", tcFechada}, {u"03", tcGraneleira},
        {u"04", tcPortaContainer}, {u"05", tcSider},
    });
}();
static_assert(IsOneToOneTable(TipoCarroceriaCodes, TpcteTipoCarroceria::tcSider));
inline TpcteTipoCarroceria CodeToTipoCarroceria(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoCarroceriaCodes);
}
inline std::u16string TipoCarroceriaToCode(TpcteTipoCarroceria value)
{
    return EnumToCode(value, TipoCarroceriaCodes);
}

// Kind of vehicle owner.
enum class TpcteProp : std::uint8_t { tpTACAgregado, tpTACIndependente, tpOutros };
inline constexpr auto PropCodes = [] {
    using enum TpcteProp;
    return std::to_array<CodeEntry<TpcteProp>>({
        {u"0", tpTACAgregado}, {u"1", tpTACIndependente}, {u"2", tpOutros},
    });
}();
static_assert(IsOneToOneTable(PropCodes, TpcteProp::tpOutros));
inline TpcteProp CodeToProp(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, PropCodes);
}
inline std::u16string PropToCode(TpcteProp value)
{
    return EnumToCode(value, PropCodes);
}

// Model of a paper invoice carried.
enum class TpcteModeloNF : std::uint8_t { moNF011AAvulsa, moNFProdutor };
inline constexpr auto ModeloNFCodes = [] {
    using enum TpcteModeloNF;
    return std::to_array<CodeEntry<TpcteModeloNF>>({{u"01", moNF011AAvulsa}, {u"04", moNFProdutor}});
}();
static_assert(IsOneToOneTable(ModeloNFCodes, TpcteModeloNF::moNFProdutor));
inline TpcteModeloNF CodeToModeloNF(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, ModeloNFCodes);
}
inline std::u16string ModeloNFToCode(TpcteModeloNF value)
{
    return EnumToCode(value, ModeloNFCodes);
}

// Kind of transport unit.
enum class TpcnUnidTransp : std::uint8_t {
    utRodoTracao, utRodoReboque, utNavio, utBalsa, utAeronave, utVagao, utOutros,
};
inline constexpr auto UnidTranspCodes = [] {
    using enum TpcnUnidTransp;
    return std::to_array<CodeEntry<TpcnUnidTransp>>({
        {u"1", utRodoTracao}, {u"2", utRodoReboque}, {u"3", utNavio}, {u"4", utBalsa}, {u"5", utAeronave},
        {u"6", utVagao}, {u"7", utOutros},
    });
}();
static_assert(IsOneToOneTable(UnidTranspCodes, TpcnUnidTransp::utOutros));
inline TpcnUnidTransp CodeToUnidTransp(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, UnidTranspCodes);
}
inline std::u16string UnidTranspToCode(TpcnUnidTransp value)
{
    return EnumToCode(value, UnidTranspCodes);
}

// Kind of cargo unit.
enum class TpcnUnidCarga : std::uint8_t { ucContainer, ucULD, ucPallet, ucOutros };
inline constexpr auto UnidCargaCodes = [] {
    using enum TpcnUnidCarga;
    return std::to_array<CodeEntry<TpcnUnidCarga>>({
        {u"1", ucContainer}, {u"2", ucULD}, {u"3", ucPallet}, {u"4", ucOutros},
    });
}();
static_assert(IsOneToOneTable(UnidCargaCodes, TpcnUnidCarga::ucOutros));
inline TpcnUnidCarga CodeToUnidCarga(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, UnidCargaCodes);
}
inline std::u16string UnidCargaToCode(TpcnUnidCarga value)
{
    return EnumToCode(value, UnidCargaCodes);
}

// Unit of a cargo quantity.
enum class TUnidMed : std::uint8_t { uM3, uKG, uTON, uUNIDADE, uLITROS, uMMBTU };
inline constexpr auto UnidMedCodes = [] {
    using enum TUnidMed;
    return std::to_array<CodeEntry<TUnidMed>>({
        {u"00", uM3}, {u"01", uKG}, {u"02", uTON}, {u"03", uUNIDADE}, {u"04", uLITROS}, {u"05", uMMBTU},
    });
}();
static_assert(IsOneToOneTable(UnidMedCodes, TUnidMed::uMMBTU));
inline TUnidMed CodeToUnidMed(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, UnidMedCodes);
}
inline std::u16string UnidMedToCode(TUnidMed value)
{
    return EnumToCode(value, UnidMedCodes);
}

// Kind of waterway navigation.
enum class TTipoNavegacao : std::uint8_t { tnInterior, tnCabotagem };
inline constexpr auto TipoNavegacaoCodes = [] {
    using enum TTipoNavegacao;
    return std::to_array<CodeEntry<TTipoNavegacao>>({{u"0", tnInterior}, {u"1", tnCabotagem}});
}();
static_assert(IsOneToOneTable(TipoNavegacaoCodes, TTipoNavegacao::tnCabotagem));
inline TTipoNavegacao CodeToTipoNavegacao(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoNavegacaoCodes);
}
inline std::u16string TipoNavegacaoToCode(TTipoNavegacao value)
{
    return EnumToCode(value, TipoNavegacaoCodes);
}

// Transport route of an import declaration.
enum class TpcnTipoViaTransp : std::uint8_t {
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque,
};
inline constexpr auto TipoViaTranspCodes = [] {
    using enum TpcnTipoViaTransp;
    return std::to_array<CodeEntry<TpcnTipoViaTransp>>({
        {u"1", tvMaritima}, {u"2", tvFluvial}, {u"3", tvLacustre}, {u"4", tvAerea}, {u"5", tvPostal},
        {u"6", tvFerroviaria}, {u"7", tvRodoviaria}, {u"8", tvConduto}, {u"9", tvMeiosProprios},
        {u"10", tvEntradaSaidaFicta}, {u"11", tvCourier}, {u"12", tvEmMaos}, {u"13", tvPorReboque},
    });
}();
static_assert(IsOneToOneTable(TipoViaTranspCodes, TpcnTipoViaTransp::tvPorReboque));
inline TpcnTipoViaTransp CodeToTipoViaTransp(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoViaTranspCodes);
}
inline std::u16string TipoViaTranspToCode(TpcnTipoViaTransp value)
{
    return EnumToCode(value, TipoViaTranspCodes);
}

// Form of an import.
enum class TpcnTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
inline constexpr auto TipoIntermedioCodes = [] {
    using enum TpcnTipoIntermedio;
    return std::to_array<CodeEntry<TpcnTipoIntermedio>>({
        {u"1", tiContaPropria}, {u"2", tiContaOrdem}, {u"3", tiEncomenda},
    });
}();
static_assert(IsOneToOneTable(TipoIntermedioCodes, TpcnTipoIntermedio::tiEncomenda));
inline TpcnTipoIntermedio CodeToTipoIntermedio(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoIntermedioCodes);
}
inline std::u16string TipoIntermedioToCode(TpcnTipoIntermedio value)
{
    return EnumToCode(value, TipoIntermedioCodes);
}
