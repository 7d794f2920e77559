/*
 * Checks the CT-e code conversions in both directions: text codes are read into enum values with a
 * success flag, and enum values are written back as codes, model names, version strings and
 * version numbers. Each EXPECT_READS row gives the input text, the expected value and the expected
 * flag, so a failing row also pins the value a failed read falls back to. The writer tests use
 * static_cast to feed in out-of-range ordinals and pin what comes back for them.
 */
#include "fiscal/cte/pcteConversaoCTe.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

// Covers the codes that do not follow a plain numbered table: empty text, letters, two- and
// six-digit codes, and two handling tables picked by layout. For events, only the three CT-e codes
// and -99999 read successfully. The NF-e EPEC code 110140, 110130 and 110112 all fail and fall
// back to teNaoMapeado.
TEST(pcteConversaoCTe, ReadsTheIrregularCodes)
{
    // Empty text is a successful read of tfNenhum, while "0" is not a code and fails with the same
    // fallback.
    EXPECT_READS(TpFretamento,
                 {u"", TtpFretamento::tfNenhum, true},
                 {u"0", TtpFretamento::tfNenhum, false},
                 {u"2", TtpFretamento::tpContinuo, true});
    // A rejected "5" also comes back as crtNenhum, so only the flag tells it apart from an absent
    // regime.
    EXPECT_READS(CRTCTe,
                 {u"", TCRT::crtNenhum, true},
                 {u"5", TCRT::crtNenhum, false},
                 {u"3", TCRT::crtRegimeNormal, true});
    EXPECT_READS(TipoServico,
                 {u"5", TpcteTipoServico::tsNormal, false},
                 {u"6", TpcteTipoServico::tsTranspPessoas, true});
    EXPECT_READS(Direcao, {u"o", TpcteDirecao::drOeste, true});
    EXPECT_READS(TipoDataPeriodo, {u"n", TpcteTipoDataPeriodo::tdNaoInformado, true});
    EXPECT_READS(TipoHorarioIntervalo, {u"N", TpcteTipoHorarioIntervalo::thNaoInformado, true});
    EXPECT_READS(TipoPropriedade, {u"t", TpcteTipoPropriedade::tpTerceiro, true});
    EXPECT_READS(TipoDocumento,
                 {u"0", TpcteTipoDocumento::tdDeclaracao, false},
                 {u"59", TpcteTipoDocumento::tdCFeSAT, true});
    EXPECT_READS(TipoDocumentoAnterior, {u"99", TpcteTipoDocumentoAnterior::daOutros, true});
    // Matching is on the exact text: "2" is a known code but "02" fails, so leading zeros are not
    // trimmed.
    EXPECT_READS(FormaPagamentoCTe,
                 {u"2", TpcteFormaPagamento::fpOutros, true},
                 {u"02", TpcteFormaPagamento::fpPago, false});
    // Versions are matched as text, not as numbers, so "3.0" fails and falls back to ve200.
    EXPECT_READS(VersaoCTe,
                 {u"3.00", TVersaoCTe::ve300, true},
                 {u"3.0", TVersaoCTe::ve200, false});
    // handling information: two tables chosen by layout
    EXPECT_READS(PInfManu,
                 {u"1", TpInfManu::imCEEAV, false},
                 {u"10", TpInfManu::imPI965, true});
    // The 2.00 table has its own codes: "9" and "99" read, while "01" and "10" fail with imCEEAV
    // as the fallback.
    EXPECT_READS(PInfManuVe200,
                 {u"01", TpInfManu::imCEEAV, false},
                 {u"10", TpInfManu::imCEEAV, false},
                 {u"9", TpInfManu::imAAGA, true},
                 {u"99", TpInfManu::imOUTRO, true});
    // event codes
    EXPECT_READS(TpEventoCTe,
                 {u"110113", TpcnTpEvento::teEPEC, true},
                 {u"110181", TpcnTpEvento::teCancComprEntrega, true},
                 {u"110191", TpcnTpEvento::teCancInsucessoEntregaCTe, true},
                 {u"-99999", TpcnTpEvento::teNaoMapeado, true},
                 {u"110140", TpcnTpEvento::teNaoMapeado, false},  // NF-e EPEC
                 {u"110130", TpcnTpEvento::teNaoMapeado, false},
                 {u"110112", TpcnTpEvento::teNaoMapeado, false});
}

TEST(pcteConversaoCTe, WritesCodesModelsAndVersions)
{
    EXPECT_WRITES(TpFretamentoToCode, TtpFretamento, {TtpFretamento::tfNenhum, u""});
    EXPECT_WRITES(TipoServicoToCode, TpcteTipoServico, {TpcteTipoServico::tsTranspPessoas, u"6"});
    // imPI965 has no code in the 2.00 table and is written as empty text; the later table writes
    // it as "10".
    EXPECT_WRITES(PInfManuVe200ToCode, TpInfManu,
                  {TpInfManu::imPI965, u""},
                  {TpInfManu::imOUTRO, u"99"});
    EXPECT_WRITES(PInfManuToCode, TpInfManu, {TpInfManu::imPI965, u"10"});
    EXPECT_WRITES(CRTCTeToCode, TCRT, {TCRT::crtSimplesNacionalMEI, u"4"});
    EXPECT_WRITES(ModeloCTeToCode, TModeloCTe,
                  {TModeloCTe::moGTVe, u"64"},
                  {TModeloCTe::moCTeOS, u"67"});
    EXPECT_WRITES(ModeloCTeToDocName, TModeloCTe,
                  {TModeloCTe::moCTe, u"CTe"},
                  {TModeloCTe::moGTVe, u"GTVe"},
                  {TModeloCTe::moCTeOS, u"CTeOS"},
                  {NoValue<TModeloCTe>, u"CTe"});
    EXPECT_WRITES(VersaoCTeToCode, TVersaoCTe, {TVersaoCTe::ve400, u"4.00"});
    EXPECT_EQ(VersaoCTeModalToCode(TVersaoCTe::ve300, TpcteModal::mdAereo), u"3.00");  // version of ve300 by air
    EXPECT_EQ(VersaoCTeModalToCode(TVersaoCTe::ve200, TpcteModal::mdMultimodal), u"2.00");  // version of ve200 multimodal
    // An unknown version ordinal or modal ordinal is written as empty text.
    EXPECT_EQ(VersaoCTeModalToCode(static_cast<TVersaoCTe>(3), TpcteModal::mdRodoviario), u"");  // version of ordinal 3
    EXPECT_EQ(VersaoCTeModalToCode(TVersaoCTe::ve400, static_cast<TpcteModal>(6)), u"");  // version with modal 6

    EXPECT_EQ(VersaoCTeToNumber(TVersaoCTe::ve200), 2.0);
    EXPECT_EQ(VersaoCTeToNumber(TVersaoCTe::ve400), 4.0);
    EXPECT_EQ(VersaoCTeToNumber(static_cast<TVersaoCTe>(3)), 0.0);
}

// The number must equal 2, 3 or 4 exactly: 3.1 and 2.0000000001 are both rejected, and every
// failure returns ve200.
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
        // Each case runs with ok preset to true and then to false, which shows the function sets
        // the flag both ways.
        for (const bool preset : {true, false}) {
            bool ok = preset;
            EXPECT_EQ(NumberToVersaoCTe(ok, c.Number), c.Version) << c.Number;
            EXPECT_EQ(ok, c.Ok) << c.Number;
        }
    }
}
