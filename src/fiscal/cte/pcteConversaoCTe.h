#pragma once

#include "fiscal/common/ConversionEngine.h"
#include "fiscal/common/pcnConversaoEvento.h"
#include "fiscal/common/pcnConversaoTransporte.h"

#include <string>

// Enumerations that only CT-e, CT-e OS and GTV-e documents and CT-e events use,
// with their code conversions, the CT-e event-code converter and the layout
// version and model lookups.

// Layout version of a CT-e.
FISCAL_ENUMERATION(TVersaoCTe, ve200, ve300, ve400);
inline constexpr auto VersaoCTeCodes = [] {
    using enum TVersaoCTe;
    return std::to_array<CodeEntry<TVersaoCTe>>({{u"2.00", ve200}, {u"3.00", ve300}, {u"4.00", ve400}});
}();
FISCAL_CODE_CONVERSIONS(VersaoCTe, TVersaoCTe, VersaoCTeCodes);

// Document model: CT-e, GTV-e or CT-e OS.
FISCAL_ENUMERATION(TModeloCTe, moCTe, moGTVe, moCTeOS);
inline constexpr auto ModeloCTeCodes = [] {
    using enum TModeloCTe;
    return std::to_array<CodeEntry<TModeloCTe>>({{u"57", moCTe}, {u"64", moGTVe}, {u"67", moCTeOS}});
}();
FISCAL_CODE_CONVERSIONS(ModeloCTe, TModeloCTe, ModeloCTeCodes);

// 2, 3 or 4 exactly; anything else gives ve200 with ok false.
inline TVersaoCTe NumberToVersaoCTe(bool& ok, double value) noexcept
{
    ok = true;
    if (value == 2)
        return TVersaoCTe::ve200;
    if (value == 3)
        return TVersaoCTe::ve300;
    if (value == 4)
        return TVersaoCTe::ve400;
    ok = false;
    return TVersaoCTe::ve200;
}

// 2, 3 or 4; 0 for an ordinal outside the type.
inline double VersaoCTeToNumber(TVersaoCTe value) noexcept
{
    switch (value) {
    case TVersaoCTe::ve200:
        return 2;
    case TVersaoCTe::ve300:
        return 3;
    case TVersaoCTe::ve400:
        return 4;
    }
    return 0;
}

// The layout version text, the same for every modal; "" for an ordinal outside
// either type.
inline std::u16string VersaoCTeModalToCode(TVersaoCTe version, TpcteModal modal)
{
    if (Ordinal(modal) > Ordinal(TpcteModal::mdMultimodal))
        return {};
    return VersaoCTeToCode(version);
}

// Name of the document kind: "GTVe", "CTeOS", otherwise "CTe".
inline std::u16string ModeloCTeToDocName(TModeloCTe value)
{
    switch (value) {
    case TModeloCTe::moGTVe:
        return u"GTVe";
    case TModeloCTe::moCTeOS:
        return u"CTeOS";
    default:
        return u"CTe";
    }
}

// Payment of the service.
FISCAL_ENUMERATION(TpcteFormaPagamento, fpPago, fpAPagar, fpOutros);
inline constexpr auto FormaPagamentoCTeCodes = [] {
    using enum TpcteFormaPagamento;
    return std::to_array<CodeEntry<TpcteFormaPagamento>>({{u"0", fpPago}, {u"1", fpAPagar}, {u"2", fpOutros}});
}();
FISCAL_CODE_CONVERSIONS(FormaPagamentoCTe, TpcteFormaPagamento, FormaPagamentoCTeCodes);

// Kind of CT-e.
FISCAL_ENUMERATION(TpcteTipoCTe, tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe);
inline constexpr auto TipoCTeCodes = [] {
    using enum TpcteTipoCTe;
    return std::to_array<CodeEntry<TpcteTipoCTe>>({
        {u"0", tcNormal}, {u"1", tcComplemento}, {u"2", tcAnulacao}, {u"3", tcSubstituto}, {u"4", tcGTVe},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoCTe, TpcteTipoCTe, TipoCTeCodes);

// Kind of service; there is no code "5".
FISCAL_ENUMERATION(TpcteTipoServico,
    tsNormal, tsSubcontratacao, tsRedespacho, tsIntermediario, tsMultimodal, tsTranspPessoas, tsTranspValores,
    tsExcessoBagagem, tsGTV);
inline constexpr auto TipoServicoCodes = [] {
    using enum TpcteTipoServico;
    return std::to_array<CodeEntry<TpcteTipoServico>>({
        {u"0", tsNormal}, {u"1", tsSubcontratacao}, {u"2", tsRedespacho}, {u"3", tsIntermediario},
        {u"4", tsMultimodal}, {u"6", tsTranspPessoas}, {u"7", tsTranspValores}, {u"8", tsExcessoBagagem},
        {u"9", tsGTV},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoServico, TpcteTipoServico, TipoServicoCodes);

// Whether the receiver collects the goods.
FISCAL_ENUMERATION(TpcteRetira, rtSim, rtNao);
inline constexpr auto RetiraCodes = [] {
    using enum TpcteRetira;
    return std::to_array<CodeEntry<TpcteRetira>>({{u"0", rtSim}, {u"1", rtNao}});
}();
FISCAL_CODE_CONVERSIONS(Retira, TpcteRetira, RetiraCodes);

// Who takes the service.
FISCAL_ENUMERATION(TpcteTomador, tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros);
inline constexpr auto TomadorCodes = [] {
    using enum TpcteTomador;
    return std::to_array<CodeEntry<TpcteTomador>>({
        {u"0", tmRemetente}, {u"1", tmExpedidor}, {u"2", tmRecebedor}, {u"3", tmDestinatario},
        {u"4", tmOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(Tomador, TpcteTomador, TomadorCodes);

// Whether the road transport is a full load.
FISCAL_ENUMERATION(TpcteLotacao, ltNao, ltSim);
inline constexpr auto LotacaoCodes = [] {
    using enum TpcteLotacao;
    return std::to_array<CodeEntry<TpcteLotacao>>({{u"0", ltNao}, {u"1", ltSim}});
}();
FISCAL_CODE_CONVERSIONS(Lotacao, TpcteLotacao, LotacaoCodes);

// Direction of a waterway voyage.
FISCAL_ENUMERATION(TpcteDirecao, drNorte, drLeste, drSul, drOeste);
inline constexpr auto DirecaoCodes = [] {
    using enum TpcteDirecao;
    return std::to_array<CodeEntry<TpcteDirecao>>({
        {u"N", drNorte}, {u"L", drLeste}, {u"S", drSul}, {u"O", drOeste},
    });
}();
FISCAL_CODE_CONVERSIONS(Direcao, TpcteDirecao, DirecaoCodes);

// Kind of railway traffic.
FISCAL_ENUMERATION(TpcteTipoTrafego, ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario);
inline constexpr auto TipoTrafegoCodes = [] {
    using enum TpcteTipoTrafego;
    return std::to_array<CodeEntry<TpcteTipoTrafego>>({
        {u"0", ttProprio}, {u"1", ttMutuo}, {u"2", ttRodoferroviario}, {u"3", ttRodoviario},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoTrafego, TpcteTipoTrafego, TipoTrafegoCodes);

// Kind of the delivery date or period.
FISCAL_ENUMERATION(TpcteTipoDataPeriodo,
    tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado);
inline constexpr auto TipoDataPeriodoCodes = [] {
    using enum TpcteTipoDataPeriodo;
    return std::to_array<CodeEntry<TpcteTipoDataPeriodo>>({
        {u"0", tdSemData}, {u"1", tdNaData}, {u"2", tdAteData}, {u"3", tdApartirData}, {u"4", tdNoPeriodo},
        {u"N", tdNaoInformado},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoDataPeriodo, TpcteTipoDataPeriodo, TipoDataPeriodoCodes);

// Kind of the delivery time or interval.
FISCAL_ENUMERATION(TpcteTipoHorarioIntervalo,
    thSemHorario, thNoHorario, thAteHorario, thApartirHorario, thNoIntervalo, thNaoInformado);
inline constexpr auto TipoHorarioIntervaloCodes = [] {
    using enum TpcteTipoHorarioIntervalo;
    return std::to_array<CodeEntry<TpcteTipoHorarioIntervalo>>({
        {u"0", thSemHorario}, {u"1", thNoHorario}, {u"2", thAteHorario}, {u"3", thApartirHorario},
        {u"4", thNoIntervalo}, {u"N", thNaoInformado},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoHorarioIntervalo, TpcteTipoHorarioIntervalo, TipoHorarioIntervaloCodes);

// Kind of another document carried.
FISCAL_ENUMERATION(TpcteTipoDocumento, tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros);
inline constexpr auto TipoDocumentoCodes = [] {
    using enum TpcteTipoDocumento;
    return std::to_array<CodeEntry<TpcteTipoDocumento>>({
        {u"00", tdDeclaracao}, {u"10", tdDutoviario}, {u"59", tdCFeSAT}, {u"65", tdNFCe}, {u"99", tdOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoDocumento, TpcteTipoDocumento, TipoDocumentoCodes);

// Kind of a previous paper transport document.
FISCAL_ENUMERATION(TpcteTipoDocumentoAnterior,
    daCTRC, daCTAC, daACT, daNF7, daNF27, daCAN, daCTMC, daATRE, daDTA, daCAI, daCCPI, daCA, daTIF, daBL,
    daOutros);
inline constexpr auto TipoDocumentoAnteriorCodes = [] {
    using enum TpcteTipoDocumentoAnterior;
    return std::to_array<CodeEntry<TpcteTipoDocumentoAnterior>>({
        {u"00", daCTRC}, {u"01", daCTAC}, {u"02", daACT}, {u"03", daNF7}, {u"04", daNF27}, {u"05", daCAN},
        {u"06", daCTMC}, {u"07", daATRE}, {u"08", daDTA}, {u"09", daCAI}, {u"10", daCCPI}, {u"11", daCA},
        {u"12", daTIF}, {u"13", daBL}, {u"99", daOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(TipoDocumentoAnterior, TpcteTipoDocumentoAnterior, TipoDocumentoAnteriorCodes);

// Whether a vehicle is owned or a third party's.
FISCAL_ENUMERATION(TpcteTipoPropriedade, tpProprio, tpTerceiro);
inline constexpr auto TipoPropriedadeCodes = [] {
    using enum TpcteTipoPropriedade;
    return std::to_array<CodeEntry<TpcteTipoPropriedade>>({{u"P", tpProprio}, {u"T", tpTerceiro}});
}();
FISCAL_CODE_CONVERSIONS(TipoPropriedade, TpcteTipoPropriedade, TipoPropriedadeCodes);

// Railway of origin or of destination in mutual traffic.
FISCAL_ENUMERATION(TpcteTrafegoMutuo, tmOrigem, tmDestino);
inline constexpr auto TrafegoMutuoCodes = [] {
    using enum TpcteTrafegoMutuo;
    return std::to_array<CodeEntry<TpcteTrafegoMutuo>>({{u"1", tmOrigem}, {u"2", tmDestino}});
}();
FISCAL_CODE_CONVERSIONS(TrafegoMutuo, TpcteTrafegoMutuo, TrafegoMutuoCodes);

// Whether a multimodal document is negotiable.
FISCAL_ENUMERATION(TpcnindNegociavel, inNaoNegociavel, inNegociavel);
inline constexpr auto IndNegociavelCodes = [] {
    using enum TpcnindNegociavel;
    return std::to_array<CodeEntry<TpcnindNegociavel>>({{u"0", inNaoNegociavel}, {u"1", inNegociavel}});
}();
FISCAL_CODE_CONVERSIONS(IndNegociavel, TpcnindNegociavel, IndNegociavelCodes);

// Traction unit or trailer.
FISCAL_ENUMERATION(TpcteTipoVeiculo, tvTracao, tvReboque);
inline constexpr auto TipoVeiculoCodes = [] {
    using enum TpcteTipoVeiculo;
    return std::to_array<CodeEntry<TpcteTipoVeiculo>>({{u"0", tvTracao}, {u"1", tvReboque}});
}();
FISCAL_CODE_CONVERSIONS(TipoVeiculo, TpcteTipoVeiculo, TipoVeiculoCodes);

// Who is responsible for the insurance.
FISCAL_ENUMERATION(TpcteRspSeg,
    rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico);
inline constexpr auto RspSegCodes = [] {
    using enum TpcteRspSeg;
    return std::to_array<CodeEntry<TpcteRspSeg>>({
        {u"0", rsRemetente}, {u"1", rsExpedidor}, {u"2", rsRecebedor}, {u"3", rsDestinatario},
        {u"4", rsEmitenteCTe}, {u"5", rsTomadorServico},
    });
}();
FISCAL_CODE_CONVERSIONS(RspSeg, TpcteRspSeg, RspSegCodes);

// Kind of valuables carried.
FISCAL_ENUMERATION(TEspecie, teNumerario, teCheque, teMoeda, teOutros);
inline constexpr auto EspecieCodes = [] {
    using enum TEspecie;
    return std::to_array<CodeEntry<TEspecie>>({
        {u"1", teNumerario}, {u"2", teCheque}, {u"3", teMoeda}, {u"4", teOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(Especie, TEspecie, EspecieCodes);

// Handling information of the cargo. Layout 2.00 has a table of its own without
// zero padding and without codes for imPI965 to imPI970.
FISCAL_ENUMERATION(TpInfManu,
    imCEEAV, imAPCDEA, imSAC, imAPDENR, imAPQI, imGSR, imNR, imAPCC, imAAGA, imPI965, imPI966, imPI967,
    imPI968, imPI969, imPI970, imOUTRO);
inline constexpr auto PInfManuCodes = [] {
    using enum TpInfManu;
    return std::to_array<CodeEntry<TpInfManu>>({
        {u"01", imCEEAV}, {u"02", imAPCDEA}, {u"03", imSAC}, {u"04", imAPDENR}, {u"05", imAPQI},
        {u"06", imGSR}, {u"07", imNR}, {u"08", imAPCC}, {u"09", imAAGA}, {u"10", imPI965}, {u"11", imPI966},
        {u"12", imPI967}, {u"13", imPI968}, {u"14", imPI969}, {u"15", imPI970}, {u"99", imOUTRO},
    });
}();
FISCAL_CODE_CONVERSIONS(PInfManu, TpInfManu, PInfManuCodes);
inline constexpr auto PInfManuVe200Codes = [] {
    using enum TpInfManu;
    return std::to_array<CodeEntry<TpInfManu>>({
        {u"1", imCEEAV}, {u"2", imAPCDEA}, {u"3", imSAC}, {u"4", imAPDENR}, {u"5", imAPQI}, {u"6", imGSR},
        {u"7", imNR}, {u"8", imAPCC}, {u"9", imAAGA}, {u"99", imOUTRO},
    });
}();
FISCAL_CODE_CONVERSIONS(PInfManuVe200, TpInfManu, PInfManuVe200Codes);

// Unit of a dangerous product's quantity.
FISCAL_ENUMERATION(TpUniMed, umKG, umKGG, umLitros, umTI, umUnidades);
inline constexpr auto PUniMedCodes = [] {
    using enum TpUniMed;
    return std::to_array<CodeEntry<TpUniMed>>({
        {u"1", umKG}, {u"2", umKGG}, {u"3", umLitros}, {u"4", umTI}, {u"5", umUnidades},
    });
}();
FISCAL_CODE_CONVERSIONS(PUniMed, TpUniMed, PUniMedCodes);

// Kind of a passenger charter; the third value is named tpContinuo.
FISCAL_ENUMERATION(TtpFretamento, tfNenhum, tfEventual, tpContinuo);
inline constexpr auto TpFretamentoCodes = [] {
    using enum TtpFretamento;
    return std::to_array<CodeEntry<TtpFretamento>>({{u"", tfNenhum}, {u"1", tfEventual}, {u"2", tpContinuo}});
}();
FISCAL_CODE_CONVERSIONS(TpFretamento, TtpFretamento, TpFretamentoCodes);

// Kind of a valuables transport component.
FISCAL_ENUMERATION(TtpComp, tcCustodia, tcEmbarque, tcTempodeespera, tcMalote, tcAdValorem, tcOutros);
inline constexpr auto TpCompCodes = [] {
    using enum TtpComp;
    return std::to_array<CodeEntry<TtpComp>>({
        {u"1", tcCustodia}, {u"2", tcEmbarque}, {u"3", tcTempodeespera}, {u"4", tcMalote}, {u"5", tcAdValorem},
        {u"6", tcOutros},
    });
}();
FISCAL_CODE_CONVERSIONS(TpComp, TtpComp, TpCompCodes);

// National or foreign cash.
FISCAL_ENUMERATION(TtpNumerario, tnNacional, tnEstrangeiro);
inline constexpr auto TpNumerarioCodes = [] {
    using enum TtpNumerario;
    return std::to_array<CodeEntry<TtpNumerario>>({{u"1", tnNacional}, {u"2", tnEstrangeiro}});
}();
FISCAL_CODE_CONVERSIONS(TpNumerario, TtpNumerario, TpNumerarioCodes);

// Issuer's tax regime code of a CT-e.
FISCAL_ENUMERATION(TCRT,
    crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI);
inline constexpr auto CRTCTeCodes = [] {
    using enum TCRT;
    return std::to_array<CodeEntry<TCRT>>({
        {u"", crtNenhum}, {u"1", crtSimplesNacional}, {u"2", crtSimplesExcessoReceita},
        {u"3", crtRegimeNormal}, {u"4", crtSimplesNacionalMEI},
    });
}();
FISCAL_CODE_CONVERSIONS(CRTCTe, TCRT, CRTCTeCodes);

// Reason for a failed delivery.
FISCAL_ENUMERATION(TtpMotivo, tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro);
inline constexpr auto TpMotivoCodes = [] {
    using enum TtpMotivo;
    return std::to_array<CodeEntry<TtpMotivo>>({
        {u"1", tmNaoEncontrado}, {u"2", tmRecusa}, {u"3", tmInexistente}, {u"4", tmOutro},
    });
}();
FISCAL_CODE_CONVERSIONS(TpMotivo, TtpMotivo, TpMotivoCodes);

// Event codes of CT-e events; a code not listed reads as teNaoMapeado with ok false.
inline constexpr auto TpEventoCTeCodes = [] {
    using enum TpcnTpEvento;
    return std::to_array<CodeEntry<TpcnTpEvento>>({
        {u"-99999", teNaoMapeado}, {u"110110", teCCe}, {u"110111", teCancelamento}, {u"110113", teEPEC},
        {u"110160", teMultiModal}, {u"110170", teGTV}, {u"110180", teComprEntrega},
        {u"110181", teCancComprEntrega}, {u"610110", tePrestDesacordo}, {u"310610", teMDFeAutorizado2},
        {u"310611", teMDFeCancelado2}, {u"610111", teCancPrestDesacordo}, {u"110190", teInsucessoEntregaCTe},
        {u"110191", teCancInsucessoEntregaCTe},
    });
}();
FISCAL_CODE_READ_CONVERSION(TpEventoCTe, TpcnTpEvento, TpEventoCTeCodes);

// Registers CodeToTpEventoCTe under "CTe" in the process's event-type registry.
void RegisterCTeEventTypeConverter();
