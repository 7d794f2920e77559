#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <array>
#include <string>
#include <string_view>

// Shared enumerations of a document as a whole, its issue and printing, and its
// parties, with their code conversions.

// Document and issue

// Environment the document belongs to.
enum class TpcnTipoAmbiente : std::uint8_t { taProducao, taHomologacao };
inline constexpr auto TipoAmbienteCodes = [] {
    using enum TpcnTipoAmbiente;
    return std::to_array<CodeEntry<TpcnTipoAmbiente>>({{u"1", taProducao}, {u"2", taHomologacao}});
}();
static_assert(IsOneToOneTable(TipoAmbienteCodes, TpcnTipoAmbiente::taHomologacao));
inline TpcnTipoAmbiente CodeToTipoAmbiente(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoAmbienteCodes);
}
inline std::u16string TipoAmbienteToCode(TpcnTipoAmbiente value)
{
    return EnumToCode(value, TipoAmbienteCodes);
}

// Entry or exit invoice.
enum class TpcnTipoNFe : std::uint8_t { tnEntrada, tnSaida };
inline constexpr auto TipoNFeCodes = [] {
    using enum TpcnTipoNFe;
    return std::to_array<CodeEntry<TpcnTipoNFe>>({{u"0", tnEntrada}, {u"1", tnSaida}});
}();
static_assert(IsOneToOneTable(TipoNFeCodes, TpcnTipoNFe::tnSaida));
inline TpcnTipoNFe CodeToTipoNFe(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoNFeCodes);
}
inline std::u16string TipoNFeToCode(TpcnTipoNFe value)
{
    return EnumToCode(value, TipoNFeCodes);
}

// Form of issue.
enum class TpcnTipoEmissao : std::uint8_t {
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine,
};
inline constexpr auto TipoEmissaoCodes = [] {
    using enum TpcnTipoEmissao;
    return std::to_array<CodeEntry<TpcnTipoEmissao>>({
        {u"1", teNormal}, {u"2", teContingencia}, {u"3", teSCAN}, {u"4", teDPEC}, {u"5", teFSDA},
        {u"6", teSVCAN}, {u"7", teSVCRS}, {u"8", teSVCSP}, {u"9", teOffLine},
    });
}();
static_assert(IsOneToOneTable(TipoEmissaoCodes, TpcnTipoEmissao::teOffLine));
inline TpcnTipoEmissao CodeToTipoEmissao(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoEmissaoCodes);
}
inline std::u16string TipoEmissaoToCode(TpcnTipoEmissao value)
{
    return EnumToCode(value, TipoEmissaoCodes);
}

// Print layout of the auxiliary document.
enum class TpcnTipoImpressao : std::uint8_t {
    tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica,
};
inline constexpr auto TipoImpressaoCodes = [] {
    using enum TpcnTipoImpressao;
    return std::to_array<CodeEntry<TpcnTipoImpressao>>({
        {u"0", tiSemGeracao}, {u"1", tiRetrato}, {u"2", tiPaisagem}, {u"3", tiSimplificado}, {u"4", tiNFCe},
        {u"5", tiMsgEletronica},
    });
}();
static_assert(IsOneToOneTable(TipoImpressaoCodes, TpcnTipoImpressao::tiMsgEletronica));
inline TpcnTipoImpressao CodeToTipoImpressao(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoImpressaoCodes);
}
inline std::u16string TipoImpressaoToCode(TpcnTipoImpressao value)
{
    return EnumToCode(value, TipoImpressaoCodes);
}

// Issuing process.
enum class TpcnProcessoEmissao : std::uint8_t {
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco,
};
inline constexpr auto ProcessoEmissaoCodes = [] {
    using enum TpcnProcessoEmissao;
    return std::to_array<CodeEntry<TpcnProcessoEmissao>>({
        {u"0", peAplicativoContribuinte}, {u"1", peAvulsaFisco}, {u"2", peAvulsaContribuinte},
        {u"3", peContribuinteAplicativoFisco},
    });
}();
static_assert(IsOneToOneTable(ProcessoEmissaoCodes, TpcnProcessoEmissao::peContribuinteAplicativoFisco));
inline TpcnProcessoEmissao CodeToProcessoEmissao(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, ProcessoEmissaoCodes);
}
inline std::u16string ProcessoEmissaoToCode(TpcnProcessoEmissao value)
{
    return EnumToCode(value, ProcessoEmissaoCodes);
}

// Destination of the operation.
enum class TpcnDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
inline constexpr auto DestinoOperacaoCodes = [] {
    using enum TpcnDestinoOperacao;
    return std::to_array<CodeEntry<TpcnDestinoOperacao>>({
        {u"1", doInterna}, {u"2", doInterestadual}, {u"3", doExterior},
    });
}();
static_assert(IsOneToOneTable(DestinoOperacaoCodes, TpcnDestinoOperacao::doExterior));
inline TpcnDestinoOperacao CodeToDestinoOperacao(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, DestinoOperacaoCodes);
}
inline std::u16string DestinoOperacaoToCode(TpcnDestinoOperacao value)
{
    return EnumToCode(value, DestinoOperacaoCodes);
}

// Operation with a final consumer.
enum class TpcnConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
inline constexpr auto ConsumidorFinalCodes = [] {
    using enum TpcnConsumidorFinal;
    return std::to_array<CodeEntry<TpcnConsumidorFinal>>({{u"0", cfNao}, {u"1", cfConsumidorFinal}});
}();
static_assert(IsOneToOneTable(ConsumidorFinalCodes, TpcnConsumidorFinal::cfConsumidorFinal));
inline TpcnConsumidorFinal CodeToConsumidorFinal(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, ConsumidorFinalCodes);
}
inline std::u16string ConsumidorFinalToCode(TpcnConsumidorFinal value)
{
    return EnumToCode(value, ConsumidorFinalCodes);
}

// Buyer's presence.
enum class TpcnPresencaComprador : std::uint8_t {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento,
    pcOutros,
};
inline constexpr auto PresencaCompradorCodes = [] {
    using enum TpcnPresencaComprador;
    return std::to_array<CodeEntry<TpcnPresencaComprador>>({
        {u"0", pcNao}, {u"1", pcPresencial}, {u"2", pcInternet}, {u"3", pcTeleatendimento},
        {u"4", pcEntregaDomicilio}, {u"5", pcPresencialForaEstabelecimento}, {u"9", pcOutros},
    });
}();
static_assert(IsOneToOneTable(PresencaCompradorCodes, TpcnPresencaComprador::pcOutros));
inline TpcnPresencaComprador CodeToPresencaComprador(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, PresencaCompradorCodes);
}
inline std::u16string PresencaCompradorToCode(TpcnPresencaComprador value)
{
    return EnumToCode(value, PresencaCompradorCodes);
}

// Payment term; the empty code is ipNenhum.
enum class TpcnIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
inline constexpr auto IndicadorPagamentoCodes = [] {
    using enum TpcnIndicadorPagamento;
    return std::to_array<CodeEntry<TpcnIndicadorPagamento>>({
        {u"0", ipVista}, {u"1", ipPrazo}, {u"2", ipOutras}, {u"", ipNenhum},
    });
}();
static_assert(IsOneToOneTable(IndicadorPagamentoCodes, TpcnIndicadorPagamento::ipNenhum));
inline TpcnIndicadorPagamento CodeToIndicadorPagamento(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, IndicadorPagamentoCodes);
}
inline std::u16string IndicadorPagamentoToCode(TpcnIndicadorPagamento value)
{
    return EnumToCode(value, IndicadorPagamentoCodes);
}

// Model of a referenced fiscal printer receipt.
enum class TpcnECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
inline constexpr auto ECFModRefCodes = [] {
    using enum TpcnECFModRef;
    return std::to_array<CodeEntry<TpcnECFModRef>>({
        {u"", ECFModRefVazio}, {u"2B", ECFModRef2B}, {u"2C", ECFModRef2C}, {u"2D", ECFModRef2D},
    });
}();
static_assert(IsOneToOneTable(ECFModRefCodes, TpcnECFModRef::ECFModRef2D));
inline TpcnECFModRef CodeToECFModRef(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, ECFModRefCodes);
}
inline std::u16string ECFModRefToCode(TpcnECFModRef value)
{
    return EnumToCode(value, ECFModRefCodes);
}

// Origin of a referenced process.
enum class TpcnIndicadorProcesso : std::uint8_t {
    ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros,
};
inline constexpr auto IndicadorProcessoCodes = [] {
    using enum TpcnIndicadorProcesso;
    return std::to_array<CodeEntry<TpcnIndicadorProcesso>>({
        {u"0", ipSEFAZ}, {u"1", ipJusticaFederal}, {u"2", ipJusticaEstadual}, {u"3", ipSecexRFB},
        {u"4", ipCONFAZ}, {u"9", ipOutros},
    });
}();
static_assert(IsOneToOneTable(IndicadorProcessoCodes, TpcnIndicadorProcesso::ipOutros));
inline TpcnIndicadorProcesso CodeToIndicadorProcesso(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, IndicadorProcessoCodes);
}
inline std::u16string IndicadorProcessoToCode(TpcnIndicadorProcesso value)
{
    return EnumToCode(value, IndicadorProcessoCodes);
}
// Printed description of each origin; "" for an ordinal outside the type.
inline std::u16string IndicadorProcessoToDescription(TpcnIndicadorProcesso value)
{
    constexpr std::array<std::u16string_view, 6> descriptions{
        u"SEFAZ", u"JUSTIÇA FEDERAL", u"JUSTIÇA ESTADUAL", u"SECEX / RFB", u"CONFAZ", u"OUTROS"};
    const std::size_t index = Ordinal(value);
    return index < descriptions.size() ? std::u16string(descriptions[index]) : std::u16string();
}

// Yes or no; an empty code reads as tiSim with ok false.
enum class TIndicador : std::uint8_t { tiSim, tiNao };
inline constexpr auto IndicadorCodes = [] {
    using enum TIndicador;
    return std::to_array<CodeEntry<TIndicador>>({{u"1", tiSim}, {u"0", tiNao}});
}();
static_assert(IsOneToOneTable(IndicadorCodes, TIndicador::tiNao));
inline TIndicador CodeToIndicador(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, IndicadorCodes);
}
inline std::u16string IndicadorToCode(TIndicador value)
{
    return EnumToCode(value, IndicadorCodes);
}

// Parties and tax regimes

// Issuer's tax regime code; "" and "3" read as crtRegimeNormal, which writes "3".
enum class TpcnCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
inline constexpr auto CRTCodes = [] {
    using enum TpcnCRT;
    return std::to_array<CodeEntry<TpcnCRT>>({
        {u"", crtRegimeNormal}, {u"1", crtSimplesNacional}, {u"2", crtSimplesExcessoReceita},
        {u"3", crtRegimeNormal},
    });
}();
static_assert(IsReadTable(CRTCodes, TpcnCRT::crtRegimeNormal) && CRTCodes.size() == 4);
inline TpcnCRT CodeToCRT(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, CRTCodes);
}
inline std::u16string CRTToCode(TpcnCRT value)
{
    return EnumToCode(value, CRTCodes);
}

// Receipt issuer's tax regime; "0" and "3" read as RTRegimeNormal, which writes "3".
enum class TpcnRegTrib : std::uint8_t { RTSimplesNacional, RTRegimeNormal };
inline constexpr auto RegTribCodes = [] {
    using enum TpcnRegTrib;
    return std::to_array<CodeEntry<TpcnRegTrib>>({
        {u"0", RTRegimeNormal}, {u"1", RTSimplesNacional}, {u"3", RTRegimeNormal},
    });
}();
static_assert(IsReadTable(RegTribCodes, TpcnRegTrib::RTRegimeNormal) && RegTribCodes.size() == 3);
inline TpcnRegTrib CodeToRegTrib(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, RegTribCodes);
}
inline std::u16string RegTribToCode(TpcnRegTrib value)
{
    return EnumToCode(value, RegTribCodes);
}

// Special municipal tax regime; an unlisted code gives the last value.
enum class TpcnRegTribISSQN : std::uint8_t {
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI,
    RTISSMEEPP, RTISSNenhum,
};
inline constexpr auto RegTribISSQNCodes = [] {
    using enum TpcnRegTribISSQN;
    return std::to_array<CodeEntry<TpcnRegTribISSQN>>({
        {u"0", RTISSNenhum}, {u"1", RTISSMicroempresaMunicipal}, {u"2", RTISSEstimativa},
        {u"3", RTISSSociedadeProfissionais}, {u"4", RTISSCooperativa}, {u"5", RTISSMEI}, {u"6", RTISSMEEPP},
    });
}();
static_assert(IsOneToOneTable(RegTribISSQNCodes, TpcnRegTribISSQN::RTISSNenhum));
inline TpcnRegTribISSQN CodeToRegTribISSQN(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, RegTribISSQNCodes);
}
inline std::u16string RegTribISSQNToCode(TpcnRegTribISSQN value)
{
    return EnumToCode(value, RegTribISSQNCodes);
}

// Receipt issuer's ISSQN apportionment indicator.
enum class TpcnindRatISSQN : std::uint8_t { irSim, irNao };
inline constexpr auto IndRatISSQNCodes = [] {
    using enum TpcnindRatISSQN;
    return std::to_array<CodeEntry<TpcnindRatISSQN>>({{u"S", irSim}, {u"N", irNao}});
}();
static_assert(IsOneToOneTable(IndRatISSQNCodes, TpcnindRatISSQN::irNao));
inline TpcnindRatISSQN CodeToIndRatISSQN(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, IndRatISSQNCodes);
}
inline std::u16string IndRatISSQNToCode(TpcnindRatISSQN value)
{
    return EnumToCode(value, IndRatISSQNCodes);
}

// State registration status of the recipient or service taker.
enum class TpcnindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };
inline constexpr auto IndIEDestCodes = [] {
    using enum TpcnindIEDest;
    return std::to_array<CodeEntry<TpcnindIEDest>>({
        {u"1", inContribuinte}, {u"2", inIsento}, {u"9", inNaoContribuinte},
    });
}();
static_assert(IsOneToOneTable(IndIEDestCodes, TpcnindIEDest::inNaoContribuinte));
inline TpcnindIEDest CodeToIndIEDest(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, IndIEDestCodes);
}
inline std::u16string IndIEDestToCode(TpcnindIEDest value)
{
    return EnumToCode(value, IndIEDestCodes);
}

// Author of an event.
enum class TpcnTipoAutor : std::uint8_t {
    taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros,
};
inline constexpr auto TipoAutorCodes = [] {
    using enum TpcnTipoAutor;
    return std::to_array<CodeEntry<TpcnTipoAutor>>({
        {u"1", taEmpresaEmitente}, {u"2", taEmpresaDestinataria}, {u"3", taEmpresa}, {u"5", taFisco},
        {u"6", taRFB}, {u"9", taOutros},
    });
}();
static_assert(IsOneToOneTable(TipoAutorCodes, TpcnTipoAutor::taOutros));
inline TpcnTipoAutor CodeToTipoAutor(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, TipoAutorCodes);
}
inline std::u16string TipoAutorToCode(TpcnTipoAutor value)
{
    return EnumToCode(value, TipoAutorCodes);
}

// Operation on the issuer's CSC security code.
enum class TpcnIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
inline constexpr auto IndOperacaoCodes = [] {
    using enum TpcnIndOperacao;
    return std::to_array<CodeEntry<TpcnIndOperacao>>({
        {u"1", ioConsultaCSC}, {u"2", ioNovoCSC}, {u"3", ioRevogaCSC},
    });
}();
static_assert(IsOneToOneTable(IndOperacaoCodes, TpcnIndOperacao::ioRevogaCSC));
inline TpcnIndOperacao CodeToIndOperacao(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, IndOperacaoCodes);
}
inline std::u16string IndOperacaoToCode(TpcnIndOperacao value)
{
    return EnumToCode(value, IndOperacaoCodes);
}

// Situation of a distributed document; read only.
enum class TSituacaoDFe : std::uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };
inline constexpr auto SituacaoDFeCodes = [] {
    using enum TSituacaoDFe;
    return std::to_array<CodeEntry<TSituacaoDFe>>({
        {u"1", snAutorizado}, {u"2", snDenegado}, {u"3", snCancelado}, {u"4", snEncerrado},
    });
}();
static_assert(IsOneToOneTable(SituacaoDFeCodes, TSituacaoDFe::snEncerrado));
inline TSituacaoDFe CodeToSituacaoDFe(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, SituacaoDFeCodes);
}

// Settings of writers, reports and configuration; they have no codes.

// Whether a writer emits the signature group.
enum class TpcnTagAssinatura : std::uint8_t {
    taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada,
};

// Output format of a writer.
enum class TpcnFormatoGravacao : std::uint8_t { fgXML, fgTXT };

// Format of item details.
enum class TDetFormato : std::uint8_t { tdetInteger, tdetMascara };

// Position of the receipt on a printed document.
enum class TPosRecibo : std::uint8_t { prCabecalho, prRodape, prEsquerda };

// Layout of the receipt.
enum class TPosReciboLayout : std::uint8_t { prlPadrao, prlBarra };

// Paper size.
enum class TpcnTamanhoPapel : std::uint8_t { tpA4, tpA4_2vias, tpA5 };

// When a writer emits an optional tag.
enum class TForcarGeracaoTag : std::uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };

