/*
 * Defines the tax enumerations of an item (ICMS, CSOSN, IPI, PIS, COFINS, ISSQN) and two item
 * indicators, each paired with a compile-time table of its layout codes. Most enumerations hand a
 * single table to FISCAL_CODE_CONVERSIONS. The ICMS situation instead has separate read and write
 * tables with hand-written converters, because several of its values are read from distinct codes
 * but written with a shared plain one. Further tables map ICMS and CSOSN values to the item number
 * and group suffix of the layout group that carries them.
 */
#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <string>
#include <string_view>

// Shared enumerations of the taxes of an item or a service and two item
// indicators, with their code conversions.

// ICMS

// Origin of the goods; the empty code is oeVazio.
FISCAL_ENUMERATION(TpcnOrigemMercadoria,
    oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40, oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar, oeNacionalConteudoImportacaoSuperior70, oeReservadoParaUsoFuturo,
    oeVazio);
// The first ten values are written as their ordinal in one digit, so ordinal 3 writes "3".
// oeVazio, at ordinal 10, breaks that pattern.
inline constexpr auto OrigemMercadoriaCodes = [] {
    using enum TpcnOrigemMercadoria;
    return std::to_array<CodeEntry<TpcnOrigemMercadoria>>({
        {u"0", oeNacional}, {u"1", oeEstrangeiraImportacaoDireta}, {u"2", oeEstrangeiraAdquiridaBrasil},
        {u"3", oeNacionalConteudoImportacaoSuperior40}, {u"4", oeNacionalProcessosBasicos},
        {u"5", oeNacionalConteudoImportacaoInferiorIgual40}, {u"6", oeEstrangeiraImportacaoDiretaSemSimilar},
        {u"7", oeEstrangeiraAdquiridaBrasilSemSimilar}, {u"8", oeNacionalConteudoImportacaoSuperior70},
        {u"9", oeReservadoParaUsoFuturo}, {u"", oeVazio},
    });
}();
FISCAL_CODE_CONVERSIONS(OrigemMercadoria, TpcnOrigemMercadoria, OrigemMercadoriaCodes);

// ICMS tax situation. Reading and writing use two tables with the same entry
// order: cstPart10, cstPart90, cstRep41, cstRep60 and cstICMSOutraUF read from
// codes of their own and write a plain CST; the last eight values have no code.
FISCAL_ENUMERATION(TpcnCSTIcms,
    cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90,
    cstPart10, cstPart90, cstRep41, cstVazio, cstICMSOutraUF, cstICMSSN, cstRep60, cst02, cst15, cst53, cst61,
    cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74);
// In the read table each code appears once, so every listed string reads as a single value. The
// five values with codes of their own are told apart only here: "10part" reads as cstPart10 while
// "10" reads as cst10, and "91" reads as cstICMSOutraUF.
inline constexpr auto CSTIcmsReadCodes = [] {
    using enum TpcnCSTIcms;
    return std::to_array<CodeEntry<TpcnCSTIcms>>({
        {u"", cstVazio}, {u"00", cst00}, {u"10", cst10}, {u"20", cst20}, {u"30", cst30}, {u"40", cst40},
        {u"41", cst41}, {u"45", cst45}, {u"50", cst50}, {u"51", cst51}, {u"60", cst60}, {u"70", cst70},
        {u"80", cst80}, {u"81", cst81}, {u"90", cst90}, {u"91", cstICMSOutraUF}, {u"SN", cstICMSSN},
        {u"10part", cstPart10}, {u"90part", cstPart90}, {u"41rep", cstRep41}, {u"60rep", cstRep60},
        {u"02", cst02}, {u"15", cst15}, {u"53", cst53}, {u"61", cst61},
    });
}();
// The write table has its entries in the same order as the read table, but here codes repeat. "90"
// is written for cst90, cstICMSOutraUF and cstPart90, so cstPart90 goes out as "90" and comes back
// as cst90, not as itself.
inline constexpr auto CSTIcmsWriteCodes = [] {
    using enum TpcnCSTIcms;
    return std::to_array<CodeEntry<TpcnCSTIcms>>({
        {u"", cstVazio}, {u"00", cst00}, {u"10", cst10}, {u"20", cst20}, {u"30", cst30}, {u"40", cst40},
        {u"41", cst41}, {u"45", cst45}, {u"50", cst50}, {u"51", cst51}, {u"60", cst60}, {u"70", cst70},
        {u"80", cst80}, {u"81", cst81}, {u"90", cst90}, {u"90", cstICMSOutraUF}, {u"SN", cstICMSSN},
        {u"10", cstPart10}, {u"90", cstPart90}, {u"41", cstRep41}, {u"60", cstRep60}, {u"02", cst02},
        {u"15", cst15}, {u"53", cst53}, {u"61", cst61},
    });
}();
// Reads only through CSTIcmsReadCodes, so a plain code such as "60" never yields one of the five
// split values.
inline TpcnCSTIcms CodeToCSTIcms(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, CSTIcmsReadCodes);
}
// Writes only through CSTIcmsWriteCodes, so cstRep41 and cstRep60 give "41" and "60". The eight
// values listed in neither table get whatever EnumToCode returns for a value it does not find.
inline std::u16string CSTIcmsToCode(TpcnCSTIcms value)
{
    return EnumToCode(value, CSTIcmsWriteCodes);
}

// Layout item number of the ICMS group that carries a value, without its letter N;
// "" for a value with no group.
inline constexpr auto CSTIcmsItemNumbers = [] {
    using enum TpcnCSTIcms;
    // Several values share a group: cst40, cst41 and cst50 all give "06", the two part values give
    // "10a" and the two rep values give "10b". cst45, cstVazio, cstICMSOutraUF, cstICMSSN and the
    // eight values without a CST code have no entry.
    return std::to_array<CodeEntry<TpcnCSTIcms>>({
        {u"02", cst00}, {u"03", cst10}, {u"04", cst20}, {u"05", cst30}, {u"06", cst40}, {u"06", cst41},
        {u"06", cst50}, {u"07", cst51}, {u"08", cst60}, {u"09", cst70}, {u"10", cst80}, {u"11", cst81},
        {u"12", cst90}, {u"10a", cstPart10}, {u"10a", cstPart90}, {u"10b", cstRep41}, {u"10b", cstRep60},
        {u"13", cst02}, {u"14", cst15}, {u"15", cst53}, {u"16", cst61},
    });
}();
inline std::u16string CSTIcmsToItemNumber(TpcnCSTIcms value)
{
    return EnumToCode(value, CSTIcmsItemNumbers);
}

// ICMS situation code of Simples Nacional issuers.
FISCAL_ENUMERATION(TpcnCSOSNIcms,
    csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500,
    csosn900);
// The empty code maps to csosnVazio at ordinal 0, and each other value is written as its three
// digits, e.g. csosn201 as "201".
inline constexpr auto CSOSNIcmsCodes = [] {
    using enum TpcnCSOSNIcms;
    return std::to_array<CodeEntry<TpcnCSOSNIcms>>({
        {u"", csosnVazio}, {u"101", csosn101}, {u"102", csosn102}, {u"103", csosn103}, {u"201", csosn201},
        {u"202", csosn202}, {u"203", csosn203}, {u"300", csosn300}, {u"400", csosn400}, {u"500", csosn500},
        {u"900", csosn900},
    });
}();
FISCAL_CODE_CONVERSIONS(CSOSNIcms, TpcnCSOSNIcms, CSOSNIcmsCodes);

// The ICMS group that carries a value: the suffix of its name after "ICMSSN" and its
// layout item number without the letter N. csosnVazio has no group and gives "".
inline constexpr auto CSOSNIcmsGroupSuffixes = [] {
    using enum TpcnCSOSNIcms;
    // Values that share a group share a suffix: csosn102, csosn103, csosn300 and csosn400 all give
    // "102", and csosn203 gives "202".
    return std::to_array<CodeEntry<TpcnCSOSNIcms>>({
        {u"101", csosn101}, {u"102", csosn102}, {u"102", csosn103}, {u"201", csosn201}, {u"202", csosn202},
        {u"202", csosn203}, {u"102", csosn300}, {u"102", csosn400}, {u"500", csosn500}, {u"900", csosn900},
    });
}();
inline constexpr auto CSOSNIcmsItemNumbers = [] {
    using enum TpcnCSOSNIcms;
    // Kept value for value in line with the suffix table, so each suffix pairs with one item
    // number: "101" with "10c", "102" with "10d", "202" with "10f". Moving one value to another
    // group means changing both tables.
    return std::to_array<CodeEntry<TpcnCSOSNIcms>>({
        {u"10c", csosn101}, {u"10d", csosn102}, {u"10d", csosn103}, {u"10e", csosn201}, {u"10f", csosn202},
        {u"10f", csosn203}, {u"10d", csosn300}, {u"10d", csosn400}, {u"10g", csosn500}, {u"10h", csosn900},
    });
}();
inline std::u16string CSOSNIcmsToGroupSuffix(TpcnCSOSNIcms value)
{
    return EnumToCode(value, CSOSNIcmsGroupSuffixes);
}
inline std::u16string CSOSNIcmsToItemNumber(TpcnCSOSNIcms value)
{
    return EnumToCode(value, CSOSNIcmsItemNumbers);
}

// How the ICMS base is determined; the empty code is dbiNenhum.
FISCAL_ENUMERATION(TpcnDeterminacaoBaseIcms,
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum);
// dbiNenhum is the last ordinal (4) and the only value without a digit; codes "0" to "3" equal the
// ordinals of the other four.
inline constexpr auto DeterminacaoBaseIcmsCodes = [] {
    using enum TpcnDeterminacaoBaseIcms;
    return std::to_array<CodeEntry<TpcnDeterminacaoBaseIcms>>({
        {u"0", dbiMargemValorAgregado}, {u"1", dbiPauta}, {u"2", dbiPrecoTabelado}, {u"3", dbiValorOperacao},
        {u"", dbiNenhum},
    });
}();
FISCAL_CODE_CONVERSIONS(DeterminacaoBaseIcms, TpcnDeterminacaoBaseIcms, DeterminacaoBaseIcmsCodes);

// How the ICMS base under tax substitution is determined; the empty code is
// the ordinal 255 and back.
FISCAL_ENUMERATION(TpcnDeterminacaoBaseIcmsST,
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado,
    dbisPauta, dbisValordaOperacao);
// Codes "0" to "6" equal the ordinals. The last entry pairs the empty code with NoValue rather
// than an enumerator, so a blank field is not taken for dbisPrecoTabelado, whose code is "0".
inline constexpr auto DeterminacaoBaseIcmsSTCodes = [] {
    using enum TpcnDeterminacaoBaseIcmsST;
    return std::to_array<CodeEntry<TpcnDeterminacaoBaseIcmsST>>({
        {u"0", dbisPrecoTabelado}, {u"1", dbisListaNegativa}, {u"2", dbisListaPositiva},
        {u"3", dbisListaNeutra}, {u"4", dbisMargemValorAgregado}, {u"5", dbisPauta},
        {u"6", dbisValordaOperacao}, {u"", NoValue<TpcnDeterminacaoBaseIcmsST>},
    });
}();
FISCAL_CODE_CONVERSIONS(DeterminacaoBaseIcmsST, TpcnDeterminacaoBaseIcmsST, DeterminacaoBaseIcmsSTCodes);

// Reason for an ICMS exemption; the empty code is the ordinal 255 and back.
FISCAL_ENUMERATION(TpcnMotivoDesoneracaoICMS,
    mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular,
    mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros, mdiDeficienteCondutor,
    mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016, mdiSolicitadoFisco);
// Codes are the ordinal plus one only up to mdiOrgaoFomento ("12"). Codes 13 to 15 are unused,
// mdiOlimpiadaRio2016 (ordinal 12) is "16" and mdiSolicitadoFisco (ordinal 13) is "90", so
// conversion must go through the table. The empty code pairs with NoValue, as in the ST base
// table.
inline constexpr auto MotivoDesoneracaoICMSCodes = [] {
    using enum TpcnMotivoDesoneracaoICMS;
    return std::to_array<CodeEntry<TpcnMotivoDesoneracaoICMS>>({
        {u"1", mdiTaxi}, {u"2", mdiDeficienteFisico}, {u"3", mdiProdutorAgropecuario},
        {u"4", mdiFrotistaLocadora}, {u"5", mdiDiplomaticoConsular}, {u"6", mdiAmazoniaLivreComercio},
        {u"7", mdiSuframa}, {u"8", mdiVendaOrgaosPublicos}, {u"9", mdiOutros}, {u"10", mdiDeficienteCondutor},
        {u"11", mdiDeficienteNaoCondutor}, {u"12", mdiOrgaoFomento}, {u"16", mdiOlimpiadaRio2016},
        {u"90", mdiSolicitadoFisco}, {u"", NoValue<TpcnMotivoDesoneracaoICMS>},
    });
}();
FISCAL_CODE_CONVERSIONS(MotivoDesoneracaoICMS, TpcnMotivoDesoneracaoICMS, MotivoDesoneracaoICMSCodes);

// IPI, PIS and COFINS

// IPI tax situation.
FISCAL_ENUMERATION(TpcnCstIpi,
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55);
// The enum order differs from numeric code order: the first four ordinals are "00", "49", "50" and
// "99", and ipi01 is ordinal 4. No entry is given for an empty code.
inline constexpr auto CstIpiCodes = [] {
    using enum TpcnCstIpi;
    return std::to_array<CodeEntry<TpcnCstIpi>>({
        {u"00", ipi00}, {u"49", ipi49}, {u"50", ipi50}, {u"99", ipi99}, {u"01", ipi01}, {u"02", ipi02},
        {u"03", ipi03}, {u"04", ipi04}, {u"05", ipi05}, {u"51", ipi51}, {u"52", ipi52}, {u"53", ipi53},
        {u"54", ipi54}, {u"55", ipi55},
    });
}();
FISCAL_CODE_CONVERSIONS(CstIpi, TpcnCstIpi, CstIpiCodes);

// PIS tax situation.
FISCAL_ENUMERATION(TpcnCstPis,
    pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51, pis52, pis53, pis54,
    pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72, pis73, pis74,
    pis75, pis98, pis99);
// 33 codes, one per value in enum order, with no empty code.
inline constexpr auto CstPisCodes = [] {
    using enum TpcnCstPis;
    return std::to_array<CodeEntry<TpcnCstPis>>({
        {u"01", pis01}, {u"02", pis02}, {u"03", pis03}, {u"04", pis04}, {u"05", pis05}, {u"06", pis06},
        {u"07", pis07}, {u"08", pis08}, {u"09", pis09}, {u"49", pis49}, {u"50", pis50}, {u"51", pis51},
        {u"52", pis52}, {u"53", pis53}, {u"54", pis54}, {u"55", pis55}, {u"56", pis56}, {u"60", pis60},
        {u"61", pis61}, {u"62", pis62}, {u"63", pis63}, {u"64", pis64}, {u"65", pis65}, {u"66", pis66},
        {u"67", pis67}, {u"70", pis70}, {u"71", pis71}, {u"72", pis72}, {u"73", pis73}, {u"74", pis74},
        {u"75", pis75}, {u"98", pis98}, {u"99", pis99},
    });
}();
FISCAL_CODE_CONVERSIONS(CstPis, TpcnCstPis, CstPisCodes);

// COFINS tax situation.
FISCAL_ENUMERATION(TpcnCstCofins,
    cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51, cof52, cof53, cof54,
    cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72, cof73, cof74,
    cof75, cof98, cof99);
// Same 33 codes in the same order as CstPisCodes, so pis05 and cof05 both write "05".
inline constexpr auto CstCofinsCodes = [] {
    using enum TpcnCstCofins;
    return std::to_array<CodeEntry<TpcnCstCofins>>({
        {u"01", cof01}, {u"02", cof02}, {u"03", cof03}, {u"04", cof04}, {u"05", cof05}, {u"06", cof06},
        {u"07", cof07}, {u"08", cof08}, {u"09", cof09}, {u"49", cof49}, {u"50", cof50}, {u"51", cof51},
        {u"52", cof52}, {u"53", cof53}, {u"54", cof54}, {u"55", cof55}, {u"56", cof56}, {u"60", cof60},
        {u"61", cof61}, {u"62", cof62}, {u"63", cof63}, {u"64", cof64}, {u"65", cof65}, {u"66", cof66},
        {u"67", cof67}, {u"70", cof70}, {u"71", cof71}, {u"72", cof72}, {u"73", cof73}, {u"74", cof74},
        {u"75", cof75}, {u"98", cof98}, {u"99", cof99},
    });
}();
FISCAL_CODE_CONVERSIONS(CstCofins, TpcnCstCofins, CstCofinsCodes);

// Whether the PIS under tax substitution is part of the total.
FISCAL_ENUMERATION(TIndSomaPISST, ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe);
// Ordinal 0 takes the empty code, and the other two values are written as their ordinal minus one,
// e.g. ispPISSTCompoe (ordinal 2) as "1".
inline constexpr auto IndSomaPISSTCodes = [] {
    using enum TIndSomaPISST;
    return std::to_array<CodeEntry<TIndSomaPISST>>({
        {u"", ispNenhum}, {u"0", ispPISSTNaoCompoe}, {u"1", ispPISSTCompoe},
    });
}();
FISCAL_CODE_CONVERSIONS(IndSomaPISST, TIndSomaPISST, IndSomaPISSTCodes);

// Whether the COFINS under tax substitution is part of the total.
FISCAL_ENUMERATION(TIndSomaCOFINSST, iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe);
// Same layout as the PIS table: "" for iscNenhum, "0" and "1" for the other two.
inline constexpr auto IndSomaCOFINSSTCodes = [] {
    using enum TIndSomaCOFINSST;
    return std::to_array<CodeEntry<TIndSomaCOFINSST>>({
        {u"", iscNenhum}, {u"0", iscCOFINSSTNaoCompoe}, {u"1", iscCOFINSSTCompoe},
    });
}();
FISCAL_CODE_CONVERSIONS(IndSomaCOFINSST, TIndSomaCOFINSST, IndSomaCOFINSSTCodes);

// ISSQN

// ISSQN tax situation.
FISCAL_ENUMERATION(TpcnISSQNcSitTrib,
    ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA);
// Codes are single letters. ISSQNcSitTribVazio, at ordinal 0, takes the empty code, so a blank
// field has a value of its own.
inline constexpr auto ISSQNcSitTribCodes = [] {
    using enum TpcnISSQNcSitTrib;
    return std::to_array<CodeEntry<TpcnISSQNcSitTrib>>({
        {u"", ISSQNcSitTribVazio}, {u"N", ISSQNcSitTribNORMAL}, {u"R", ISSQNcSitTribRETIDA},
        {u"S", ISSQNcSitTribSUBSTITUTA}, {u"I", ISSQNcSitTribISENTA},
    });
}();
FISCAL_CODE_CONVERSIONS(ISSQNcSitTrib, TpcnISSQNcSitTrib, ISSQNcSitTribCodes);

// ISS liability.
FISCAL_ENUMERATION(TpcnindISS,
    iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm);
// Codes are one above the ordinal: iiExigivel (ordinal 0) is "1" and iiExigSuspProcessoAdm
// (ordinal 6) is "7". There is no empty or "0" code.
inline constexpr auto IndISSCodes = [] {
    using enum TpcnindISS;
    return std::to_array<CodeEntry<TpcnindISS>>({
        {u"1", iiExigivel}, {u"2", iiNaoIncidencia}, {u"3", iiIsencao}, {u"4", iiExportacao},
        {u"5", iiImunidade}, {u"6", iiExigSuspDecisaoJudicial}, {u"7", iiExigSuspProcessoAdm},
    });
}();
FISCAL_CODE_CONVERSIONS(IndISS, TpcnindISS, IndISSCodes);

// Tax incentive.
FISCAL_ENUMERATION(TpcnindIncentivo, iiSim, iiNao);
inline constexpr auto IndIncentivoCodes = [] {
    using enum TpcnindIncentivo;
    // Only "1" and "2" are listed, so "0" or an empty string matches no entry.
    return std::to_array<CodeEntry<TpcnindIncentivo>>({{u"1", iiSim}, {u"2", iiNao}});
}();
FISCAL_CODE_CONVERSIONS(IndIncentivo, TpcnindIncentivo, IndIncentivoCodes);

// ISS withheld; it has no codes.
FISCAL_ENUMERATION(TpcnindISSRet, iirSim, iirNao);

// Item indicators

// Whether the item's value is part of the invoice total; an unlisted code gives
// the second value.
FISCAL_ENUMERATION(TpcnIndicadorTotal, itSomaTotalNFe, itNaoSomaTotalNFe);
inline constexpr auto IndicadorTotalCodes = [] {
    using enum TpcnIndicadorTotal;
    // Entries are listed in code order, which reverses the enum order: itSomaTotalNFe is ordinal 0
    // but writes "1", and itNaoSomaTotalNFe (ordinal 1) writes "0".
    return std::to_array<CodeEntry<TpcnIndicadorTotal>>({{u"0", itNaoSomaTotalNFe}, {u"1", itSomaTotalNFe}});
}();
FISCAL_CODE_CONVERSIONS(IndicadorTotal, TpcnIndicadorTotal, IndicadorTotalCodes);

// Rounding or truncation of an item's total.
FISCAL_ENUMERATION(TpcnindRegra, irArredondamento, irTruncamento);
inline constexpr auto IndRegraCodes = [] {
    using enum TpcnindRegra;
    // Letter codes "A" and "T" only; no empty code is listed.
    return std::to_array<CodeEntry<TpcnindRegra>>({{u"A", irArredondamento}, {u"T", irTruncamento}});
}();
FISCAL_CODE_CONVERSIONS(IndRegra, TpcnindRegra, IndRegraCodes);
