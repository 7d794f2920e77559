#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <array>
#include <string>
#include <string_view>

// Shared enumerations of a document as a whole, its issue and printing, and its
// parties, with their code conversions.

// Document and issue

// Environment the document belongs to.
FISCAL_ENUMERATION(TpcnTipoAmbiente, taProducao, taHomologacao);
inline constexpr auto TipoAmbienteCodes = [] {
    using enum TpcnTipoAmbiente;
    return std::to_array<CodeEntry<TpcnTipoAmbiente>>({{u"1", taProducao}, {u"2", taHomologacao}});
}();
FISCAL_CODE_CONVERSIONS(TipoAmbiente, TpcnTipoAmbiente, TipoAmbienteCodes);

// Entry or exit invoice.
FISCAL_ENUMERATION(TpcnTipoNFe, tnEntrada, tnSaida);
inline constexpr auto TipoNFeCodes = [] {
    using enum TpcnTipoNFe;
    return std::to_array<CodeEntry<TpcnTipoNFe>>({{u"0", tnEntrada}, {u"1", tnSaida}});
}();
FISCAL_CODE_CONVERSIONS(TipoNFe, TpcnTipoNFe, TipoNFeCodes);

// Form of issue.
FISCAL_ENUMERATION(TpcnTipoEmissao,
    teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine);
inline constexpr auto TipoEmissaoCodes = [] {
    using enum TpcnTipoEmissao;
    return std::to_array<CodeEntry<TpcnTipoEmissao>>({
        {u"1", teNormal}, {u"2", teContingencia}, {u"3", teSCAN}, {u"4", teDPEC}, {u"5", teFSDA},
        {u"6", teSVCAN}, {u"7", teSVCRS}, {u"8", teSVCSP}, {u"9", teOffLine},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoEmissao, TpcnTipoEmissao, TipoEmissaoCodes);

// Print layout of the auxiliary document.
FISCAL_ENUMERATION(TpcnTipoImpressao,
    tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica);
inline constexpr auto TipoImpressaoCodes = [] {
    using enum TpcnTipoImpressao;
    return std::to_array<CodeEntry<TpcnTipoImpressao>>({
        {u"0", tiSemGeracao}, {u"1", tiRetrato}, {u"2", tiPaisagem}, {u"3", tiSimplificado}, {u"4", tiNFCe},
        {u"5", tiMsgEletronica},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoImpressao, TpcnTipoImpressao, TipoImpressaoCodes);

// Issuing process.
FISCAL_ENUMERATION(TpcnProcessoEmissao,
    peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco);
inline constexpr auto ProcessoEmissaoCodes = [] {
    using enum TpcnProcessoEmissao;
    return std::to_array<CodeEntry<TpcnProcessoEmissao>>({
        {u"0", peAplicativoContribuinte}, {u"1", peAvulsaFisco}, {u"2", peAvulsaContribuinte},
        {u"3", peContribuinteAplicativoFisco},
    });
}();
FISCAL_CODE_CONVERSIONS(ProcessoEmissao, TpcnProcessoEmissao, ProcessoEmissaoCodes);

// Destination of the operation.
FISCAL_ENUMERATION(TpcnDestinoOperacao, doInterna, doInterestadual, doExterior);
inline constexpr auto DestinoOperacaoCodes = [] {
    using enum TpcnDestinoOperacao;
    return std::to_array<CodeEntry<TpcnDestinoOperacao>>({
        {u"1", doInterna}, {u"2", doInterestadual}, {u"3", doExterior},
    });
}();
FISCAL_CODE_CONVERSIONS(DestinoOperacao, TpcnDestinoOperacao, DestinoOperacaoCodes);

// Operation with a final consumer.
FISCAL_ENUMERATION(TpcnConsumidorFinal, cfNao, cfConsumidorFinal);
inline constexpr auto ConsumidorFinalCodes = [] {
    using enum TpcnConsumidorFinal;
    return std::to_array<CodeEntry<TpcnConsumidorFinal>>({{u"0", cfNao}, {u"1", cfConsumidorFinal}});
}();
FISCAL_CODE_CONVERSIONS(ConsumidorFinal, TpcnConsumidorFinal, ConsumidorFinalCodes);

// Buyer's presence.
FISCAL_ENUMERATION(TpcnPresencaComprador,
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento,
    pcOutros);
inline constexpr auto PresencaCompradorCodes = [] {
    using enum TpcnPresencaComprador;
    return std::to_array<CodeEntry<TpcnPresencaComprador>>({
        {u"0", pcNao}, {u"1", pcPresencial}, {u"2", pcInternet}, {u"3", pcTeleatendimento},
        {u"4", pcEntregaDomicilio}, {u"5", pcPresencialForaEstabelecimento}, {u"9", pcOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(PresencaComprador, TpcnPresencaComprador, PresencaCompradorCodes);

// Payment term; the empty code is ipNenhum.
FISCAL_ENUMERATION(TpcnIndicadorPagamento, ipVista, ipPrazo, ipOutras, ipNenhum);
inline constexpr auto IndicadorPagamentoCodes = [] {
    using enum TpcnIndicadorPagamento;
    return std::to_array<CodeEntry<TpcnIndicadorPagamento>>({
        {u"0", ipVista}, {u"1", ipPrazo}, {u"2", ipOutras}, {u"", ipNenhum},
    });
}();
FISCAL_CODE_CONVERSIONS(IndicadorPagamento, TpcnIndicadorPagamento, IndicadorPagamentoCodes);

// Model of a referenced fiscal printer receipt.
FISCAL_ENUMERATION(TpcnECFModRef, ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D);
inline constexpr auto ECFModRefCodes = [] {
    using enum TpcnECFModRef;
    return std::to_array<CodeEntry<TpcnECFModRef>>({
        {u"", ECFModRefVazio}, {u"2B", ECFModRef2B}, {u"2C", ECFModRef2C}, {u"2D", ECFModRef2D},
    });
}();
FISCAL_CODE_CONVERSIONS(ECFModRef, TpcnECFModRef, ECFModRefCodes);

// Origin of a referenced process.
FISCAL_ENUMERATION(TpcnIndicadorProcesso,
    ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros);
inline constexpr auto IndicadorProcessoCodes = [] {
    using enum TpcnIndicadorProcesso;
    return std::to_array<CodeEntry<TpcnIndicadorProcesso>>({
        {u"0", ipSEFAZ}, {u"1", ipJusticaFederal}, {u"2", ipJusticaEstadual}, {u"3", ipSecexRFB},
        {u"4", ipCONFAZ}, {u"9", ipOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(IndicadorProcesso, TpcnIndicadorProcesso, IndicadorProcessoCodes);
// Printed description of each origin; "" for an ordinal outside the type.
inline std::u16string IndicadorProcessoToDescription(TpcnIndicadorProcesso value)
{
    constexpr std::array<std::u16string_view, 6> descriptions{
        u"SEFAZ", u"JUSTIÇA FEDERAL", u"JUSTIÇA ESTADUAL", u"SECEX / RFB", u"CONFAZ", u"OUTROS"};
    const std::size_t index = Ordinal(value);
    return index < descriptions.size() ? std::u16string(descriptions[index]) : std::u16string();
}

// Yes or no; an empty code reads as tiSim with ok false.
FISCAL_ENUMERATION(TIndicador, tiSim, tiNao);
inline constexpr auto IndicadorCodes = [] {
    using enum TIndicador;
    return std::to_array<CodeEntry<TIndicador>>({{u"1", tiSim}, {u"0", tiNao}});
}();
FISCAL_CODE_CONVERSIONS(Indicador, TIndicador, IndicadorCodes);

// Parties and tax regimes

// Issuer's tax regime code; "" and "3" read as crtRegimeNormal, which writes "3".
FISCAL_ENUMERATION(TpcnCRT, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal);
inline constexpr auto CRTCodes = [] {
    using enum TpcnCRT;
    return std::to_array<CodeEntry<TpcnCRT>>({
        {u"", crtRegimeNormal}, {u"1", crtSimplesNacional}, {u"2", crtSimplesExcessoReceita},
        {u"3", crtRegimeNormal},
    });
}();
FISCAL_CODE_CONVERSIONS(CRT, TpcnCRT, CRTCodes);

// Receipt issuer's tax regime; "0" and "3" read as RTRegimeNormal, which writes "3".
FISCAL_ENUMERATION(TpcnRegTrib, RTSimplesNacional, RTRegimeNormal);
inline constexpr auto RegTribCodes = [] {
    using enum TpcnRegTrib;
    return std::to_array<CodeEntry<TpcnRegTrib>>({
        {u"0", RTRegimeNormal}, {u"1", RTSimplesNacional}, {u"3", RTRegimeNormal},
    });
}();
FISCAL_CODE_CONVERSIONS(RegTrib, TpcnRegTrib, RegTribCodes);

// Special municipal tax regime; an unlisted code gives the last value.
FISCAL_ENUMERATION(TpcnRegTribISSQN,
    RTISSMicroempresaMunicipal, RTISSEstimativa, RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI,
    RTISSMEEPP, RTISSNenhum);
inline constexpr auto RegTribISSQNCodes = [] {
    using enum TpcnRegTribISSQN;
    return std::to_array<CodeEntry<TpcnRegTribISSQN>>({
        {u"0", RTISSNenhum}, {u"1", RTISSMicroempresaMunicipal}, {u"2", RTISSEstimativa},
        {u"3", RTISSSociedadeProfissionais}, {u"4", RTISSCooperativa}, {u"5", RTISSMEI}, {u"6", RTISSMEEPP},
    });
}();
FISCAL_CODE_CONVERSIONS(RegTribISSQN, TpcnRegTribISSQN, RegTribISSQNCodes);

// Receipt issuer's ISSQN apportionment indicator.
FISCAL_ENUMERATION(TpcnindRatISSQN, irSim, irNao);
inline constexpr auto IndRatISSQNCodes = [] {
    using enum TpcnindRatISSQN;
    return std::to_array<CodeEntry<TpcnindRatISSQN>>({{u"S", irSim}, {u"N", irNao}});
}();
FISCAL_CODE_CONVERSIONS(IndRatISSQN, TpcnindRatISSQN, IndRatISSQNCodes);

// State registration status of the recipient or service taker.
FISCAL_ENUMERATION(TpcnindIEDest, inContribuinte, inIsento, inNaoContribuinte);
inline constexpr auto IndIEDestCodes = [] {
    using enum TpcnindIEDest;
    return std::to_array<CodeEntry<TpcnindIEDest>>({
        {u"1", inContribuinte}, {u"2", inIsento}, {u"9", inNaoContribuinte},
    });
}();
FISCAL_CODE_CONVERSIONS(IndIEDest, TpcnindIEDest, IndIEDestCodes);

// Author of an event.
FISCAL_ENUMERATION(TpcnTipoAutor,
    taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros);
inline constexpr auto TipoAutorCodes = [] {
    using enum TpcnTipoAutor;
    return std::to_array<CodeEntry<TpcnTipoAutor>>({
        {u"1", taEmpresaEmitente}, {u"2", taEmpresaDestinataria}, {u"3", taEmpresa}, {u"5", taFisco},
        {u"6", taRFB}, {u"9", taOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoAutor, TpcnTipoAutor, TipoAutorCodes);

// Operation on the issuer's CSC security code.
FISCAL_ENUMERATION(TpcnIndOperacao, ioConsultaCSC, ioNovoCSC, ioRevogaCSC);
inline constexpr auto IndOperacaoCodes = [] {
    using enum TpcnIndOperacao;
    return std::to_array<CodeEntry<TpcnIndOperacao>>({
        {u"1", ioConsultaCSC}, {u"2", ioNovoCSC}, {u"3", ioRevogaCSC},
    });
}();
FISCAL_CODE_CONVERSIONS(IndOperacao, TpcnIndOperacao, IndOperacaoCodes);

// Situation of a distributed document; read only.
FISCAL_ENUMERATION(TSituacaoDFe, snAutorizado, snDenegado, snCancelado, snEncerrado);
inline constexpr auto SituacaoDFeCodes = [] {
    using enum TSituacaoDFe;
    return std::to_array<CodeEntry<TSituacaoDFe>>({
        {u"1", snAutorizado}, {u"2", snDenegado}, {u"3", snCancelado}, {u"4", snEncerrado},
    });
}();
FISCAL_CODE_READ_CONVERSION(SituacaoDFe, TSituacaoDFe, SituacaoDFeCodes);

// Settings of writers, reports and configuration; they have no codes.

// Whether a writer emits the signature group.
FISCAL_ENUMERATION(TpcnTagAssinatura,
    taSempre, taNunca, taSomenteSeAssinada, taSomenteParaNaoAssinada);

// Output format of a writer.
FISCAL_ENUMERATION(TpcnFormatoGravacao, fgXML, fgTXT);

// Format of item details.
FISCAL_ENUMERATION(TDetFormato, tdetInteger, tdetMascara);

// Position of the receipt on a printed document.
FISCAL_ENUMERATION(TPosRecibo, prCabecalho, prRodape, prEsquerda);

// Layout of the receipt.
FISCAL_ENUMERATION(TPosReciboLayout, prlPadrao, prlBarra);

// Paper size.
FISCAL_ENUMERATION(TpcnTamanhoPapel, tpA4, tpA4_2vias, tpA5);

// When a writer emits an optional tag.
FISCAL_ENUMERATION(TForcarGeracaoTag, fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre);

