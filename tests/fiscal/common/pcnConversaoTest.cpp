#include "fiscal/common/pcnConversao.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

namespace {

enum class TSample : std::uint8_t { smFirst, smSecond, smThird };

// "b" stands twice: the later entry wins.
inline constexpr auto SampleCodes = [] {
    using enum TSample;
    return std::to_array<CodeEntry<TSample>>({{u"a", smSecond}, {u"b", smFirst}, {u"B", smThird}, {u"c", smSecond}});
}();

TSample CodeToSample(bool& ok, std::u16string_view s)
{
    return CodeToEnum(ok, s, SampleCodes);
}

} // namespace

TEST(pcnConversaoEngine, ReadsByTheConvention)
{
    using enum TSample;
    const ReadCase cases[] = {
        {"match", Read(CodeToSample, u"c"), Gives(smSecond, true)},
        {"last match wins", Read(CodeToSample, u"b"), Gives(smThird, true)},
        {"case ignored", Read(CodeToSample, u"A"), Gives(smSecond, true)},
        {"miss gives the first entry", Read(CodeToSample, u"d"), Gives(smSecond, false)},
        {"no trimming", Read(CodeToSample, u" a"), Gives(smSecond, false)},
        {"no trimming at the end", Read(CodeToSample, u"a "), Gives(smSecond, false)},
        {"empty matches only empty", Read(CodeToSample, u""), Gives(smSecond, false)},
        {"embedded NUL", Read(CodeToSample, std::u16string_view(u"a\0", 2)), Gives(smSecond, false)},
        {"full-width letter", Read(CodeToSample, u"\uFF41"), Gives(smSecond, false)},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(pcnConversaoEngine, WritesTheLastCodeOfAValue)
{
    EXPECT_EQ(EnumToCode(TSample::smSecond, SampleCodes), u"c");
    EXPECT_EQ(EnumToCode(TSample::smThird, SampleCodes), u"B");
    EXPECT_EQ(EnumToCode(NoValue<TSample>, SampleCodes), u"");
    EXPECT_EQ(EnumToCode(static_cast<TSample>(7), SampleCodes), u"");
}

TEST(pcnConversaoEngine, FoldsAsciiAndLatin1LettersOnly)
{
    EXPECT_TRUE(SameCode(u"2b", u"2B"));
    EXPECT_TRUE(SameCode(u"ação", u"AÇÃO"));
    EXPECT_TRUE(SameCode(u"\u00FE\u00FF", u"\u00DE\u0178"));
    EXPECT_FALSE(SameCode(u"\u00F7", u"\u00D7")); // division and multiplication signs
    EXPECT_FALSE(SameCode(u"\u00DF", u"SS"));
    EXPECT_FALSE(SameCode(u"1", u"\uFF11"));
    EXPECT_FALSE(SameCode(u"@", u"`")); // neighbours of the letters
    EXPECT_FALSE(SameCode(u"[", u"{"));
}

TEST(pcnConversaoEvents, CodesAndNames)
{
    using enum TpcnTpEvento;
    const WriteCase cases[] = {
        {"code of teNaoMapeado", TpEventoToCode(teNaoMapeado), u"-99999"},
        {"code of teEncerramento", TpEventoToCode(teEncerramento), u"110112"},
        {"code of teCancSubst", TpEventoToCode(teCancSubst), u"110112"},
        {"code of teCTeAutorizado", TpEventoToCode(teCTeAutorizado), u"000000"},
        {"code of the last type", TpEventoToCode(teCancInsucessoEntregaCTe), u"110191"},
        {"code of ordinal 74", TpEventoToCode(static_cast<TpcnTpEvento>(74)), u""},
        {"code of ordinal 255", TpEventoToCode(NoValue<TpcnTpEvento>), u""},
        {"name of teCCe", TpEventoToName(teCCe), u"CCe"},
        {"name of teNaoMapeado", TpEventoToName(teNaoMapeado), u"NaoMapeado"},
        {"name of teCancSubst", TpEventoToName(teCancSubst), u"CancelamentoPorSubstituicao"},
        {"name of teautorizadoRedespIntermed", TpEventoToName(teautorizadoRedespIntermed), u"AutorizadoRedespIntermed"},
        {"name of teautorizadoServMultimodal", TpEventoToName(teautorizadoServMultimodal), u"AutorizadoServMultimodal"},
        {"name of teInclusaoDFe", TpEventoToName(teInclusaoDFe), u""},
        {"name of teComprEntrega", TpEventoToName(teComprEntrega), u""},
        {"name of tePagamentoOperacao", TpEventoToName(tePagamentoOperacao), u""},
        {"name of teAlteracaoPagtoServMDFe", TpEventoToName(teAlteracaoPagtoServMDFe), u""},
        {"name of teEncerramentoFisco", TpEventoToName(teEncerramentoFisco), u"EncerramentoFisco"},
        {"name of ordinal 255", TpEventoToName(NoValue<TpcnTpEvento>), u""},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(pcnConversaoSchema, NamesAndFileNames)
{
    using enum TSchemaDFe;
    EXPECT_EQ(CodeToSchemaDFe(u"resNFe_v1.01.xsd"), schresNFe);
    EXPECT_EQ(CodeToSchemaDFe(u"procEventoNFe_v1.00.xsd"), schprocEventoNFe);
    EXPECT_EQ(CodeToSchemaDFe(u"schprocCTe"), schprocCTe);
    EXPECT_EQ(CodeToSchemaDFe(u"RESNFE_v1.01"), schresNFe);
    EXPECT_EQ(CodeToSchemaDFe(u"schPROCGTVE_x_y"), schprocGTVe);
}

TEST(pcnConversaoSchema, UnknownNameRaisesWithTheNameLookedUp)
{
    const struct {
        std::u16string_view Input;
        std::u16string Message;
    } cases[] = {
        {u"SCHresNFe", u"\"schSCHresNFe\" não é um valor TSchemaDFe válido."},
        {u"", u"\"sch\" não é um valor TSchemaDFe válido."},
        {u"_resNFe", u"\"sch\" não é um valor TSchemaDFe válido."},
        {u"resNFe.xsd", u"\"schresNFe.xsd\" não é um valor TSchemaDFe válido."},
    };
    for (const auto& c : cases) {
        try {
            CodeToSchemaDFe(c.Input);
            ADD_FAILURE() << "no exception for " << testing::PrintToString(std::u16string(c.Input));
        } catch (const ESchemaDFeException& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    try {
        CodeToSchemaDFe(u"x\xD800");
        ADD_FAILURE() << "no exception";
    } catch (const ESchemaDFeException& e) {
        EXPECT_STREQ(e.what(), "\"schx\xEF\xBF\xBD\" n\xC3\xA3o \xC3\xA9 um valor TSchemaDFe v\xC3\xA1lido.");
    }
}

TEST(pcnConversaoStates, IbgeCodesToLetters)
{
    EXPECT_EQ(UFCodeToLetters(35), u"SP");
    EXPECT_EQ(UFCodeToLetters(53), u"DF");
    EXPECT_EQ(UFCodeToLetters(12), u"AC");
    EXPECT_EQ(UFCodeToLetters(17), u"TO");
    EXPECT_EQ(UFCodeToLetters(0), u"");
    EXPECT_EQ(UFCodeToLetters(90), u"");
    EXPECT_EQ(UFCodeToLetters(-35), u"");
}
