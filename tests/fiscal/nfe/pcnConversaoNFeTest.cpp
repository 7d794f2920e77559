#include "fiscal/nfe/pcnConversaoNFe.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

TEST(pcnConversaoNFe, ReadsTheIrregularCodes)
{
    const ReadCase cases[] = {
        {"IndEscala s", Read(CodeToIndEscala, u"s"), Gives(TpcnIndEscala::ieRelevante, true)},
        {"IndEscala n", Read(CodeToIndEscala, u"n"), Gives(TpcnIndEscala::ieNaoRelevante, true)},
        {"IndEscala empty", Read(CodeToIndEscala, u""), Gives(TpcnIndEscala::ieNenhum, true)},
        {"IndEscala X", Read(CodeToIndEscala, u"X"), Gives(TpcnIndEscala::ieRelevante, false)},
        {"TpAto 8", Read(CodeToTpAto, u"8"), Gives(TtpAto::taNenhum, false)},
        {"TpAto 08", Read(CodeToTpAto, u"08"), Gives(TtpAto::taTermoAcordo, true)},
        {"TpAto empty", Read(CodeToTpAto, u""), Gives(TtpAto::taNenhum, true)},
        {"IndIntermed empty", Read(CodeToIndIntermed, u""), Gives(TindIntermed::iiSemOperacao, true)},
        {"IndIntermed 2", Read(CodeToIndIntermed, u"2"), Gives(TindIntermed::iiSemOperacao, false)},
        {"TipoOperacao 0", Read(CodeToTipoOperacao, u"0"), Gives(TpcnTipoOperacao::toOutros, true)},
        {"TipoOperacao 4", Read(CodeToTipoOperacao, u"4"), Gives(TpcnTipoOperacao::toVendaConcessionaria, false)},
        {"ModalidadeFrete 9", Read(CodeToModalidadeFrete, u"9"), Gives(TpcnModalidadeFrete::mfSemFrete, true)},
        {"ModalidadeFrete 5", Read(CodeToModalidadeFrete, u"5"), Gives(TpcnModalidadeFrete::mfContaEmitente, false)},
        {"MotRedAdRem 9", Read(CodeToMotRedAdRem, u"9"), Gives(TmotRedAdRem::motOutros, true)},
        {"MotRedAdRem 2", Read(CodeToMotRedAdRem, u"2"), Gives(TmotRedAdRem::motTranspColetivo, false)},
        {"FinalidadeNFe 0", Read(CodeToFinalidadeNFe, u"0"), Gives(TpcnFinalidadeNFe::fnNormal, false)},
        // event codes
        {"event 110112", Read(CodeToTpEventoNFe, u"110112"), Gives(TpcnTpEvento::teCancSubst, true)},
        {"event 110111", Read(CodeToTpEventoNFe, u"110111"), Gives(TpcnTpEvento::teCancelamento, true)},
        {"event 110140", Read(CodeToTpEventoNFe, u"110140"), Gives(TpcnTpEvento::teEPECNFe, true)},
        {"event 110180", Read(CodeToTpEventoNFe, u"110180"), Gives(TpcnTpEvento::teComprEntrega, true)},
        {"event 610601", Read(CodeToTpEventoNFe, u"610601"), Gives(TpcnTpEvento::teCTeCancelado, true)},
        {"event -99999", Read(CodeToTpEventoNFe, u"-99999"), Gives(TpcnTpEvento::teNaoMapeado, true)},
        {"event 110113 (CT-e EPEC)", Read(CodeToTpEventoNFe, u"110113"), Gives(TpcnTpEvento::teNaoMapeado, false)},
        {"event 110115 (twice in the codes)", Read(CodeToTpEventoNFe, u"110115"),
         Gives(TpcnTpEvento::teNaoMapeado, false)},
        {"event ' 110111'", Read(CodeToTpEventoNFe, u" 110111"), Gives(TpcnTpEvento::teNaoMapeado, false)},
        {"event empty", Read(CodeToTpEventoNFe, u""), Gives(TpcnTpEvento::teNaoMapeado, false)},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(pcnConversaoNFe, WritesCodesAndVersions)
{
    const WriteCase cases[] = {
        {"ModeloDF moNFe", ModeloDFToCode(TpcnModeloDF::moNFe), u"55"},
        {"ModeloDF moNFCe", ModeloDFToCode(TpcnModeloDF::moNFCe), u"65"},
        {"ModeloDF ordinal 2", ModeloDFToCode(static_cast<TpcnModeloDF>(2)), u""},
        {"TipoOperacao toOutros", TipoOperacaoToCode(TpcnTipoOperacao::toOutros), u"0"},
        {"TpAto taNenhum", TpAtoToCode(TtpAto::taNenhum), u""},
        {"TpAto taTermoAcordo", TpAtoToCode(TtpAto::taTermoAcordo), u"08"},
        {"IndEscala ieNenhum", IndEscalaToCode(TpcnIndEscala::ieNenhum), u""},
        {"ModalidadeFrete mfSemFrete", ModalidadeFreteToCode(TpcnModalidadeFrete::mfSemFrete), u"9"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;

    EXPECT_EQ(VersaoDFToNumber(TpcnVersaoDF::ve200), 2.0);
    EXPECT_EQ(VersaoDFToNumber(TpcnVersaoDF::ve310), 3.1);
    EXPECT_EQ(VersaoDFToNumber(TpcnVersaoDF::ve400), 4.0);
    EXPECT_EQ(VersaoDFToNumber(NoValue<TpcnVersaoDF>), 0.0);
}
