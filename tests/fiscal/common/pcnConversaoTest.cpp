#include "fiscal/common/pcnConversao.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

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

TEST(pcnConversaoTables, ReadTheIrregularCodes)
{
    const ReadCase cases[] = {
        // match, miss, no trimming, no numeric comparison
        {"TipoAmbiente 2", Read(CodeToTipoAmbiente, u"2"), Gives(TpcnTipoAmbiente::taHomologacao, true)},
        {"TipoAmbiente 3", Read(CodeToTipoAmbiente, u"3"), Gives(TpcnTipoAmbiente::taProducao, false)},
        {"TipoAmbiente 01", Read(CodeToTipoAmbiente, u"01"), Gives(TpcnTipoAmbiente::taProducao, false)},
        {"TipoAmbiente '2 '", Read(CodeToTipoAmbiente, u"2 "), Gives(TpcnTipoAmbiente::taProducao, false)},
        {"TipoAmbiente empty", Read(CodeToTipoAmbiente, u""), Gives(TpcnTipoAmbiente::taProducao, false)},
        {"TipoAmbiente full-width 1", Read(CodeToTipoAmbiente, u"\uFF11"), Gives(TpcnTipoAmbiente::taProducao, false)},
        // zero padding both ways
        {"Modal 03", Read(CodeToModal, u"03"), Gives(TpcteModal::mdAquaviario, true)},
        {"Modal 3", Read(CodeToModal, u"3"), Gives(TpcteModal::mdRodoviario, false)},
        {"CstPis 4", Read(CodeToCstPis, u"4"), Gives(TpcnCstPis::pis01, false)},
        {"CstPis 49", Read(CodeToCstPis, u"49"), Gives(TpcnCstPis::pis49, true)},
        {"CstCofins 75", Read(CodeToCstCofins, u"75"), Gives(TpcnCstCofins::cof75, true)},
        {"CstIpi 01", Read(CodeToCstIpi, u"01"), Gives(TpcnCstIpi::ipi01, true)},
        {"TipoViaTransp 01", Read(CodeToTipoViaTransp, u"01"), Gives(TpcnTipoViaTransp::tvMaritima, false)},
        {"TipoViaTransp 13", Read(CodeToTipoViaTransp, u"13"), Gives(TpcnTipoViaTransp::tvPorReboque, true)},
        {"UnidCarga 0", Read(CodeToUnidCarga, u"0"), Gives(TpcnUnidCarga::ucContainer, false)},
        // letters in any case
        {"ECFModRef 2b", Read(CodeToECFModRef, u"2b"), Gives(TpcnECFModRef::ECFModRef2B, true)},
        {"IndRatISSQN n", Read(CodeToIndRatISSQN, u"n"), Gives(TpcnindRatISSQN::irNao, true)},
        {"ISSQNcSitTrib n", Read(CodeToISSQNcSitTrib, u"n"), Gives(TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL, true)},
        {"IndRegra t", Read(CodeToIndRegra, u"t"), Gives(TpcnindRegra::irTruncamento, true)},
        {"CSTIcms sn", Read(CodeToCSTIcms, u"sn"), Gives(TpcnCSTIcms::cstICMSSN, true)},
        {"CSTIcms 10PART", Read(CodeToCSTIcms, u"10PART"), Gives(TpcnCSTIcms::cstPart10, true)},
        {"CSTIcms 60Rep", Read(CodeToCSTIcms, u"60Rep"), Gives(TpcnCSTIcms::cstRep60, true)},
        // an empty code that is not the first entry
        {"IndicadorPagamento empty", Read(CodeToIndicadorPagamento, u""), Gives(TpcnIndicadorPagamento::ipNenhum, true)},
        {"IndicadorPagamento 9", Read(CodeToIndicadorPagamento, u"9"), Gives(TpcnIndicadorPagamento::ipVista, false)},
        {"OrigemMercadoria empty", Read(CodeToOrigemMercadoria, u""), Gives(TpcnOrigemMercadoria::oeVazio, true)},
        {"OrigemMercadoria 10", Read(CodeToOrigemMercadoria, u"10"), Gives(TpcnOrigemMercadoria::oeNacional, false)},
        {"DeterminacaoBaseIcms empty", Read(CodeToDeterminacaoBaseIcms, u""),
         Gives(TpcnDeterminacaoBaseIcms::dbiNenhum, true)},
        // an empty code that is the first entry: only ok differs
        {"ECFModRef empty", Read(CodeToECFModRef, u""), Gives(TpcnECFModRef::ECFModRefVazio, true)},
        {"ECFModRef 2E", Read(CodeToECFModRef, u"2E"), Gives(TpcnECFModRef::ECFModRefVazio, false)},
        {"CSOSNIcms empty", Read(CodeToCSOSNIcms, u""), Gives(TpcnCSOSNIcms::csosnVazio, true)},
        {"CSOSNIcms 104", Read(CodeToCSOSNIcms, u"104"), Gives(TpcnCSOSNIcms::csosnVazio, false)},
        {"IndSomaPISST empty", Read(CodeToIndSomaPISST, u""), Gives(TIndSomaPISST::ispNenhum, true)},
        {"IndSomaCOFINSST 2", Read(CodeToIndSomaCOFINSST, u"2"), Gives(TIndSomaCOFINSST::iscNenhum, false)},
        {"TpIntegra empty", Read(CodeToTpIntegra, u""), Gives(TtpIntegra::tiNaoInformado, true)},
        {"TpIntegra 3", Read(CodeToTpIntegra, u"3"), Gives(TtpIntegra::tiNaoInformado, false)},
        // a value with several codes
        {"CRT empty", Read(CodeToCRT, u""), Gives(TpcnCRT::crtRegimeNormal, true)},
        {"CRT 3", Read(CodeToCRT, u"3"), Gives(TpcnCRT::crtRegimeNormal, true)},
        {"CRT 1", Read(CodeToCRT, u"1"), Gives(TpcnCRT::crtSimplesNacional, true)},
        {"CRT 0", Read(CodeToCRT, u"0"), Gives(TpcnCRT::crtRegimeNormal, false)},
        {"RegTrib 0", Read(CodeToRegTrib, u"0"), Gives(TpcnRegTrib::RTRegimeNormal, true)},
        {"RegTrib 2", Read(CodeToRegTrib, u"2"), Gives(TpcnRegTrib::RTRegimeNormal, false)},
        // a first entry that is not the first value
        {"RegTribISSQN 7", Read(CodeToRegTribISSQN, u"7"), Gives(TpcnRegTribISSQN::RTISSNenhum, false)},
        {"RegTribISSQN 1", Read(CodeToRegTribISSQN, u"1"),
         Gives(TpcnRegTribISSQN::RTISSMicroempresaMunicipal, true)},
        {"IndicadorTotal empty", Read(CodeToIndicadorTotal, u""),
         Gives(TpcnIndicadorTotal::itNaoSomaTotalNFe, false)},
        {"Indicador empty", Read(CodeToIndicador, u""), Gives(TIndicador::tiSim, false)},
        {"Indicador 0", Read(CodeToIndicador, u"0"), Gives(TIndicador::tiNao, true)},
        // the ordinal 255
        {"DeterminacaoBaseIcmsST empty", Read(CodeToDeterminacaoBaseIcmsST, u""),
         Gives(NoValue<TpcnDeterminacaoBaseIcmsST>, true)},
        {"DeterminacaoBaseIcmsST 9", Read(CodeToDeterminacaoBaseIcmsST, u"9"),
         Gives(TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado, false)},
        {"BandeiraCartao empty", Read(CodeToBandeiraCartao, u""), Gives(NoValue<TpcnBandeiraCartao>, true)},
        {"BandeiraCartao 28", Read(CodeToBandeiraCartao, u"28"), Gives(TpcnBandeiraCartao::bcVisa, false)},
        {"BandeiraCartao 18", Read(CodeToBandeiraCartao, u"18"), Gives(TpcnBandeiraCartao::bcJcB, true)},
        {"MotivoDesoneracaoICMS 16", Read(CodeToMotivoDesoneracaoICMS, u"16"),
         Gives(TpcnMotivoDesoneracaoICMS::mdiOlimpiadaRio2016, true)},
        {"MotivoDesoneracaoICMS 13", Read(CodeToMotivoDesoneracaoICMS, u"13"),
         Gives(TpcnMotivoDesoneracaoICMS::mdiTaxi, false)},
        {"MotivoDesoneracaoICMS 90", Read(CodeToMotivoDesoneracaoICMS, u"90"),
         Gives(TpcnMotivoDesoneracaoICMS::mdiSolicitadoFisco, true)},
        {"MotivoDesoneracaoICMS empty", Read(CodeToMotivoDesoneracaoICMS, u""),
         Gives(NoValue<TpcnMotivoDesoneracaoICMS>, true)},
        // the CST read table
        {"CSTIcms 91", Read(CodeToCSTIcms, u"91"), Gives(TpcnCSTIcms::cstICMSOutraUF, true)},
        {"CSTIcms 90", Read(CodeToCSTIcms, u"90"), Gives(TpcnCSTIcms::cst90, true)},
        {"CSTIcms 10", Read(CodeToCSTIcms, u"10"), Gives(TpcnCSTIcms::cst10, true)},
        {"CSTIcms 61", Read(CodeToCSTIcms, u"61"), Gives(TpcnCSTIcms::cst61, true)},
        {"CSTIcms 01", Read(CodeToCSTIcms, u"01"), Gives(TpcnCSTIcms::cstVazio, false)},
        {"CSTIcms 72", Read(CodeToCSTIcms, u"72"), Gives(TpcnCSTIcms::cstVazio, false)},
        {"CSTIcms empty", Read(CodeToCSTIcms, u""), Gives(TpcnCSTIcms::cstVazio, true)},
        // gaps in the code lists
        {"FormaPagamento 14", Read(CodeToFormaPagamento, u"14"), Gives(TpcnFormaPagamento::fpDuplicataMercantil, true)},
        {"CodigoMP 14", Read(CodeToCodigoMP, u"14"), Gives(TpcnCodigoMP::mpDinheiro, false)},
        {"CodigoMP 15", Read(CodeToCodigoMP, u"15"), Gives(TpcnCodigoMP::mpBoletoBancario, true)},
        {"TipoAutor 4", Read(CodeToTipoAutor, u"4"), Gives(TpcnTipoAutor::taEmpresaEmitente, false)},
        {"TipoAutor 9", Read(CodeToTipoAutor, u"9"), Gives(TpcnTipoAutor::taOutros, true)},
        {"PresencaComprador 9", Read(CodeToPresencaComprador, u"9"), Gives(TpcnPresencaComprador::pcOutros, true)},
        {"IndicadorProcesso 9", Read(CodeToIndicadorProcesso, u"9"), Gives(TpcnIndicadorProcesso::ipOutros, true)},
        {"SituacaoDFe 5", Read(CodeToSituacaoDFe, u"5"), Gives(TSituacaoDFe::snAutorizado, false)},
        {"SituacaoDFe 4", Read(CodeToSituacaoDFe, u"4"), Gives(TSituacaoDFe::snEncerrado, true)},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(pcnConversaoTables, WriteTheIrregularCodes)
{
    const WriteCase cases[] = {
        {"IndicadorPagamento ipNenhum", IndicadorPagamentoToCode(TpcnIndicadorPagamento::ipNenhum), u""},
        {"CRT crtRegimeNormal", CRTToCode(TpcnCRT::crtRegimeNormal), u"3"},
        {"RegTrib RTRegimeNormal", RegTribToCode(TpcnRegTrib::RTRegimeNormal), u"3"},
        {"RegTrib RTSimplesNacional", RegTribToCode(TpcnRegTrib::RTSimplesNacional), u"1"},
        {"RegTribISSQN RTISSNenhum", RegTribISSQNToCode(TpcnRegTribISSQN::RTISSNenhum), u"0"},
        {"IndicadorTotal itSomaTotalNFe", IndicadorTotalToCode(TpcnIndicadorTotal::itSomaTotalNFe), u"1"},
        {"Indicador tiNao", IndicadorToCode(TIndicador::tiNao), u"0"},
        {"CstIpi ipi01", CstIpiToCode(TpcnCstIpi::ipi01), u"01"},
        {"TipoViaTransp tvPorReboque", TipoViaTranspToCode(TpcnTipoViaTransp::tvPorReboque), u"13"},
        {"BandeiraCartao bcOutros", BandeiraCartaoToCode(TpcnBandeiraCartao::bcOutros), u"99"},
        {"BandeiraCartao 255", BandeiraCartaoToCode(NoValue<TpcnBandeiraCartao>), u""},
        {"DeterminacaoBaseIcmsST 255", DeterminacaoBaseIcmsSTToCode(NoValue<TpcnDeterminacaoBaseIcmsST>), u""},
        {"MotivoDesoneracaoICMS 255", MotivoDesoneracaoICMSToCode(NoValue<TpcnMotivoDesoneracaoICMS>), u""},
        {"TipoAmbiente 255", TipoAmbienteToCode(NoValue<TpcnTipoAmbiente>), u""},
        {"UnidMed ordinal 6", UnidMedToCode(static_cast<TUnidMed>(6)), u""},
        {"ECFModRef ECFModRefVazio", ECFModRefToCode(TpcnECFModRef::ECFModRefVazio), u""},
        // the CST write table and item numbers
        {"CSTIcms cstICMSOutraUF", CSTIcmsToCode(TpcnCSTIcms::cstICMSOutraUF), u"90"},
        {"CSTIcms cstPart90", CSTIcmsToCode(TpcnCSTIcms::cstPart90), u"90"},
        {"CSTIcms cst90", CSTIcmsToCode(TpcnCSTIcms::cst90), u"90"},
        {"CSTIcms cstPart10", CSTIcmsToCode(TpcnCSTIcms::cstPart10), u"10"},
        {"CSTIcms cstRep41", CSTIcmsToCode(TpcnCSTIcms::cstRep41), u"41"},
        {"CSTIcms cstRep60", CSTIcmsToCode(TpcnCSTIcms::cstRep60), u"60"},
        {"CSTIcms cstICMSSN", CSTIcmsToCode(TpcnCSTIcms::cstICMSSN), u"SN"},
        {"CSTIcms cstVazio", CSTIcmsToCode(TpcnCSTIcms::cstVazio), u""},
        {"CSTIcms cst72", CSTIcmsToCode(TpcnCSTIcms::cst72), u""},
        {"CSTIcms cst01", CSTIcmsToCode(TpcnCSTIcms::cst01), u""},
        {"item number of cst00", CSTIcmsToItemNumber(TpcnCSTIcms::cst00), u"02"},
        {"item number of cst50", CSTIcmsToItemNumber(TpcnCSTIcms::cst50), u"06"},
        {"item number of cstPart90", CSTIcmsToItemNumber(TpcnCSTIcms::cstPart90), u"10a"},
        {"item number of cstRep60", CSTIcmsToItemNumber(TpcnCSTIcms::cstRep60), u"10b"},
        {"item number of cst61", CSTIcmsToItemNumber(TpcnCSTIcms::cst61), u"16"},
        {"item number of cst45", CSTIcmsToItemNumber(TpcnCSTIcms::cst45), u""},
        {"item number of cstICMSOutraUF", CSTIcmsToItemNumber(TpcnCSTIcms::cstICMSOutraUF), u""},
        {"group of csosn101", CSOSNIcmsToGroupSuffix(TpcnCSOSNIcms::csosn101), u"101"},
        {"group of csosn300", CSOSNIcmsToGroupSuffix(TpcnCSOSNIcms::csosn300), u"102"},
        {"group of csosn203", CSOSNIcmsToGroupSuffix(TpcnCSOSNIcms::csosn203), u"202"},
        {"group of csosnVazio", CSOSNIcmsToGroupSuffix(TpcnCSOSNIcms::csosnVazio), u""},
        {"item number of csosn203", CSOSNIcmsToItemNumber(TpcnCSOSNIcms::csosn203), u"10f"},
        {"item number of csosn400", CSOSNIcmsToItemNumber(TpcnCSOSNIcms::csosn400), u"10d"},
        {"item number of csosn900", CSOSNIcmsToItemNumber(TpcnCSOSNIcms::csosn900), u"10h"},
        {"item number of csosnVazio", CSOSNIcmsToItemNumber(TpcnCSOSNIcms::csosnVazio), u""},
        // descriptions
        {"description of ipJusticaFederal", IndicadorProcessoToDescription(TpcnIndicadorProcesso::ipJusticaFederal),
         u"JUSTIÇA FEDERAL"},
        {"description of ipOutros", IndicadorProcessoToDescription(TpcnIndicadorProcesso::ipOutros), u"OUTROS"},
        {"description of ordinal 6", IndicadorProcessoToDescription(static_cast<TpcnIndicadorProcesso>(6)), u""},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(c.Got, c.Want) << c.Label;
}

TEST(pcnConversaoTables, EveryTableRoundTripsItsReadCodes)
{
    // A code read with ok writes back as itself (letter case aside), except
    // where a value has several codes.
    const auto roundTrips = [](const auto& table, auto toCode, std::initializer_list<std::u16string_view> except) {
        for (const auto& entry : table) {
            if (std::find(except.begin(), except.end(), entry.Code) != except.end())
                continue;
            EXPECT_EQ(toCode(entry.Value), entry.Code) << testing::PrintToString(std::u16string(entry.Code));
        }
    };
    roundTrips(CRTCodes, CRTToCode, {u""});
    roundTrips(RegTribCodes, RegTribToCode, {u"0"});
    roundTrips(CSTIcmsReadCodes, CSTIcmsToCode, {u"91", u"10part", u"90part", u"41rep", u"60rep"});
    roundTrips(BandeiraCartaoCodes, BandeiraCartaoToCode, {});
    roundTrips(MotivoDesoneracaoICMSCodes, MotivoDesoneracaoICMSToCode, {});
    roundTrips(CstPisCodes, CstPisToCode, {});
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
