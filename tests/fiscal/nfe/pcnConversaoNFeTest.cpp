/*
 * Checks the NF-e code conversions at their edges. EXPECT_READS pairs each text with the value
 * read and whether the text is accepted, and EXPECT_WRITES pairs each value with the code written
 * for it. The cases cover empty text, one-digit against two-digit codes, unknown and out-of-range
 * values, event codes, and the numbers of the layout versions.
 */
#include "fiscal/nfe/pcnConversaoNFe.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

TEST(pcnConversaoNFe, ReadsTheIrregularCodes)
{
    // A rejected text still yields a value: "X" is refused yet reports ieRelevante, while
    // lower-case "s" and "n" are accepted.
    EXPECT_READS(IndEscala,
                 {u"s", TpcnIndEscala::ieRelevante, true},
                 {u"n", TpcnIndEscala::ieNaoRelevante, true},
                 {u"", TpcnIndEscala::ieNenhum, true},
                 {u"X", TpcnIndEscala::ieRelevante, false});
    // Only the two-digit form is accepted: "8" is refused and reports taNenhum, while "08" gives
    // the agreement act.
    EXPECT_READS(TpAto,
                 {u"8", TtpAto::taNenhum, false},
                 {u"08", TtpAto::taTermoAcordo, true},
                 {u"", TtpAto::taNenhum, true});
    // Empty text is a valid code here and reads as iiSemOperacao.
    EXPECT_READS(IndIntermed,
                 {u"", TindIntermed::iiSemOperacao, true},
                 {u"2", TindIntermed::iiSemOperacao, false});
    EXPECT_READS(TipoOperacao,
                 {u"0", TpcnTipoOperacao::toOutros, true},
                 {u"4", TpcnTipoOperacao::toVendaConcessionaria, false});
    EXPECT_READS(ModalidadeFrete,
                 {u"9", TpcnModalidadeFrete::mfSemFrete, true},
                 {u"5", TpcnModalidadeFrete::mfContaEmitente, false});
    EXPECT_READS(MotRedAdRem,
                 {u"9", TmotRedAdRem::motOutros, true},
                 {u"2", TmotRedAdRem::motTranspColetivo, false});
    // "0" is refused even though fnNormal is the value reported.
    EXPECT_READS(FinalidadeNFe, {u"0", TpcnFinalidadeNFe::fnNormal, false});
    // event codes
    EXPECT_READS(TpEventoNFe,
                 {u"110112", TpcnTpEvento::teCancSubst, true},
                 {u"110111", TpcnTpEvento::teCancelamento, true},
                 {u"110140", TpcnTpEvento::teEPECNFe, true},
                 {u"110180", TpcnTpEvento::teComprEntrega, true},
                 {u"610601", TpcnTpEvento::teCTeCancelado, true},
                 {u"-99999", TpcnTpEvento::teNaoMapeado, true},
                 {u"110113", TpcnTpEvento::teNaoMapeado, false},  // CT-e EPEC
                 {u"110115", TpcnTpEvento::teNaoMapeado, false},  // twice in the codes
                 {u" 110111", TpcnTpEvento::teNaoMapeado, false},
                 {u"", TpcnTpEvento::teNaoMapeado, false});
}

TEST(pcnConversaoNFe, WritesCodesAndVersions)
{
    // A value outside the named models writes empty text rather than a number.
    EXPECT_WRITES(ModeloDFToCode, TpcnModeloDF,
                  {TpcnModeloDF::moNFe, u"55"},
                  {TpcnModeloDF::moNFCe, u"65"},
                  {static_cast<TpcnModeloDF>(2), u""});
    EXPECT_WRITES(TipoOperacaoToCode, TpcnTipoOperacao, {TpcnTipoOperacao::toOutros, u"0"});
    EXPECT_WRITES(TpAtoToCode, TtpAto,
                  {TtpAto::taNenhum, u""},
                  {TtpAto::taTermoAcordo, u"08"});
    EXPECT_WRITES(IndEscalaToCode, TpcnIndEscala, {TpcnIndEscala::ieNenhum, u""});
    EXPECT_WRITES(ModalidadeFreteToCode, TpcnModalidadeFrete, {TpcnModalidadeFrete::mfSemFrete, u"9"});

    // The versions are compared exactly as doubles, so 3.10 must come back as the literal 3.1; the
    // absent value gives 0.
    EXPECT_EQ(VersaoDFToNumber(TpcnVersaoDF::ve200), 2.0);
    EXPECT_EQ(VersaoDFToNumber(TpcnVersaoDF::ve310), 3.1);
    EXPECT_EQ(VersaoDFToNumber(TpcnVersaoDF::ve400), 4.0);
    EXPECT_EQ(VersaoDFToNumber(NoValue<TpcnVersaoDF>), 0.0);
}
