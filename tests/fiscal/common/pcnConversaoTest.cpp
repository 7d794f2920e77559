/*
 * Checks the CodeEntry table engine and the program's code tables. A small local enum exercises
 * the engine's rules. A lookup ignores letter case and takes the last matching entry. A miss
 * returns the table's first value with ok false. Writing gives the last code listed for a value,
 * or an empty string. EXPECT_READS takes text, expected value and expected flag, and EXPECT_WRITES
 * takes value and expected text; with these the real tables are then checked for irregular codes
 * and gaps. Further tests cover round trips, event codes and names, schema names and state
 * letters.
 */
#include "fiscal/common/pcnConversao.h"

#include "fiscal/common/pcnConversaoTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Three values; the table below uses smSecond twice and lists it first.
enum class TSample : std::uint8_t { smFirst, smSecond, smThird };

// "b" stands twice: the later entry wins.
inline constexpr auto SampleCodes = [] {
    using enum TSample;
    // "b" and "B" fold to the same code, so a read of "b" gives smThird. smSecond has codes "a"
    // and "c", so it is written as "c".
    return std::to_array<CodeEntry<TSample>>({{u"a", smSecond}, {u"b", smFirst}, {u"B", smThird}, {u"c", smSecond}});
}();

// Has the flag-then-text shape of the table readers, so EXPECT_READS(Sample, ...) can check it
// like the real ones.
TSample CodeToSample(bool& ok, std::u16string_view s)
{
    return CodeToEnum(ok, s, SampleCodes);
}

} // namespace

TEST(pcnConversaoEngine, ReadsByTheConvention)
{
    using enum TSample;
    EXPECT_READS(Sample,
                 {u"c", smSecond, true},  // match
                 {u"b", smThird, true},  // last match wins
                 {u"A", smSecond, true},  // case ignored
                 {u"d", smSecond, false},  // miss gives the first entry
                 {u" a", smSecond, false},  // no trimming
                 {u"a ", smSecond, false},  // no trimming at the end
                 {u"", smSecond, false},  // empty matches only empty
                 {std::u16string_view(u"a\0", 2), smSecond, false},  // embedded NUL
                 {u"\uFF41", smSecond, false});  // full-width letter
}

TEST(pcnConversaoEngine, WritesTheLastCodeOfAValue)
{
    // smSecond is listed under "a" and then "c", and the later code is written.
    EXPECT_EQ(EnumToCode(TSample::smSecond, SampleCodes), u"c");
    EXPECT_EQ(EnumToCode(TSample::smThird, SampleCodes), u"B");
    EXPECT_EQ(EnumToCode(NoValue<TSample>, SampleCodes), u"");
    // A value with no entry, including one outside the enum, writes as an empty string.
    EXPECT_EQ(EnumToCode(static_cast<TSample>(7), SampleCodes), u"");
}

TEST(pcnConversaoEngine, FoldsAsciiAndLatin1LettersOnly)
{
    // Besides ASCII, Latin-1 letters fold, so þ and ÿ match Þ and Ÿ (U+0178).
    EXPECT_TRUE(SameCode(u"2b", u"2B"));
    EXPECT_TRUE(SameCode(u"ação", u"AÇÃO"));
    EXPECT_TRUE(SameCode(u"\u00FE\u00FF", u"\u00DE\u0178"));
    // The signs between the Latin-1 letters, ß and full-width forms do not fold; the characters
    // next to the ASCII letters stay different.
    EXPECT_FALSE(SameCode(u"\u00F7", u"\u00D7")); // division and multiplication signs
    EXPECT_FALSE(SameCode(u"\u00DF", u"SS"));
    EXPECT_FALSE(SameCode(u"1", u"\uFF11"));
    EXPECT_FALSE(SameCode(u"@", u"`")); // neighbours of the letters
    EXPECT_FALSE(SameCode(u"[", u"{"));
}

TEST(pcnConversaoTables, ReadTheIrregularCodes)
{
    // match, miss, no trimming, no numeric comparison
    EXPECT_READS(TipoAmbiente,
                 {u"2", TpcnTipoAmbiente::taHomologacao, true},
                 {u"3", TpcnTipoAmbiente::taProducao, false},
                 {u"01", TpcnTipoAmbiente::taProducao, false},
                 {u"2 ", TpcnTipoAmbiente::taProducao, false},
                 {u"", TpcnTipoAmbiente::taProducao, false},
                 {u"\uFF11", TpcnTipoAmbiente::taProducao, false});
    // zero padding both ways
    EXPECT_READS(Modal,
                 {u"03", TpcteModal::mdAquaviario, true},
                 {u"3", TpcteModal::mdRodoviario, false});
    // "4" is not a code, so the table's first value pis01 comes back with ok false.
    EXPECT_READS(CstPis,
                 {u"4", TpcnCstPis::pis01, false},
                 {u"49", TpcnCstPis::pis49, true});
    EXPECT_READS(CstCofins, {u"75", TpcnCstCofins::cof75, true});
    EXPECT_READS(CstIpi, {u"01", TpcnCstIpi::ipi01, true});
    EXPECT_READS(TipoViaTransp,
                 {u"01", TpcnTipoViaTransp::tvMaritima, false},
                 {u"13", TpcnTipoViaTransp::tvPorReboque, true});
    // "0" misses and falls back to ucContainer, the first entry.
    EXPECT_READS(UnidCarga, {u"0", TpcnUnidCarga::ucContainer, false});
    // letters in any case
    EXPECT_READS(ECFModRef, {u"2b", TpcnECFModRef::ECFModRef2B, true});
    EXPECT_READS(IndRatISSQN, {u"n", TpcnindRatISSQN::irNao, true});
    EXPECT_READS(ISSQNcSitTrib, {u"n", TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL, true});
    EXPECT_READS(IndRegra, {u"t", TpcnindRegra::irTruncamento, true});
    // The table stores "10part" and "60rep" (see the round-trip exceptions below), and they still
    // match "10PART" and "60Rep".
    EXPECT_READS(CSTIcms,
                 {u"sn", TpcnCSTIcms::cstICMSSN, true},
                 {u"10PART", TpcnCSTIcms::cstPart10, true},
                 {u"60Rep", TpcnCSTIcms::cstRep60, true});
    // an empty code that is not the first entry
    EXPECT_READS(IndicadorPagamento,
                 {u"", TpcnIndicadorPagamento::ipNenhum, true},
                 {u"9", TpcnIndicadorPagamento::ipVista, false});
    // Empty is a real code here, while "10" misses and gives oeNacional, the first entry.
    EXPECT_READS(OrigemMercadoria,
                 {u"", TpcnOrigemMercadoria::oeVazio, true},
                 {u"10", TpcnOrigemMercadoria::oeNacional, false});
    EXPECT_READS(DeterminacaoBaseIcms, {u"", TpcnDeterminacaoBaseIcms::dbiNenhum, true});
    // an empty code that is the first entry: only ok differs
    EXPECT_READS(ECFModRef,
                 {u"", TpcnECFModRef::ECFModRefVazio, true},
                 {u"2E", TpcnECFModRef::ECFModRefVazio, false});
    // Empty is the first entry, so the miss "104" gives the same value; only ok differs.
    EXPECT_READS(CSOSNIcms,
                 {u"", TpcnCSOSNIcms::csosnVazio, true},
                 {u"104", TpcnCSOSNIcms::csosnVazio, false});
    EXPECT_READS(IndSomaPISST, {u"", TIndSomaPISST::ispNenhum, true});
    // "2" has no entry and gives the first value iscNenhum with ok false.
    EXPECT_READS(IndSomaCOFINSST, {u"2", TIndSomaCOFINSST::iscNenhum, false});
    EXPECT_READS(TpIntegra,
                 {u"", TtpIntegra::tiNaoInformado, true},
                 {u"3", TtpIntegra::tiNaoInformado, false});
    // a value with several codes
    EXPECT_READS(CRT,
                 {u"", TpcnCRT::crtRegimeNormal, true},
                 {u"3", TpcnCRT::crtRegimeNormal, true},
                 {u"1", TpcnCRT::crtSimplesNacional, true},
                 {u"0", TpcnCRT::crtRegimeNormal, false});
    // "0" reads as RTRegimeNormal, which is written back as "3", while "2" misses.
    EXPECT_READS(RegTrib,
                 {u"0", TpcnRegTrib::RTRegimeNormal, true},
                 {u"2", TpcnRegTrib::RTRegimeNormal, false});
    // a first entry that is not the first value
    EXPECT_READS(RegTribISSQN,
                 {u"7", TpcnRegTribISSQN::RTISSNenhum, false},
                 {u"1", TpcnRegTribISSQN::RTISSMicroempresaMunicipal, true});
    // Empty is not a code in this table, so the first entry comes back with ok false.
    EXPECT_READS(IndicadorTotal, {u"", TpcnIndicadorTotal::itNaoSomaTotalNFe, false});
    // Here the empty text misses and yields tiSim, while "0" is a real code.
    EXPECT_READS(Indicador,
                 {u"", TIndicador::tiSim, false},
                 {u"0", TIndicador::tiNao, true});
    // the ordinal 255
    EXPECT_READS(DeterminacaoBaseIcmsST,
                 {u"", NoValue<TpcnDeterminacaoBaseIcmsST>, true},
                 {u"9", TpcnDeterminacaoBaseIcmsST::dbisPrecoTabelado, false});
    // The empty code reads as NoValue with ok true, and the miss "28" gives the first entry
    // bcVisa.
    EXPECT_READS(BandeiraCartao,
                 {u"", NoValue<TpcnBandeiraCartao>, true},
                 {u"28", TpcnBandeiraCartao::bcVisa, false},
                 {u"18", TpcnBandeiraCartao::bcJcB, true});
    // The miss "13" gives the first entry mdiTaxi.
    EXPECT_READS(MotivoDesoneracaoICMS,
                 {u"16", TpcnMotivoDesoneracaoICMS::mdiOlimpiadaRio2016, true},
                 {u"13", TpcnMotivoDesoneracaoICMS::mdiTaxi, false},
                 {u"90", TpcnMotivoDesoneracaoICMS::mdiSolicitadoFisco, true},
                 {u"", NoValue<TpcnMotivoDesoneracaoICMS>, true});
    // the CST read table
    EXPECT_READS(CSTIcms,
                 {u"91", TpcnCSTIcms::cstICMSOutraUF, true},
                 {u"90", TpcnCSTIcms::cst90, true},
                 {u"10", TpcnCSTIcms::cst10, true},
                 {u"61", TpcnCSTIcms::cst61, true},
                 {u"01", TpcnCSTIcms::cstVazio, false},
                 {u"72", TpcnCSTIcms::cstVazio, false},
                 {u"", TpcnCSTIcms::cstVazio, true});
    // gaps in the code lists
    EXPECT_READS(FormaPagamento, {u"14", TpcnFormaPagamento::fpDuplicataMercantil, true});
    // 14 is a gap in the list, so it reads as the first value; 15 matches.
    EXPECT_READS(CodigoMP,
                 {u"14", TpcnCodigoMP::mpDinheiro, false},
                 {u"15", TpcnCodigoMP::mpBoletoBancario, true});
    // 4 is missing from the list, while 9 reads as taOutros.
    EXPECT_READS(TipoAutor,
                 {u"4", TpcnTipoAutor::taEmpresaEmitente, false},
                 {u"9", TpcnTipoAutor::taOutros, true});
    EXPECT_READS(PresencaComprador, {u"9", TpcnPresencaComprador::pcOutros, true});
    EXPECT_READS(IndicadorProcesso, {u"9", TpcnIndicadorProcesso::ipOutros, true});
    // 5 misses and gives snAutorizado; 4 reads as snEncerrado.
    EXPECT_READS(SituacaoDFe,
                 {u"5", TSituacaoDFe::snAutorizado, false},
                 {u"4", TSituacaoDFe::snEncerrado, true});
}

// Each writer gives a value's code, and "" where the value has no code or lies outside the enum.
TEST(pcnConversaoTables, WriteTheIrregularCodes)
{
    EXPECT_WRITES(IndicadorPagamentoToCode, TpcnIndicadorPagamento, {TpcnIndicadorPagamento::ipNenhum, u""});
    // Both "" and "3" read as crtRegimeNormal, and the value is written as "3".
    EXPECT_WRITES(CRTToCode, TpcnCRT, {TpcnCRT::crtRegimeNormal, u"3"});
    // RTRegimeNormal is written "3", although "0" also reads as it.
    EXPECT_WRITES(RegTribToCode, TpcnRegTrib,
                  {TpcnRegTrib::RTRegimeNormal, u"3"},
                  {TpcnRegTrib::RTSimplesNacional, u"1"});
    EXPECT_WRITES(RegTribISSQNToCode, TpcnRegTribISSQN, {TpcnRegTribISSQN::RTISSNenhum, u"0"});
    EXPECT_WRITES(IndicadorTotalToCode, TpcnIndicadorTotal, {TpcnIndicadorTotal::itSomaTotalNFe, u"1"});
    EXPECT_WRITES(IndicadorToCode, TIndicador, {TIndicador::tiNao, u"0"});
    EXPECT_WRITES(CstIpiToCode, TpcnCstIpi, {TpcnCstIpi::ipi01, u"01"});
    EXPECT_WRITES(TipoViaTranspToCode, TpcnTipoViaTransp, {TpcnTipoViaTransp::tvPorReboque, u"13"});
    EXPECT_WRITES(BandeiraCartaoToCode, TpcnBandeiraCartao,
                  {TpcnBandeiraCartao::bcOutros, u"99"},
                  {NoValue<TpcnBandeiraCartao>, u""});
    EXPECT_WRITES(DeterminacaoBaseIcmsSTToCode, TpcnDeterminacaoBaseIcmsST,
                  {NoValue<TpcnDeterminacaoBaseIcmsST>, u""});
    EXPECT_WRITES(MotivoDesoneracaoICMSToCode, TpcnMotivoDesoneracaoICMS, {NoValue<TpcnMotivoDesoneracaoICMS>, u""});
    EXPECT_WRITES(TipoAmbienteToCode, TpcnTipoAmbiente, {NoValue<TpcnTipoAmbiente>, u""});
    // 6 lies past the listed values and writes as "".
    EXPECT_WRITES(UnidMedToCode, TUnidMed, {static_cast<TUnidMed>(6), u""});
    EXPECT_WRITES(ECFModRefToCode, TpcnECFModRef, {TpcnECFModRef::ECFModRefVazio, u""});
    // the CST write table and item numbers
    EXPECT_WRITES(CSTIcmsToCode, TpcnCSTIcms,
                  {TpcnCSTIcms::cstICMSOutraUF, u"90"},
                  {TpcnCSTIcms::cstPart90, u"90"},
                  {TpcnCSTIcms::cst90, u"90"},
                  {TpcnCSTIcms::cstPart10, u"10"},
                  {TpcnCSTIcms::cstRep41, u"41"},
                  {TpcnCSTIcms::cstRep60, u"60"},
                  {TpcnCSTIcms::cstICMSSN, u"SN"},
                  {TpcnCSTIcms::cstVazio, u""},
                  {TpcnCSTIcms::cst72, u""},
                  {TpcnCSTIcms::cst01, u""});
    // Partilha and Rep values carry a letter after the item number; cst45 and cstICMSOutraUF have
    // none and give "".
    EXPECT_WRITES(CSTIcmsToItemNumber, TpcnCSTIcms,
                  {TpcnCSTIcms::cst00, u"02"},
                  {TpcnCSTIcms::cst50, u"06"},
                  {TpcnCSTIcms::cstPart90, u"10a"},
                  {TpcnCSTIcms::cstRep60, u"10b"},
                  {TpcnCSTIcms::cst61, u"16"},
                  {TpcnCSTIcms::cst45, u""},
                  {TpcnCSTIcms::cstICMSOutraUF, u""});
    // Several CSOSN values share one group, so csosn300 writes the suffix 102 and csosn203 writes
    // 202.
    EXPECT_WRITES(CSOSNIcmsToGroupSuffix, TpcnCSOSNIcms,
                  {TpcnCSOSNIcms::csosn101, u"101"},
                  {TpcnCSOSNIcms::csosn300, u"102"},
                  {TpcnCSOSNIcms::csosn203, u"202"},
                  {TpcnCSOSNIcms::csosnVazio, u""});
    EXPECT_WRITES(CSOSNIcmsToItemNumber, TpcnCSOSNIcms,
                  {TpcnCSOSNIcms::csosn203, u"10f"},
                  {TpcnCSOSNIcms::csosn400, u"10d"},
                  {TpcnCSOSNIcms::csosn900, u"10h"},
                  {TpcnCSOSNIcms::csosnVazio, u""});
    // descriptions
    EXPECT_WRITES(IndicadorProcessoToDescription, TpcnIndicadorProcesso,
                  {TpcnIndicadorProcesso::ipJusticaFederal, u"JUSTIÇA FEDERAL"},
                  {TpcnIndicadorProcesso::ipOutros, u"OUTROS"},
                  {static_cast<TpcnIndicadorProcesso>(6), u""});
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
    // The exceptions are codes whose value writes a different code. "" is written as "3", "0" as
    // "3", "91" as "90", and the part/rep codes as their bare numbers.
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
    // teNaoMapeado has its own code "-99999", while two events share 110112; an ordinal past the
    // enum writes "".
    EXPECT_WRITES(TpEventoToCode, TpcnTpEvento,
                  {teNaoMapeado, u"-99999"},
                  {teEncerramento, u"110112"},
                  {teCancSubst, u"110112"},
                  {teCTeAutorizado, u"000000"},
                  {teCancInsucessoEntregaCTe, u"110191"},
                  {static_cast<TpcnTpEvento>(74), u""},
                  {NoValue<TpcnTpEvento>, u""});
    // Some events have no name and write "".
    EXPECT_WRITES(TpEventoToName, TpcnTpEvento,
                  {teCCe, u"CCe"},
                  {teNaoMapeado, u"NaoMapeado"},
                  {teCancSubst, u"CancelamentoPorSubstituicao"},
                  {teautorizadoRedespIntermed, u"AutorizadoRedespIntermed"},
                  {teautorizadoServMultimodal, u"AutorizadoServMultimodal"},
                  {teInclusaoDFe, u""},
                  {teComprEntrega, u""},
                  {tePagamentoOperacao, u""},
                  {teAlteracaoPagtoServMDFe, u""},
                  {teEncerramentoFisco, u"EncerramentoFisco"},
                  {NoValue<TpcnTpEvento>, u""});
}

TEST(pcnConversaoSchema, NamesAndFileNames)
{
    using enum TSchemaDFe;
    // The name is cut at the first '_', compared ignoring case and looked up with "sch" in front
    // unless it already starts with lowercase "sch".
    EXPECT_EQ(CodeToSchemaDFe(u"resNFe_v1.01.xsd"), schresNFe);
    EXPECT_EQ(CodeToSchemaDFe(u"procEventoNFe_v1.00.xsd"), schprocEventoNFe);
    EXPECT_EQ(CodeToSchemaDFe(u"schprocCTe"), schprocCTe);
    // Case is ignored, so RESNFE finds schresNFe.
    EXPECT_EQ(CodeToSchemaDFe(u"RESNFE_v1.01"), schresNFe);
    EXPECT_EQ(CodeToSchemaDFe(u"schPROCGTVE_x_y"), schprocGTVe);
}

TEST(pcnConversaoSchema, UnknownNameRaisesWithTheNameLookedUp)
{
    // Each case shows the name that was looked up. "SCH" is not taken as the prefix, '.' does not
    // cut the name, and a leading '_' leaves just "sch".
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
        // A lone surrogate cannot be written as UTF-8, so what() shows it as EF BF BD, the UTF-8
        // form of U+FFFD.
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
    // Unlike UFCodeToAcronym, 90 gives no letters, and neither does any code that is not a state,
    // negative ones included.
    EXPECT_EQ(UFCodeToLetters(90), u"");
    EXPECT_EQ(UFCodeToLetters(-35), u"");
}
