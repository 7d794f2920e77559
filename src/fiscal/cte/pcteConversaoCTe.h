#pragma once

#include "fiscal/common/ConversionEngine.h"
#include "fiscal/common/pcnConversaoEvento.h"
#include "fiscal/common/pcnConversaoTransporte.h"

#include <string>

// Enumerations that only CT-e, CT-e OS and GTV-e documents and CT-e events use,
// with their code conversions, the CT-e event-code converter and the layout
// version and model lookups.

// Layout version of a CT-e.
enum class TVersaoCTe : std::uint8_t { ve200, ve300, ve400 };
inline constexpr auto VersaoCTeCodes = [] {
    using enum TVersaoCTe;
    return std::to_array<CodeEntry<TVersaoCTe>>({{u"2.00", ve200}, {u"3.00", ve300}, {u"4.00", ve400}});
}();
static_assert(IsOneToOneTable(VersaoCTeCodes, TVersaoCTe::ve400));
FISCAL_CODE_CONVERSIONS(VersaoCTe, TVersaoCTe, VersaoCTeCodes);

// Document model: CT-e, GTV-e or CT-e OS.
enum class TModeloCTe : std::uint8_t { moCTe, moGTVe, moCTeOS };
inline constexpr auto ModeloCTeCodes = [] {
    using enum TModeloCTe;
    return std::to_array<CodeEntry<TModeloCTe>>({{u"57", moCTe}, {u"64", moGTVe}, {u"67", moCTeOS}});
}();
static_assert(IsOneToOneTable(ModeloCTeCodes, TModeloCTe::moCTeOS));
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
enum class TpcteFormaPagamento : std::uint8_t { fpPago, fpAPagar, fpOutros };
inline constexpr auto FormaPagamentoCTeCodes = [] {
    using enum TpcteFormaPagamento;
    return std::to_array<CodeEntry<TpcteFormaPagamento>>({{u"0", fpPago}, {u"1", fpAPagar}, {u"2", fpOutros}});
}();
static_assert(IsOneToOneTable(FormaPagamentoCTeCodes, TpcteFormaPagamento::fpOutros));
FISCAL_CODE_CONVERSIONS(FormaPagamentoCTe, TpcteFormaPagamento, FormaPagamentoCTeCodes);

// Kind of CT-e.
enum class TpcteTipoCTe : std::uint8_t { tcNormal, tcComplemento, tcAnulacao, tcSubstituto, tcGTVe };
inline constexpr auto TipoCTeCodes = [] {
    using enum TpcteTipoCTe;
    return std::to_array<CodeEntry<TpcteTipoCTe>>({
        {u"0", tcNormal}, {u"1", tcComplemento}, {u"2", tcAnulacao}, {u"3", tcSubstituto}, {u"4", tcGTVe},
    });
}();
static_assert(IsOneToOneTable(TipoCTeCodes, TpcteTipoCTe::tcGTVe));
FISCAL_CODE_CONVERSIONS(TipoCTe, TpcteTipoCTe, TipoCTeCodes);

// Kind of service; there is no code "5".
enum class TpcteTipoServico : std::uint8_t {
    tsNormal, tsSubcontratacao, tsRedespacho, tsIntermediario, tsMultimodal, tsTranspPessoas, tsTranspValores,
    tsExcessoBagagem, tsGTV,
};
inline constexpr auto TipoServicoCodes = [] {
    using enum TpcteTipoServico;
    return std::to_array<CodeEntry<TpcteTipoServico>>({
        {u"0", tsNormal}, {u"1", tsSubcontratacao}, {u"2", tsRedespacho}, {u"3", tsIntermediario},
        {u"4", tsMultimodal}, {u"6", tsTranspPessoas}, {u"7", tsTranspValores}, {u"8", tsExcessoBagagem},
        {u"9", tsGTV},
    });
}();
static_assert(IsOneToOneTable(TipoServicoCodes, TpcteTipoServico::tsGTV));
FISCAL_CODE_CONVERSIONS(TipoServico, TpcteTipoServico, TipoServicoCodes);

// Whether the receiver collects the goods.
enum class TpcteRetira : std::uint8_t { rtSim, rtNao };
inline constexpr auto RetiraCodes = [] {
    using enum TpcteRetira;
    return std::to_array<CodeEntry<TpcteRetira>>({{u"0", rtSim}, {u"1", rtNao}});
}();
static_assert(IsOneToOneTable(RetiraCodes, TpcteRetira::rtNao));
FISCAL_CODE_CONVERSIONS(Retira, TpcteRetira, RetiraCodes);

// Who takes the service.
enum class TpcteTomador : std::uint8_t { tmRemetente, tmExpedidor, tmRecebedor, tmDestinatario, tmOutros };
inline constexpr auto TomadorCodes = [] {
    using enum TpcteTomador;
    return std::to_array<CodeEntry<TpcteTomador>>({
        {u"0", tmRemetente}, {u"1", tmExpedidor}, {u"2", tmRecebedor}, {u"3", tmDestinatario},
        {u"4", tmOutros},
    });
}();
static_assert(IsOneToOneTable(TomadorCodes, TpcteTomador::tmOutros));
FISCAL_CODE_CONVERSIONS(Tomador, TpcteTomador, TomadorCodes);

// Whether the road transport is a full load.
enum class TpcteLotacao : std::uint8_t { ltNao, ltSim };
inline constexpr auto LotacaoCodes = [] {
    using enum TpcteLotacao;
    return std::to_array<CodeEntry<TpcteLotacao>>({{u"0", ltNao}, {u"1", ltSim}});
}();
static_assert(IsOneToOneTable(LotacaoCodes, TpcteLotacao::ltSim));
FISCAL_CODE_CONVERSIONS(Lotacao, TpcteLotacao, LotacaoCodes);

// Direction of a waterway voyage.
enum class TpcteDirecao : std::uint8_t { drNorte, drLeste, drSul, drOeste };
inline constexpr auto DirecaoCodes = [] {
    using enum TpcteDirecao;
    return std::to_array<CodeEntry<TpcteDirecao>>({
        {u"N", drNorte}, {u"L", drLeste}, {u"S", drSul}, {u"O", drOeste},
    });
}();
static_assert(IsOneToOneTable(DirecaoCodes, TpcteDirecao::drOeste));
FISCAL_CODE_CONVERSIONS(Direcao, TpcteDirecao, DirecaoCodes);

// Kind of railway traffic.
enum class TpcteTipoTrafego : std::uint8_t { ttProprio, ttMutuo, ttRodoferroviario, ttRodoviario };
inline constexpr auto TipoTrafegoCodes = [] {
    using enum TpcteTipoTrafego;
    return std::to_array<CodeEntry<TpcteTipoTrafego>>({
        {u"0", ttProprio}, {u"1", ttMutuo}, {u"2", ttRodoferroviario}, {u"3", ttRodoviario},
    });
}();
static_assert(IsOneToOneTable(TipoTrafegoCodes, TpcteTipoTrafego::ttRodoviario));
FISCAL_CODE_CONVERSIONS(TipoTrafego, TpcteTipoTrafego, TipoTrafegoCodes);

// Kind of the delivery date or period.
enum class TpcteTipoDataPeriodo : std::uint8_t {
    tdSemData, tdNaData, tdAteData, tdApartirData, tdNoPeriodo, tdNaoInformado,
};
inline constexpr auto TipoDataPeriodoCodes = [] {
    using enum TpcteTipoDataPeriodo;
    return std::to_array<CodeEntry<TpcteTipoDataPeriodo>>({
        {u"0", tdSemData}, {u"1", tdNaData}, {u"2", tdAteData}, {u"3", tdApartirData}, {u"4", tdNoPeriodo},
        {u"N", tdNaoInformado},
    });
}();
static_assert(IsOneToOneTable(TipoDataPeriodoCodes, TpcteTipoDataPeriodo::tdNaoInformado));
FISCAL_CODE_CONVERSIONS(TipoDataPeriodo, TpcteTipoDataPeriodo, TipoDataPeriodoCodes);

// Kind of the delivery time or interval.
enum class TpcteTipoHorarioIntervalo : std::uint8_t {
    thSemHorario, thNoHorario, thAteHorario, thApartirHorario, thNoIntervalo, thNaoInformado,
};
inline constexpr auto TipoHorarioIntervaloCodes = [] {
    using enum TpcteTipoHorarioIntervalo;
    return std::to_array<CodeEntry<TpcteTipoHorarioIntervalo>>({
        {u"0", thSemHorario}, {u"1", thNoHorario}, {u"2", thAteHorario}, {u"3", thApartirHorario},
        {u"4", thNoIntervalo}, {u"N", thNaoInformado},
    });
}();
static_assert(IsOneToOneTable(TipoHorarioIntervaloCodes, TpcteTipoHorarioIntervalo::thNaoInformado));
FISCAL_CODE_CONVERSIONS(TipoHorarioIntervalo, TpcteTipoHorarioIntervalo, TipoHorarioIntervaloCodes);

// Kind of another document carried.
enum class TpcteTipoDocumento : std::uint8_t { tdDeclaracao, tdDutoviario, tdCFeSAT, tdNFCe, tdOutros };
inline constexpr auto TipoDocumentoCodes = [] {
    using enum TpcteTipoDocumento;
    return std::to_array<CodeEntry<TpcteTipoDocumento>>({
        {u"00", tdDeclaracao}, {u"10", tdDutoviario}, {u"59", tdCFeSAT}, {u"65", tdNFCe}, {u"99", tdOutros},
    });
}();
static_assert(IsOneToOneTable(TipoDocumentoCodes, TpcteTipoDocumento::tdOutros));
FISCAL_CODE_CONVERSIONS(TipoDocumento, TpcteTipoDocumento, TipoDocumentoCodes);

// Kind of a previous paper transport document.
enum class TpcteTipoDocumentoAnterior : std::uint8_t {
    daCTRC, daCTAC, daACT, daNF7, daNF27, daCAN, daCTMC, daATRE, daDTA, daCAI, daCCPI, daCA, daTIF, daBL,
    daOutros,
};
inline constexpr auto TipoDocumentoAnteriorCodes = [] {
    using enum TpcteTipoDocumentoAnterior;
    return std::to_array<CodeEntry<TpcteTipoDocumentoAnterior>>({
        {u"00", daCTRC}, {u"01", daCTAC}, {u"02", daACT}, {u"03", daNF7}, {u"04", daNF27}, {u"05", daCAN},
        {u"06", daCTMC}, {u"07", daATRE}, {u"08", daDTA}, {u"09", daCAI}, {u"10", daCCPI}, {u"11", daCA},
        {u"12", daTIF}, {u"13", daBL}, {u"99", daOutros},
    });
}();
static_assert(IsOneToOneTable(TipoDocumentoAnteriorCodes, TpcteTipoDocumentoAnterior::daOutros));
FISCAL_CODE_CONVERSIONS(TipoDocumentoAnterior, TpcteTipoDocumentoAnterior, TipoDocumentoAnteriorCodes);

// Whether a vehicle is owned or a third party's.
enum class TpcteTipoPropriedade : std::uint8_t { tpProprio, tpTerceiro };
inline constexpr auto TipoPropriedadeCodes = [] {
    using enum TpcteTipoPropriedade;
    return std::to_array<CodeEntry<TpcteTipoPropriedade>>({{u"P", tpProprio}, {u"T", tpTerceiro}});
}();
static_assert(IsOneToOneTable(TipoPropriedadeCodes, TpcteTipoPropriedade::tpTerceiro));
FISCAL_CODE_CONVERSIONS(TipoPropriedade, TpcteTipoPropriedade, TipoPropriedadeCodes);

// Railway of origin or of destination in mutual traffic.
enum class TpcteTrafegoMutuo : std::uint8_t { tmOrigem, tmDestino };
inline constexpr auto TrafegoMutuoCodes = [] {
    using enum TpcteTrafegoMutuo;
    return std::to_array<CodeEntry<TpcteTrafegoMutuo>>({{u"1", tmOrigem}, {u"2", tmDestino}});
}();
static_assert(IsOneToOneTable(TrafegoMutuoCodes, TpcteTrafegoMutuo::tmDestino));
FISCAL_CODE_CONVERSIONS(TrafegoMutuo, TpcteTrafegoMutuo, TrafegoMutuoCodes);

// Whether a multimodal document is negotiable.
enum class TpcnindNegociavel : std::uint8_t { inNaoNegociavel, inNegociavel };
inline constexpr auto IndNegociavelCodes = [] {
    using enum TpcnindNegociavel;
    return std::to_array<CodeEntry<TpcnindNegociavel>>({{u"0", inNaoNegociavel}, {u"1", inNegociavel}});
}();
static_assert(IsOneToOneTable(IndNegociavelCodes, TpcnindNegociavel::inNegociavel));
FISCAL_CODE_CONVERSIONS(IndNegociavel, TpcnindNegociavel, IndNegociavelCodes);

// Traction unit or trailer.
enum class TpcteTipoVeiculo : std::uint8_t { tvTracao, tvReboque };
inline constexpr auto TipoVeiculoCodes = [] {
    using enum TpcteTipoVeiculo;
    return std::to_array<CodeEntry<TpcteTipoVeiculo>>({{u"0", tvTracao}, {u"1", tvReboque}});
}();
static_assert(IsOneToOneTable(TipoVeiculoCodes, TpcteTipoVeiculo::tvReboque));
FISCAL_CODE_CONVERSIONS(TipoVeiculo, TpcteTipoVeiculo, TipoVeiculoCodes);

// Who is responsible for the insurance.
enum class TpcteRspSeg : std::uint8_t {
    rsRemetente, rsExpedidor, rsRecebedor, rsDestinatario, rsEmitenteCTe, rsTomadorServico,
};
inline constexpr auto RspSegCodes = [] {
    using enum TpcteRspSeg;
    return std::to_array<CodeEntry<TpcteRspSeg>>({
        {u"0", rsRemetente}, {u"1", rsExpedidor}, {u"2", rsRecebedor}, {u"3", rsDestinatario},
        {u"4", rsEmitenteCTe}, {u"5", rsTomadorServico},
    });
}();
static_assert(IsOneToOneTable(RspSegCodes, TpcteRspSeg::rsTomadorServico));
FISCAL_CODE_CONVERSIONS(RspSeg, TpcteRspSeg, RspSegCodes);

// Kind of valuables carried.
enum class TEspecie : std::uint8_t { teNumerario, teCheque, teMoeda, teOutros };
inline constexpr auto EspecieCodes = [] {
    using enum TEspecie;
    return std::to_array<CodeEntry<TEspecie>>({
        {u"1", teNumerario}, {u"2", teCheque}, {u"3", teMoeda}, {u"4", teOutros},
    });
}();
static_assert(IsOneToOneTable(EspecieCodes, TEspecie::teOutros));
FISCAL_CODE_CONVERSIONS(Especie, TEspecie, EspecieCodes);

// Handling information of the cargo. Layout 2.00 has a table of its own without
// zero padding and without codes for imPI965 to imPI970.
enum class TpInfManu : std::uint8_t {
    imCEEAV, imAPCDEA, imSAC, imAPDENR, imAPQI, imGSR, imNR, imAPCC, imAAGA, imPI965, imPI966, imPI967,
    imPI968, imPI969, imPI970, imOUTRO,
};
inline constexpr auto PInfManuCodes = [] {
    using enum TpInfManu;
    return std::to_array<CodeEntry<TpInfManu>>({
        {u"01", imCEEAV}, {u"02", imAPCDEA}, {u"03", imSAC}, {u"04", imAPDENR}, {u"05", imAPQI},
        {u"06", imGSR}, {u"07", imNR}, {u"08", imAPCC}, {u"09", imAAGA}, {u"10", imPI965}, {u"11", imPI966},
        {u"12", imPI967}, {u"13", imPI968}, {u"14", imPI969}, {u"15", imPI970}, {u"99", imOUTRO},
    });
}();
static_assert(IsOneToOneTable(PInfManuCodes, TpInfManu::imOUTRO));
FISCAL_CODE_CONVERSIONS(PInfManu, TpInfManu, PInfManuCodes);
inline constexpr auto PInfManuVe200Codes = [] {
    using enum TpInfManu;
    return std::to_array<CodeEntry<TpInfManu>>({
        {u"1", imCEEAV}, {u"2", imAPCDEA}, {u"3", imSAC}, {u"4", imAPDENR}, {u"5", imAPQI}, {u"6", imGSR},
        {u"7", imNR}, {u"8", imAPCC}, {u"9", imAAGA}, {u"99", imOUTRO},
    });
}();
static_assert(IsReadTable(PInfManuVe200Codes, TpInfManu::imOUTRO) && PInfManuVe200Codes.size() == 10);
FISCAL_CODE_CONVERSIONS(PInfManuVe200, TpInfManu, PInfManuVe200Codes);

// Unit of a dangerous product's quantity.
enum class TpUniMed : std::uint8_t { umKG, umKGG, umLitros, umTI, umUnidades };
inline constexpr auto PUniMedCodes = [] {
    using enum TpUniMed;
    return std::to_array<CodeEntry<TpUniMed>>({
        {u"1", umKG}, {u"2", umKGG}, {u"3", umLitros}, {u"4", umTI}, {u"5", umUnidades},
    });
}();
static_assert(IsOneToOneTable(PUniMedCodes, TpUniMed::umUnidades));
FISCAL_CODE_CONVERSIONS(PUniMed, TpUniMed, PUniMedCodes);

// Kind of a passenger charter; the third value is named tpContinuo.
enum class TtpFretamento : std::uint8_t { tfNenhum, tfEventual, tpContinuo };
inline constexpr auto TpFretamentoCodes = [] {
    using enum TtpFretamento;
    return std::to_array<CodeEntry<TtpFretamento>>({{u"", tfNenhum}, {u"1", tfEventual}, {u"2", tpContinuo}});
}();
static_assert(IsOneToOneTable(TpFretamentoCodes, TtpFretamento::tpContinuo));
FISCAL_CODE_CONVERSIONS(TpFretamento, TtpFretamento, TpFretamentoCodes);

// Kind of a valuables transport component.
enum class TtpComp : std::uint8_t { tcCustodia, tcEmbarque, tcTempodeespera, tcMalote, tcAdValorem, tcOutros };
inline constexpr auto TpCompCodes = [] {
    using enum TtpComp;
    return std::to_array<CodeEntry<TtpComp>>({
        {u"1", tcCustodia}, {u"2", tcEmbarque}, {u"3", tcTempodeespera}, {u"4", tcMalote}, {u"5", tcAdValorem},
        {u"6", tcOutros},
    });
}();
static_assert(IsOneToOneTable(TpCompCodes, TtpComp::tcOutros));
FISCAL_CODE_CONVERSIONS(TpComp, TtpComp, TpCompCodes);

// National or foreign cash.
enum class TtpNumerario : std::uint8_t { tnNacional, tnEstrangeiro };
inline constexpr auto TpNumerarioCodes = [] {
    using enum TtpNumerario;
    return std::to_array<CodeEntry<TtpNumerario>>({{u"1", tnNacional}, {u"2", tnEstrangeiro}});
}();
static_assert(IsOneToOneTable(TpNumerarioCodes, TtpNumerario::tnEstrangeiro));
FISCAL_CODE_CONVERSIONS(TpNumerario, TtpNumerario, TpNumerarioCodes);

// Issuer's tax regime code of a CT-e.
enum class TCRT : std::uint8_t {
    crtNenhum, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtSimplesNacionalMEI,
};
inline constexpr auto CRTCTeCodes = [] {
    using enum TCRT;
    return std::to_array<CodeEntry<TCRT>>({
        {u"", crtNenhum}, {u"1", crtSimplesNacional}, {u"2", crtSimplesExcessoReceita},
        {u"3", crtRegimeNormal}, {u"4", crtSimplesNacionalMEI},
    });
}();
static_assert(IsOneToOneTable(CRTCTeCodes, TCRT::crtSimplesNacionalMEI));
FISCAL_CODE_CONVERSIONS(CRTCTe, TCRT, CRTCTeCodes);

// Reason for a failed delivery.
enum class TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
inline constexpr auto TpMotivoCodes = [] {
    using enum TtpMotivo;
    return std::to_array<CodeEntry<TtpMotivo>>({
        {u"1", tmNaoEncontrado}, {u"2", tmRecusa}, {u"3", tmInexistente}, {u"4", tmOutro},
    });
}();
static_assert(IsOneToOneTable(TpMotivoCodes, TtpMotivo::tmOutro));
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
static_assert(IsReadTable(TpEventoCTeCodes, TpcnTpEvento::teCancInsucessoEntregaCTe) &&
              TpEventoCTeCodes.size() == 14 && AgreesWithEventCodeTable(TpEventoCTeCodes));
FISCAL_CODE_READ_CONVERSION(TpEventoCTe, TpcnTpEvento, TpEventoCTeCodes);

// Registers CodeToTpEventoCTe under "CTe" in the process's event-type registry.
void RegisterCTeEventTypeConverter();
