/*
 * Tests TLeitor, which cuts XML groups into numbered levels and reads fields and attributes from
 * the current group. Each test builds a reader over UTF-8 bytes, cuts with rExtrai and reads with
 * rCampo or rAtributo. Results come back as UTF-8 and are turned into native text before they are
 * compared. A cut at level n searches the text held at level n-1, and level 1 searches Arquivo. A
 * successful or failed cut also becomes Grupo, which the field and attribute reads use. Two tests
 * replay random and corpus walks against PlainLeitor call by call and check Grupo after every
 * step.
 */
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/common/pcnLeitor.h"
#include "PlainLeitor.h"
#include "ProcessFormats.h"
#include "support/Corpus.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using enum TpcnTipoCampo;

namespace {

// The reader is always fed UTF-8 bytes, so each native test document passes through here first.
std::string Utf8(std::u16string_view text)
{
    return TextToUtf8Bytes(text);
}

// The reader's UTF-8 texts as native text, to compare.
std::u16string Text(std::string_view utf8)
{
    return Utf8BytesToTextReplacing(utf8);
}

// Both Arquivo and Grupo hold the document, so rCampo and rAtributo work before any cut. A cut is
// only needed for the level tests.
TLeitor ReaderOn(std::u16string_view document)
{
    TLeitor leitor;
    leitor.SetArquivo(Utf8(document));
    leitor.SetGrupo(leitor.Arquivo());
    return leitor;
}

} // namespace

// A cut returns the whole group with its own tags and makes it Grupo. The next rCampo therefore
// finds cUF inside it, and tcInt gives an int32.
TEST(TLeitor, CutsAGroupAndReadsItsFields)
{
    TLeitor leitor = ReaderOn(u"<infCFe><ide><cUF>35</cUF></ide></infCFe>");
    EXPECT_EQ(Text(leitor.rExtrai(1, u"ide")), u"<ide><cUF>35</cUF></ide>");
    EXPECT_EQ(Text(leitor.Grupo()), u"<ide><cUF>35</cUF></ide>");
    EXPECT_EQ(leitor.rCampo(tcInt, u"cUF"), FieldValue{std::int32_t{35}});
}

TEST(TLeitor, RepeatedGroupsAreReadByItemAndAFailedCutKeepsTheLevel)
{
    // Items 1 to 3 are found in order even across the CR LF. Item 4 returns empty and also empties
    // Grupo, but level 1 is not overwritten, so a level-2 cut still sees the third group.
    TLeitor leitor = ReaderOn(u"<r><det><x>1</x></det><det><x>2</x></det>\r\n<det><x>3</x></det></r>");
    for (int item = 1; item <= 3; ++item)
        EXPECT_EQ(Text(leitor.rExtrai(1, u"det", u"", item)), u"<det><x>" + IntToText(item) + u"</x></det>");
    EXPECT_EQ(Text(leitor.rExtrai(1, u"det", u"", 4)), u"");
    EXPECT_EQ(Text(leitor.Grupo()), u"");
    EXPECT_EQ(Text(leitor.rExtrai(2, u"x")), u"<x>3</x>");  // level 1 still holds the third group

    // A failed cut at level 2 leaves the older level-2 text for level 3.
    leitor = ReaderOn(u"<a><dest><enderDest>1</enderDest></dest></a><b></b>");
    EXPECT_NE(Text(leitor.rExtrai(1, u"a")), u"");
    EXPECT_NE(Text(leitor.rExtrai(2, u"dest")), u"");
    EXPECT_NE(Text(leitor.rExtrai(1, u"b")), u"");
    // Level 1 now holds "<b></b>", so dest is not found. The failed cut leaves level 2 with the
    // dest group for the level-3 cut below.
    EXPECT_EQ(Text(leitor.rExtrai(2, u"dest")), u"");
    EXPECT_EQ(Text(leitor.rExtrai(3, u"enderDest")), u"<enderDest>1</enderDest>");
}

TEST(TLeitor, GroupCutsFollowTheLiteralRules)
{
    // Worked rules from the table: start names are case-sensitive and trimmed of blanks. A nested
    // same-named tag ends at the first end tag. A missing end tag gives the start tag alone. An
    // end tag followed by ':' is cut just after the colon, as in "<a>1</a:". Items of zero or
    // below count as the first. INT_MAX on three start tags gives empty.
    struct Case { std::u16string_view document, start, end; int item; std::u16string_view expected; };
    const Case cases[] = {
        {u"<IDE>1</IDE>", u"ide", u"", 1, u""},
        {u"<ide>1</ide>", u" ide ", u"", 1, u"<ide>1</ide>"},
        {u"<a><a>x</a></a>", u"a", u"", 1, u"<a><a>x</a>"},
        {u"<ide><x>", u"ide", u"", 1, u"<ide>"},
        {u"<det nItem=\"1\">a</det><det nItem=\"2\">b</det>", u"det nItem=\"2\"", u"det", 2, u"<det nItem=\"2\">b</det>"},
        {u"<det nItem=\"1\">a</det><det nItem=\"2\">b</det>", u"det nItem=\"2\"", u"det", 1, u""},
        {u"<det nItem=\"1\">a</det>", u"det", u"", 1, u"<det nItem=\"1\">a</det>"},
        {u"<ns:a>x</ns:a>", u"ns", u"", 1, u"<ns:a>x</ns:"},
        {u"<a>1</a:x>", u"a", u"", 1, u"<a>1</a:"},
        {u"<a>x</a>  \r\n</b>", u"a", u"b", 1, u"<a>x</a>  \r\n</b>"},
        {u"<a>1</a><a>2</a:z>", u"a", u"", 2, u"<a>2</a:"},
        {u"<b>1</b><a>2</a>", u"a", u"", 1, u"<a>2</a>"},
        {u"\u00E9a<d>", u"d", u"", 2, u""},
        {u"<d>1</d>", u"d", u"", 0, u"<d>1</d>"},
        {u"<d>1</d>", u"d", u"", -3, u"<d>1</d>"},
        {u"<d>1</d>", u"d", u"", INT_MIN, u"<d>1</d>"},
        {u"<d>1</d><d>2</d><d>", u"d", u"", INT_MAX, u""},
        {u"", u"d", u"", 1, u""},
        {u"<d>", u"", u"", 1, u""},
        // Names the tag index hashes alike are told apart.
        {u"<21>x</21><1R>y</1R>", u"1R", u"", 1, u"<1R>y</1R>"},
        {u"<1R>y</21>", u"1R", u"", 1, u"<1R>"},
    };
    // Each case gets a fresh reader so no level or Grupo carries over.
    for (const Case& c : cases) {
        TLeitor leitor = ReaderOn(std::u16string(c.document));
        EXPECT_EQ(Text(leitor.rExtrai(1, c.start, c.end, c.item)), c.expected) << Utf8(c.document);
    }
}

// Only levels 1 to 10 are accepted. Level 10 searches level 9, which nothing has filled, so the
// cut is empty rather than an error.
TEST(TLeitor, LevelsOutsideOneToTenRaise)
{
    TLeitor leitor = ReaderOn(u"<a>1</a>");
    EXPECT_THROW(leitor.rExtrai(0, u"a"), EListError);
    EXPECT_THROW(leitor.rExtrai(11, u"a"), EListError);
    EXPECT_EQ(Text(leitor.rExtrai(10, u"a")), u"");  // level 9 is empty
}

TEST(TLeitor, FieldsIgnoreTheCaseOfAToZAndStopAtTheStopTag)
{
    // Field names fold only a-z case, so "cnpj" finds CNPJ. Attributes on the field's tag are
    // skipped. tcStr trims the content and decodes entities, while tcEsp keeps "&amp;". An absent
    // field gives an empty text.
    TLeitor leitor = ReaderOn(u"<emit><CNPJ>1</CNPJ><xNome>  A &amp; B  </xNome><vProd x=\"1\">10</vProd></emit>");
    EXPECT_EQ(leitor.rCampo(tcStr, u"cnpj"), FieldValue{u"1"});
    EXPECT_EQ(leitor.rCampo(tcStr, u"xNome"), FieldValue{u"A & B"});
    EXPECT_EQ(leitor.rCampo(tcEsp, u"xNome"), FieldValue{u"A &amp; B"});
    EXPECT_EQ(leitor.rCampo(tcDe2, u"vProd"), FieldValue{10.0});
    EXPECT_EQ(leitor.rCampo(tcStr, u"absent"), FieldValue{u""});

    // A stop tag limits the search to the text before it. CNPJ appears only inside autXML, so it
    // is not found. With no stop, rCampoCNPJCPF takes the CNPJ, which comes before CPF.
    leitor = ReaderOn(u"<dest><autXML><CNPJ>2</CNPJ></autXML><CPF>3</CPF></dest>");
    EXPECT_EQ(leitor.rCampo(tcStr, u"CNPJ", u"autXML"), FieldValue{u""});
    EXPECT_EQ(leitor.rCampoCNPJCPF(u"autXML"), u"");
    EXPECT_EQ(leitor.rCampoCNPJCPF(), u"2");
    // A CNPJ before the stop tag is found, and a stop tag that is absent limits nothing.
    leitor = ReaderOn(u"<dest><CNPJ>1</CNPJ><autXML><CNPJ>2</CNPJ></autXML></dest>");
    EXPECT_EQ(leitor.rCampo(tcStr, u"CNPJ", u"autXML"), FieldValue{u"1"});
    EXPECT_EQ(leitor.rCampo(tcStr, u"CNPJ", u"absentStop"), FieldValue{u"1"});
    // A blank CNPJ is passed over and the CPF is returned.
    leitor = ReaderOn(u"<dest><CNPJ> </CNPJ><CPF>12345678909</CPF></dest>");
    EXPECT_EQ(leitor.rCampoCNPJCPF(), u"12345678909");
    // \u00E9 is not folded, only a-z.
    leitor = ReaderOn(u"<a><\u00C9>1</\u00C9></a>");
    EXPECT_EQ(leitor.rCampo(tcStr, u"\u00E9"), FieldValue{u""});
    // Names the tag index hashes alike are told apart.
    leitor = ReaderOn(u"<a><21>x</21><1r>y</1R></a>");
    EXPECT_EQ(leitor.rCampo(tcStr, u"1R"), FieldValue{u"y"});
    EXPECT_EQ(leitor.rCampo(tcStr, u"21"), FieldValue{u"x"});
}

TEST(TLeitor, FieldKindsConvertTheContent)
{
    ProcessFormats formats;
    // Dates and times are compared as TDateTime values; the date-time is the sum of the date value
    // and the time value.
    const TDateTime may6 = EncodeDate(2019, 5, 6);
    const TDateTime may6At1430{may6.Value + EncodeTime(14, 30, 0).Value};
    struct Case { TpcnTipoCampo kind; std::u16string_view content; FieldValue expected; };
    // Worked cases: tcInt gives 15 for "-15" and for "1.5", and 0 once the digits pass int32
    // range. tcDe2 reads "1.234,56" as 1234.56 and keeps "1.23456" unrounded. tcDatHor keeps 14:30
    // whatever the offset, and reads a missing or bad seconds part as 14:30. Empty content gives
    // an int32 zero, not a date.
    const Case cases[] = {
        {tcInt, u"35", std::int32_t{35}},
        {tcInt, u"-15", std::int32_t{15}},
        {tcInt, u"1.5", std::int32_t{15}},
        {tcInt, u"12345678901", std::int32_t{0}},
        {tcInt, u"0000000000035", std::int32_t{35}},
        {tcInt, u"abc", std::int32_t{0}},
        {tcInt, u"", std::int32_t{0}},
        {tcInt64, u"12345678901", std::int64_t{12345678901}},
        {tcInt64, u"99999999999999999999", std::int64_t{0}},
        {tcInt64, u"", std::int64_t{0}},
        {tcDe2, u"1.234,56", 1234.56},
        {tcDe2, u"10.5", 10.5},
        {tcDe2, u"1.23456", 1.23456},
        {tcDe2, u"abc", 0.0},
        {tcDe2, u"", 0.0},
        {tcDe10, u"0.0000000001", 1e-10},
        {tcDatHor, u"2019-05-06T14:30:00-03:00", may6At1430},
        {tcDatHor, u"06/05/2019 14:30:00", may6At1430},
        {tcDatHor, u"06/05/2019T14:30:00", may6At1430},
        {tcDatHor, u"06/05/201914:30:00", may6At1430},
        {tcDatHor, u"2019-05-06T14:30", may6At1430},
        {tcDatHor, u"2019-05-06T14:30:xx", may6At1430},
        {tcDatHor, u"", std::int32_t{0}},
        {tcDat, u"2019-05-06", may6},
        {tcDat, u"2019-05-06T10:00:00", may6},
        {tcDat, u"", std::int32_t{0}},
        {tcDatCFe, u"20190506", may6},
        {tcDatVcto, u"06/05/2019", may6},
        {tcDatBol, u"06052019", may6},
        {tcDatHorCFe, u"20190506143000", may6At1430},
        {tcHor, u"14:30:00", EncodeTime(14, 30, 0)},
        {tcHorCFe, u"143000", EncodeTime(14, 30, 0)},
        {tcHorCFe, u"", std::int32_t{0}},
    };
    for (const Case& c : cases) {
        TLeitor leitor = ReaderOn(u"<g><f>" + std::u16string(c.content) + u"</f></g>");
        EXPECT_EQ(leitor.rCampo(c.kind, u"f"), c.expected)
            << static_cast<int>(c.kind) << " " << Utf8(c.content);
    }
    // An absent tag gives zero too: an int32 zero for a date kind, and 0.0 for a decimal kind.
    TLeitor absent = ReaderOn(u"<g/>");
    EXPECT_EQ(absent.rCampo(tcDatHor, u"f"), FieldValue{std::int32_t{0}});
    EXPECT_EQ(absent.rCampo(tcDe3, u"f"), FieldValue{0.0});
}

TEST(TLeitor, MalformedDatesAndTimesRaise)
{
    struct Case { TpcnTipoCampo kind; std::u16string_view content; };
    // Each of these raises EConvertError. Examples: tcDatHor needs a time part, tcDat wants
    // dashes, month 13 and hour 25 are refused, and tcDatBol refuses all zeros.
    const Case cases[] = {
        {tcDatHor, u"2019-05-06"},        {tcDatHor, u"2019-13-06T10:00:00"}, {tcDatHor, u"2019-05-06T25:00:00"},
        {tcDatHor, u"2019-05-06T10:00:75"}, {tcDat, u"2019-02-30"},          {tcDat, u"20190506"},
        {tcDat, u"abcd-ef-gh"},           {tcHor, u"14:30"},                  {tcHor, u"14:60:00"},
        {tcDatCFe, u"2019056x"},           {tcDatVcto, u"6/5/2019"},           {tcDatHorCFe, u"201905061430"},
        {tcDatBol, u"00000000"},          {tcHorCFe, u"24xx00"},
    };
    for (const Case& c : cases) {
        TLeitor leitor = ReaderOn(u"<f>" + std::u16string(c.content) + u"</f>");
        EXPECT_THROW(leitor.rCampo(c.kind, u"f"), EConvertError) << static_cast<int>(c.kind) << " " << Utf8(c.content);
    }
}

TEST(TLeitor, UnsupportedKindsRaiseEvenForAnAbsentTag)
{
    TLeitor leitor = ReaderOn(u"<prod><vProd>abc</vProd></prod>");
    // These four kinds raise EFiscalException for any content. The message names the tag
    // upper-cased and trimmed, and it ends with the content as read.
    for (const TpcnTipoCampo kind : {tcDe1, tcBoolStr, tcStrOrig, tcNumStr}) {
        try {
            leitor.rCampo(kind, u" vProd ");
            ADD_FAILURE() << "no error for kind " << static_cast<int>(kind);
        } catch (const EFiscalException& error) {
            EXPECT_EQ(error.Message(), u"Tag <VPROD> com conteúdo inválido. abc");
            // what() carries the same message as narrow text.
            EXPECT_STREQ(error.what(), "Tag <VPROD> com conteúdo inválido. abc");
        }
    }
    // The kind is refused even when the tag is absent and there is no content to convert.
    EXPECT_THROW(leitor.rCampo(tcDe1, u"absent"), EFiscalException);
}

TEST(TLeitor, FloatIsIntStringReadsImpliedDecimals)
{
    ProcessFormats formats;
    TLeitor leitor = ReaderOn(u"<g><v>12345</v><w>1.5</w></g>");
    // With FloatIsIntString, the digits are an integer whose last places are decimals set by the
    // kind. For "12345", tcDe2 gives 123.45 and tcDe4 gives 1.2345. A dot in the content raises
    // EConvertError, and an absent tag still gives 0.0.
    leitor.FloatIsIntString = true;
    EXPECT_EQ(leitor.rCampo(tcDe2, u"v"), FieldValue{123.45});
    EXPECT_EQ(leitor.rCampo(tcDe4, u"v"), FieldValue{1.2345});
    EXPECT_EQ(leitor.rCampo(tcDe2, u"absent"), FieldValue{0.0});
    EXPECT_THROW(leitor.rCampo(tcDe2, u"w"), EConvertError);
}

TEST(TLeitor, ConversionSeesTheTrimmedContentOfTheFieldAsked)
{
    // The tag is found ignoring a-z case and blanks around it; the kind converts
    // the content without its blanks; each field is read on its own.
    TLeitor leitor = ReaderOn(u"<g><v>  12 </v><w>7</w><x> 1 2 </x></g>");
    EXPECT_EQ(leitor.rCampo(tcInt, u" V "), FieldValue{std::int32_t{12}});
    EXPECT_EQ(leitor.rCampo(tcStr, u"v"), FieldValue{u"12"});
    EXPECT_EQ(leitor.rCampo(tcInt, u"w"), FieldValue{std::int32_t{7}});
    // The error text shows the trimmed content, with the inner blank kept.
    try {
        leitor.rCampo(tcNumStr, u"x");
        ADD_FAILURE() << "no error for a kind that is not read";
    } catch (const EFiscalException& error) {
        EXPECT_EQ(error.Message(), u"Tag <X> com conteúdo inválido. 1 2");
    }
}

TEST(TLeitor, Attributes)
{
    // A trailing '=' on the name is accepted. A blank or absent name gives an empty text.
    TLeitor leitor = ReaderOn(u"<infCFe Id=\"CFe123\" versao=\"0.08\"><x/></infCFe>");
    EXPECT_EQ(leitor.rAtributo(u"Id="), FieldValue{u"CFe123"});
    EXPECT_EQ(leitor.rAtributo(u"versao"), FieldValue{u"0.08"});
    EXPECT_EQ(leitor.rAtributo(u"  "), FieldValue{u""});
    EXPECT_EQ(leitor.rAtributo(u"absent"), FieldValue{u""});

    struct Case { std::u16string_view document, attribute, tag, expected; };
    // Worked cases: blanks around '=' and inside the quotes are dropped. With a tag given, only
    // that tag's attributes count, so nfeProc's versao is not taken for infNFe. The name is
    // matched as text, so "Id=" also matches inside "xId=" and gives 1. An unclosed or unquoted
    // value is empty, entities are decoded and names are case-sensitive.
    const Case cases[] = {
        {u"<infCFe versao = ' 0.07 '>", u"versao", u"", u"0.07"},
        {u"<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\">", u"versao", u"infNFe", u""},
        {u"<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"3.10\">", u"versao", u"infNFe", u"3.10"},
        {u"<infNFe Id=\"NFe1\" versao=\"4.00\">", u"versao=", u"infNFe", u"4.00"},
        {u"<a xId=\"1\" Id=\"2\">", u"Id=", u"", u"1"},
        {u"<Reference URI=\"#NFe1\">", u"Reference URI=", u"", u"#NFe1"},
        {u"<Signature><Reference URI=\"#CTe1\">", u"URI=", u"Reference", u"#CTe1"},
        {u"<a v=\"\">", u"v", u"", u""},
        {u"<a v=\"x>", u"v", u"", u""},
        {u"<a v=x>", u"v", u"", u""},
        {u"<a v='it\"s'>", u"v", u"", u"it\"s"},
        {u"<a v=\"A &amp; B\">", u"v", u"", u"A & B"},
        {u"<a V=\"1\">", u"v", u"", u""},
    };
    for (const Case& c : cases) {
        leitor = ReaderOn(std::u16string(c.document));
        EXPECT_EQ(leitor.rAtributo(c.attribute, c.tag), FieldValue{std::u16string(c.expected)}) << Utf8(c.document);
    }
}

TEST(TLeitor, PosLastAndGroupStack)
{
    // PosLast gives the 1-based start of the last match, or 0 when there is none. In "aaa", "aa"
    // last starts at 2.
    EXPECT_EQ(TLeitor::PosLast(u">", u"<a><b>"), 6);
    EXPECT_EQ(TLeitor::PosLast(u"x", u"abc"), 0);
    EXPECT_EQ(TLeitor::PosLast(u"aa", u"aaa"), 2);

    TLeitor leitor = ReaderOn(u"<a>1</a><b>2</b>");
    // GroupRestore(false) puts back the top stored group and keeps it. GroupRestore(true) puts it
    // back and removes it. On an empty stack, Grupo becomes Arquivo.
    leitor.GroupRestore(true);
    EXPECT_EQ(leitor.Grupo(), leitor.Arquivo());
    leitor.rExtrai(1, u"a");
    leitor.GroupStore();
    leitor.rExtrai(1, u"b");
    leitor.GroupRestore(false);
    EXPECT_EQ(Text(leitor.Grupo()), u"<a>1</a>");
    leitor.SetGrupo("other");
    leitor.GroupRestore(true);
    EXPECT_EQ(Text(leitor.Grupo()), u"<a>1</a>");
    leitor.GroupRestore(true);
    EXPECT_EQ(leitor.Grupo(), leitor.Arquivo());
}

TEST(TLeitor, ArquivoAndGrupoAreIndependentTexts)
{
    TLeitor leitor = ReaderOn(u"<a>1</a>");
    leitor.rExtrai(1, u"a");
    // Replacing Arquivo leaves Grupo and the levels as they were. rCampo still reads the old
    // group, while the next level-1 cut searches the new document.
    leitor.SetArquivo("<b>2</b>");  // levels and Grupo stay
    EXPECT_EQ(Text(leitor.Grupo()), u"<a>1</a>");
    EXPECT_EQ(leitor.rCampo(tcInt, u"a"), FieldValue{std::int32_t{1}});
    EXPECT_EQ(Text(leitor.rExtrai(1, u"b")), u"<b>2</b>");

    const std::string outside = "<c>3</c>";
    leitor.SetGrupo(outside);
    // Grupo keeps its own text when Arquivo is emptied.
    leitor.SetArquivo("");
    EXPECT_EQ(Text(leitor.Grupo()), u"<c>3</c>");
}

TEST(TLeitor, ADocumentSetAgainAfterItsPiecesReadsAsBefore)
{
    const std::u16string document = u"<r><a>1</a><b>2</b><a>3</a></r>";
    TLeitor leitor = ReaderOn(document);
    EXPECT_EQ(Text(leitor.rExtrai(1, u"a", u"", 2)), u"<a>3</a>");
    // Documents are set, replaced and set again. Results must follow the text set last, even when
    // it equals or nearly equals one read before. substr(6, 1) is the content of the first a: "7",
    // then "1".
    for (const std::u16string_view next : {u"<r><a>7</a><b>2</b><a>3</a></r>", u"<r><a>1</a><b>2</b><a>3</a></r>"}) {
        leitor.SetArquivo("<a>9</a>");
        EXPECT_EQ(Text(leitor.rExtrai(1, u"a")), u"<a>9</a>");
        leitor.SetArquivo("<b>8</b>");
        leitor.SetArquivo(Utf8(next));
        EXPECT_EQ(Text(leitor.rExtrai(1, u"a", u"", 2)), u"<a>3</a>");
        leitor.SetGrupo(leitor.Arquivo());
        EXPECT_EQ(leitor.rCampo(tcEsp, u"a"), FieldValue{std::u16string(next.substr(6, 1))});
    }
}

TEST(TLeitor, CarregarArquivoReadsTheFileAsLines)
{
    const std::filesystem::path path = std::filesystem::path(TM_TEST_BINARY_DIR) / "leitor-load.xml";
    // A BOM, a two-byte UTF-8 character and LF line ends, with no line end after the last line.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF<a>\xC3\xA9</a>\n<b/>";
    TLeitor leitor;
    EXPECT_TRUE(leitor.CarregarArquivo(path));
    // The BOM is dropped. Each line ends in CR LF, including the last one.
    EXPECT_EQ(Text(leitor.Arquivo()), u"<a>\u00E9</a>\r\n<b/>\r\n");
    EXPECT_THROW(leitor.CarregarArquivo(path.parent_path() / "missing-leitor.xml"), EFOpenError);

    // A byte that is not valid UTF-8 is kept as read, and Encoding() tells NativeText how to turn
    // it into text.
    std::istringstream stream("<a>\xE9</a>");
    EXPECT_TRUE(leitor.CarregarArquivo(stream));
    EXPECT_EQ(NativeText(leitor.Arquivo(), leitor.Encoding()), u"<a>\u00E9</a>");
}

// Random documents and calls: TLeitor gives what the plain transcription gives.
TEST(TLeitor, AgreesWithThePlainAlgorithmOnRandomDocuments)
{
    // Pieces cover the edge cases of the literal rules: case variants, a colon after a name,
    // CDATA, self-closing and unclosed tags, doubled slashes and blanks. Tags include blanks, an
    // empty name and names holding '<', ':' or '/'.
    const std::u16string pieces[] = {u"<a>", u"</a>", u"<a x='1'>", u"<a:", u"</a:", u"<b>", u"</b>", u"<A>",
                                     u"</A>", u"<c>", u"</c>", u"t", u" ", u"\r\n", u"v=\"q\"", u"v = '1'",
                                     u"<a ", u"<", u">", u"/", u"&amp;", u"<![CDATA[", u"]]>",
                                     u"<ab>", u"</ab>", u"<a/>", u"<A ", u"</A:", u"<<a>", u":", u"<a\r\n",
                                     u"<Ab>", u"</aB>", u"<//a>", u"</", u"<a"};
    const std::u16string tags[] = {u"a",  u"b",  u"c",   u"A",  u" a ", u"a x='1'", u"",   u"x",
                                   u"ab", u"a<", u"a:b", u"aB", u"/a",  u"//a",     u"/ab"};
    // A fixed seed makes a failing round repeat with the same documents.
    std::mt19937 random(1234567);
    auto pick = [&random](auto& items) -> const auto& {
        return items[std::uniform_int_distribution<std::size_t>(0, std::size(items) - 1)(random)];
    };
    auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    for (int round = 0; round < 3000; ++round) {
        auto randomDocument = [&] {
            std::u16string document;
            for (int n = number(0, 40); n > 0; --n)
                document += pick(pieces);
            return document;
        };
        std::u16string document = randomDocument();
        TLeitor leitor;
        PlainLeitor plain;
        leitor.SetArquivo(Utf8(document));
        plain.Arquivo = document;
        int item = 1;
        for (int step = 0; step < 30; ++step) {
            const std::u16string& tag = pick(tags);
            const std::u16string& other = pick(tags);
            switch (number(0, 6)) {
            case 0:
            case 1: {  // items in order, as the readers walk repeated groups
                const int nivel = number(1, 3);
                // Usually the next item in order. One time in four it is any item from -1 to 6, to
                // reach the zero, negative and skipped cases.
                item = number(0, 3) == 0 ? number(-1, 6) : item + 1;
                // An end name is given one time in four, and a stop tag one time in three below.
                const std::u16string end = number(0, 3) == 0 ? other : u"";
                ASSERT_EQ(Text(leitor.rExtrai(nivel, tag, end, item)), plain.rExtrai(nivel, tag, end, item))
                    << Utf8(document) << " level " << nivel << " tag " << Utf8(tag) << " end " << Utf8(end)
                    << " item " << item;
                break;
            }
            case 2: {
                const std::u16string stop = number(0, 2) == 0 ? other : u"";
                ASSERT_EQ(leitor.rCampo(tcEsp, tag, stop), FieldValue{plain.Content(tag, stop)})
                    << Utf8(document) << " group " << Utf8(plain.Grupo);
                break;
            }
            case 3:
                // PlainLeitor returns the raw attribute value, so it is decoded before comparing
                // with the reader's decoded one.
                ASSERT_EQ(leitor.rAtributo(u"v", tag), FieldValue{DecodeXmlValue(plain.Attribute(u"v", tag))})
                    << Utf8(document) << " group " << Utf8(plain.Grupo);
                break;
            case 4:
                leitor.SetGrupo(leitor.Arquivo());
                plain.Grupo = plain.Arquivo;
                break;
            case 5:
                // Resetting item to 0 makes the next in-order cut ask for item 1.
                item = 0;
                break;
            default:  // the levels keep their texts from the former document
                document = randomDocument();
                leitor.SetArquivo(Utf8(document));
                plain.Arquivo = document;
                break;
            }
            // Grupo is checked after every step, so a failed cut must leave the same group in both
            // readers.
            ASSERT_EQ(Text(leitor.Grupo()), plain.Grupo) << Utf8(document);
        }
    }
}

TEST(TLeitor, CraftedGroupsWithoutEndTagsAreReadInLinearTime)
{
    // Every item is found (the start tag sits where the skips land), and no
    // item searches the whole document again.
    std::u16string document;
    // Start tags only, with no end tag: each item is then its start tag alone.
    for (int i = 0; i < 200000; ++i)
        document += u"<det>";
    TLeitor leitor = ReaderOn(document);
    int items = 0;
    while (!leitor.rExtrai(1, u"det", u"", items + 1).empty())
        ++items;
    // Every start tag must count as an item before the first empty cut.
    EXPECT_EQ(items, 200000);
}

// Real fiscal files walked as the readers walk them: the same results as the
// plain transcription.
TEST(TLeitor, AgreesWithThePlainAlgorithmOnTheCorpus)
{
    TM_REQUIRE_CORPUS();
    const std::filesystem::path corpus = corpus::kFolder;
    const std::u16string documents[] = {u"infNFe", u"infCte", u"infCFe", u"infEvento", u"protNFe"};
    const std::u16string groups[] = {u"ide",  u"emit", u"dest", u"det",       u"prod",    u"imposto",
                                     u"ICMS", u"infQ", u"MP",   u"Signature", u"infProt", u"detEvento"};
    const std::u16string fields[] = {u"CNPJ", u"xNome", u"cUF", u"vProd", u"dhEmi", u"DigestValue", u"cStat"};
    int files = 0;
    // Only regular .xml files are walked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml")
            continue;
        ++files;
        const std::u16string text = LoadTextFile(entry.path());
        TLeitor leitor;
        PlainLeitor plain;
        leitor.SetArquivo(Utf8(text));
        plain.Arquivo = text;
        for (const std::u16string& outer : documents) {
            ASSERT_EQ(Text(leitor.rExtrai(1, outer)), plain.rExtrai(1, outer, u"", 1));
            for (const std::u16string& inner : groups) {
                // Groups are cut item by item until one is empty, capped at 199 items. Each found
                // group is then read for the listed fields and the Id attribute.
                for (int item = 1; item < 200; ++item) {
                    const std::u16string group = Text(leitor.rExtrai(2, inner, u"", item));
                    ASSERT_EQ(group, plain.rExtrai(2, inner, u"", item)) << entry.path() << " " << Utf8(inner);
                    if (group.empty())
                        break;
                    for (const std::u16string& field : fields)
                        ASSERT_EQ(leitor.rCampo(tcEsp, field), FieldValue{plain.Content(field, u"")});
                    ASSERT_EQ(leitor.rAtributo(u"Id="), FieldValue{DecodeXmlValue(plain.Attribute(u"Id=", u""))});
                }
            }
        }
    }
    // Without at least one file, the walk above would pass while checking nothing.
    EXPECT_GT(files, 0);
}
