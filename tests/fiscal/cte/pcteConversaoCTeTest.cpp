#include "fiscal/cte/pcteConversaoCTe.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

TEST(pcteConversaoCTe, ReadsTheIrregularCodes)
{
    const ReadCase cases[] = {
        {"TpFretamento empty", Read(CodeToTpFretamento, u""), Gives(TtpFretamento::tfNenhum, true)},
        {"TpFretamento 0", Read(CodeToTpFretamento, u"0"), Gives(TtpFretamento::tfNenhum, false)},
        {"TpFretamento 2", Read(CodeToTpFretamento, u"2"), Gives(TtpFretamento::tpContinuo, true)},
        {"CRTCTe empty", Read(CodeToCRTCTe, u""), Gives(TCRT::crtNenhum, true)},
        {"CRTCTe 5", Read(CodeToCRTCTe, u"5"), Gives(TCRT::crtNenhum, false)},
        {"CRTCTe 3", Read(CodeToCRTCTe, u"3"), Gives(TCRT::crtRegimeNormal, true)},
        {"TipoServico 5", Read(CodeToTipoServico, u"5"), Gives(TpcteTipoServico::tsNormal, false)},
        {"TipoServico 6", Read(CodeToTipoServico, u"6"), Gives(TpcteTipoServico::tsTranspPessoas, true)},
        {"Direcao o", Read(CodeToDirecao, u"o"), Gives(TpcteDirecao::drOeste, true)},
        {"TipoDataPeriodo n", Read(CodeToTipoDataPeriodo, u"n"), Gives(TpcteTipoDataPeriodo::tdNaoInformado, true)},
        {"TipoHorarioIntervalo N", Read(CodeToTipoHorarioIntervalo, u"N"),
         Gives(TpcteTipoHorarioIntervalo::thNaoInformado, true)},
        {"TipoPropriedade t", Read(CodeToTipoPropriedade, u"t"), Gives(TpcteTipoPropriedade::tpTerceiro, true)},
        {"TipoDocumento 0", Read(CodeToTipoDocumento, u"0"), Gives(TpcteTipoDocumento::tdDeclaracao, false)},
        {"TipoDocumento 59", Read(CodeToTipoDocumento, u"59"), Gives(TpcteTipoDocumento::tdCFeSAT, true)},
        {"TipoDocumentoAnterior 99", Read(CodeToTipoDocumentoAnterior, u"99"),
         Gives(TpcteTipoDocumentoAnterior::daOutros, true)},
        {"FormaPagamentoCTe 2", Read(CodeToFormaPagamentoCTe, u"2"), Gives(TpcteFormaPagamento::fpOutros, true)},
        {"FormaPagamentoCTe 02", Read(CodeToFormaPagamentoCTe, u"02"), Gives(TpcteFormaPagamento::fpPago, false)},
        {"VersaoCTe 3.00", Read(CodeToVersaoCTe, u"3.00"), Gives(TVersaoCTe::ve300, true)},
        {"VersaoCTe 3.0", Read(CodeToVersaoCTe, u"3.0"), Gives(TVersaoCTe::ve200, false)},
        // handling information: two tables chosen by layout
        {"PInfManu 1", Read(CodeToPInfManu, u"1"), Gives(TpInfManu::imCEEAV, false)},
        {"PInfManu 10", Read(CodeToPInfManu, u"10"), Gives(TpInfManu::imPI965, true)},
        {"PInfManuVe200 01", Read(CodeToPInfManuVe200, u"01"), Gives(TpInfManu::imCEEAV, false)},
        {"PInfManuVe200 10", Read(CodeToPInfManuVe200, u"10"), Gives(TpInfManu::imCEEAV, false)},
        {"PInfManuVe200 9", Read(CodeToPInfManuVe200, u"9"), Gives(TpInfManu::imAAGA, true)},
        {"PInfManuVe200 99", Read(CodeToPInfManuVe200, u"99"), Gives(TpInfManu::imOUTRO, true)},
        // event codes
        {"event 110113", Read(CodeToTpEventoCTe, u"110113"), Gives(TpcnTpEvento::teEPEC, true)},
        {"event 110181", Read(CodeToTpEventoCTe, u"110181"), Gives(TpcnTpEvento::teCancComprEntrega, true)},
        {"event 110191", Read(CodeToTpEventoCTe, u"110191"), Gives(TpcnTpEvento::teCancInsucessoEntregaCTe, true)},
        {"event -99999", Read(CodeToTpEventoCTe, u"-99999"), Gives(TpcnTpEvento::teNaoMapeado, true)},
        {"event 110140 (NF-e EPEC)", Read(CodeToTpEventoCTe, u"110140"), Gives(TpcnTpEvento::teNaoMapeado, false)},
        {"event 110130", Read(CodeToTpEventoCTe, u"110130"), Gives(TpcnTpEvento::teNaoMapeado, false)},
        {"event 110112", Read(CodeToTpEventoCTe, u"110112"), Gives(TpcnTpEvento::teNaoMapeado, false)},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(pcteConversaoCTe, WritesCodesModelsAndVersions)
{
    const WriteCase cases[] = {
        {"TpFretamento tfNenhum", TpFretamentoToCode(TtpFretamento::tfNenhum), u""},
        {"TipoServico tsTranspPessoas", TipoServicoToCode(TpcteTipoServico::tsTranspPessoas), u"6"},
        {"PInfManuVe200 imPI965", PInfManuVe200ToCode(TpInfManu::imPI965), u""},
        {"PInfManuVe200 imOUTRO", PInfManuVe200ToCode(TpInfManu::imOUTRO), u"99"},
        {"PInfManu imPI965", PInfManuToCode(TpInfManu::imPI965), u"10"},
        {"CRTCTe crtSimplesNacionalMEI", CRTCTeToCode(TCRT::crtSimplesNacionalMEI), u"4"},
        {"ModeloCTe moGTVe", ModeloCTeToCode(TModeloCTe::moGTVe), u"64"},
        {"ModeloCTe moCTeOS", ModeloCTeToCode(TModeloCTe::moCTeOS), u"67"},
        {"doc name moCTe", ModeloCTeToDocName(TModeloCTe::moCTe), u"CTe"},
        {"doc name moGTVe", ModeloCTeToDocName(TModeloCTe::moGTVe), u"GTVe"},
        {"doc name moCTeOS", ModeloCTeToDocName(TModeloCTe::moCTeOS), u"CTeOS"},
        {"doc name ordinal 255", ModeloCTeToDocName(NoValue<TModeloCTe>), u"CTe"},
        {"VersaoCTe ve400", VersaoCTeToCode(TVersaoCTe::ve400), u"4.00"},
        {"version of ve300 by air", VersaoCTeModalToCode(TVersaoCTe::ve300, TpcteModal::mdAereo), u"3.00"},
        {"version of ve200 multimodal", VersaoCTeModalToCode(TVersaoCTe::ve200, TpcteModal::mdMultimodal), u"2.00"},
        {"version of ordinal 3", VersaoCTeModalToCode(static_cast<TVersaoCTe>(3), TpcteModal::mdRodoviario), u""},
        {"version with modal 6", VersaoCTeModalToCode(TVersaoCTe::ve400, static_cast<TpcteModal>(6)), u""},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;

    EXPECT_EQ(VersaoCTeToNumber(TVersaoCTe::ve200), 2.0);
    EXPECT_EQ(VersaoCTeToNumber(TVersaoCTe::ve400), 4.0);
    EXPECT_EQ(VersaoCTeToNumber(static_cast<TVersaoCTe>(3)), 0.0);
}

TEST(pcteConversaoCTe, NumberToVersaoCTeComparesExactly)
{
    const struct {
        double Number;
        TVersaoCTe Version;
        bool Ok;
    } cases[] = {
        {2, TVersaoCTe::ve200, true},  {3, TVersaoCTe::ve300, true},    {4, TVersaoCTe::ve400, true},
        {3.1, TVersaoCTe::ve200, false}, {0, TVersaoCTe::ve200, false}, {2.0000000001, TVersaoCTe::ve200, false},
        {-3, TVersaoCTe::ve200, false},
    };
    for (const auto& c : cases) {
        for (const bool preset : {true, false}) {
            bool ok = preset;
            EXPECT_EQ(NumberToVersaoCTe(ok, c.Number), c.Version) << c.Number;
            EXPECT_EQ(ok, c.Ok) << c.Number;
        }
    }
}
