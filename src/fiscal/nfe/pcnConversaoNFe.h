#pragma once

#include "fiscal/common/ConversionEngine.h"
#include "fiscal/common/pcnConversaoEvento.h"

#include <string>

// Enumerations that only NF-e documents use, with their code conversions, the
// NF-e event-code converter and the layout version as a number.

// Layout version of an NF-e; it has no codes.
FISCAL_ENUMERATION(TpcnVersaoDF, ve200, ve300, ve310, ve400);

// Layout version as a number: 2, 3, 3.1 or 4; 0 for an ordinal outside the type.
inline double VersaoDFToNumber(TpcnVersaoDF value) noexcept
{
    switch (value) {
    case TpcnVersaoDF::ve200:
        return 2;
    case TpcnVersaoDF::ve300:
        return 3;
    case TpcnVersaoDF::ve310:
        return 3.1;
    case TpcnVersaoDF::ve400:
        return 4;
    }
    return 0;
}

// Document model: NF-e or NFC-e; written only.
FISCAL_ENUMERATION(TpcnModeloDF, moNFe, moNFCe);
inline constexpr auto ModeloDFCodes = [] {
    using enum TpcnModeloDF;
    return std::to_array<CodeEntry<TpcnModeloDF>>({{u"55", moNFe}, {u"65", moNFCe}});
}();
inline std::u16string ModeloDFToCode(TpcnModeloDF value)
{
    return EnumToCode(value, ModeloDFCodes);
}

// Purpose of the invoice.
FISCAL_ENUMERATION(TpcnFinalidadeNFe, fnNormal, fnComplementar, fnAjuste, fnDevolucao);
inline constexpr auto FinalidadeNFeCodes = [] {
    using enum TpcnFinalidadeNFe;
    return std::to_array<CodeEntry<TpcnFinalidadeNFe>>({
        {u"1", fnNormal}, {u"2", fnComplementar}, {u"3", fnAjuste}, {u"4", fnDevolucao},
    });
}();
FISCAL_CODE_CONVERSIONS(FinalidadeNFe, TpcnFinalidadeNFe, FinalidadeNFeCodes);

// Kind of operation of a vehicle sale; "0" is the last value.
FISCAL_ENUMERATION(TpcnTipoOperacao,
    toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros);
inline constexpr auto TipoOperacaoCodes = [] {
    using enum TpcnTipoOperacao;
    return std::to_array<CodeEntry<TpcnTipoOperacao>>({
        {u"1", toVendaConcessionaria}, {u"2", toFaturamentoDireto}, {u"3", toVendaDireta}, {u"0", toOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoOperacao, TpcnTipoOperacao, TipoOperacaoCodes);

// Condition of a vehicle sold.
FISCAL_ENUMERATION(TpcnCondicaoVeiculo, cvAcabado, cvInacabado, cvSemiAcabado);
inline constexpr auto CondicaoVeiculoCodes = [] {
    using enum TpcnCondicaoVeiculo;
    return std::to_array<CodeEntry<TpcnCondicaoVeiculo>>({
        {u"1", cvAcabado}, {u"2", cvInacabado}, {u"3", cvSemiAcabado},
    });
}();
FISCAL_CODE_CONVERSIONS(CondicaoVeiculo, TpcnCondicaoVeiculo, CondicaoVeiculoCodes);

// Kind of a weapon sold.
FISCAL_ENUMERATION(TpcnTipoArma, taUsoPermitido, taUsoRestrito);
inline constexpr auto TipoArmaCodes = [] {
    using enum TpcnTipoArma;
    return std::to_array<CodeEntry<TpcnTipoArma>>({{u"0", taUsoPermitido}, {u"1", taUsoRestrito}});
}();
FISCAL_CODE_CONVERSIONS(TipoArma, TpcnTipoArma, TipoArmaCodes);

// Production at relevant scale; the empty code is ieNenhum.
FISCAL_ENUMERATION(TpcnIndEscala, ieRelevante, ieNaoRelevante, ieNenhum);
inline constexpr auto IndEscalaCodes = [] {
    using enum TpcnIndEscala;
    return std::to_array<CodeEntry<TpcnIndEscala>>({
        {u"S", ieRelevante}, {u"N", ieNaoRelevante}, {u"", ieNenhum},
    });
}();
FISCAL_CODE_CONVERSIONS(IndEscala, TpcnIndEscala, IndEscalaCodes);

// Who pays the freight.
FISCAL_ENUMERATION(TpcnModalidadeFrete,
    mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario,
    mfSemFrete);
inline constexpr auto ModalidadeFreteCodes = [] {
    using enum TpcnModalidadeFrete;
    return std::to_array<CodeEntry<TpcnModalidadeFrete>>({
        {u"0", mfContaEmitente}, {u"1", mfContaDestinatario}, {u"2", mfContaTerceiros},
        {u"3", mfProprioRemetente}, {u"4", mfProprioDestinatario}, {u"9", mfSemFrete},
    });
}();
FISCAL_CODE_CONVERSIONS(ModalidadeFrete, TpcnModalidadeFrete, ModalidadeFreteCodes);

// Authorisation of an event: not permitted or permitted.
FISCAL_ENUMERATION(TAutorizacao, taNaoPermite, taPermite);
inline constexpr auto AutorizacaoCodes = [] {
    using enum TAutorizacao;
    return std::to_array<CodeEntry<TAutorizacao>>({{u"0", taNaoPermite}, {u"1", taPermite}});
}();
FISCAL_CODE_CONVERSIONS(Autorizacao, TAutorizacao, AutorizacaoCodes);

// Intermediary of the operation.
FISCAL_ENUMERATION(TindIntermed,
    iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador);
inline constexpr auto IndIntermedCodes = [] {
    using enum TindIntermed;
    return std::to_array<CodeEntry<TindIntermed>>({
        {u"", iiSemOperacao}, {u"0", iiOperacaoSemIntermediador}, {u"1", iiOperacaoComIntermediador},
    });
}();
FISCAL_CODE_CONVERSIONS(IndIntermed, TindIntermed, IndIntermedCodes);

// Kind of act of a referenced process; the empty code is the first entry.
FISCAL_ENUMERATION(TtpAto,
    taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS);
inline constexpr auto TpAtoCodes = [] {
    using enum TtpAto;
    return std::to_array<CodeEntry<TtpAto>>({
        {u"", taNenhum}, {u"08", taTermoAcordo}, {u"10", taRegimeEspecial}, {u"12", taAutorizacaoEspecifica},
        {u"14", taAjusteSNIEF}, {u"15", taConvenioICMS},
    });
}();
FISCAL_CODE_CONVERSIONS(TpAto, TtpAto, TpAtoCodes);

// Origin of a fuel: national or imported.
FISCAL_ENUMERATION(TindImport, iiNacional, iiImportado);
inline constexpr auto IndImportCodes = [] {
    using enum TindImport;
    return std::to_array<CodeEntry<TindImport>>({{u"0", iiNacional}, {u"1", iiImportado}});
}();
FISCAL_CODE_CONVERSIONS(IndImport, TindImport, IndImportCodes);

// Reason for a reduced ad rem rate.
FISCAL_ENUMERATION(TmotRedAdRem, motTranspColetivo, motOutros);
inline constexpr auto MotRedAdRemCodes = [] {
    using enum TmotRedAdRem;
    return std::to_array<CodeEntry<TmotRedAdRem>>({{u"1", motTranspColetivo}, {u"9", motOutros}});
}();
FISCAL_CODE_CONVERSIONS(MotRedAdRem, TmotRedAdRem, MotRedAdRemCodes);

// Event codes of NF-e events. "110112" reads as teCancSubst; a code not listed
// reads as teNaoMapeado with ok false.
inline constexpr auto TpEventoNFeCodes = [] {
    using enum TpcnTpEvento;
    return std::to_array<CodeEntry<TpcnTpEvento>>({
        {u"-99999", teNaoMapeado}, {u"110110", teCCe}, {u"110111", teCancelamento}, {u"110112", teCancSubst},
        {u"110140", teEPECNFe}, {u"111500", tePedProrrog1}, {u"111501", tePedProrrog2},
        {u"111502", teCanPedProrrog1}, {u"111503", teCanPedProrrog2}, {u"210200", teManifDestConfirmacao},
        {u"210210", teManifDestCiencia}, {u"210220", teManifDestDesconhecimento},
        {u"210240", teManifDestOperNaoRealizada}, {u"610600", teRegistroCTe},
        {u"610614", teMDFeAutorizadoComCTe}, {u"790700", teAverbacaoExportacao},
        {u"990900", teVistoriaSuframa}, {u"990910", teConfInternalizacao}, {u"110180", teComprEntrega},
        {u"610554", teRegPasAutMDFeComCte}, {u"610510", teRegPasNfeProMDFe},
        {u"610615", teCancelamentoMDFeAutComCTe}, {u"610610", teMDFeAutorizado},
        {u"110130", teComprEntregaNFe}, {u"110131", teCancComprEntregaNFe}, {u"110150", teAtorInteressadoNFe},
        {u"610130", teComprEntregaCTe}, {u"610131", teCancComprEntregaCTe}, {u"610601", teCTeCancelado},
    });
}();
FISCAL_CODE_READ_CONVERSION(TpEventoNFe, TpcnTpEvento, TpEventoNFeCodes);

// Registers CodeToTpEventoNFe under "NFe" in the process's event-type registry.
void RegisterNFeEventTypeConverter();
