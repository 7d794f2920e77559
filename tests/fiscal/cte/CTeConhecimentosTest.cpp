/*
 * Tests the TConhecimentos list held by TCTeHolder. New items take presets from the holder's
 * configuration and its DACTE setting. The list needs a holder as owner and checks item indexes.
 * LoadFromString and LoadFromFile cut a text into one item per document, then read each item's
 * fields. Documents come from the CTeTestDocuments helpers: Documento builds one, Processada wraps
 * it with a protocol status and Texto makes native text. The CTeLoad fixture gives each test a
 * holder, its list and a maker of files.
 */
#include "fiscal/cte/CTeHolder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CTeTestDocuments.h"

namespace {

using ctetest::Documento;
using ctetest::kDeclaration;
using ctetest::kIde;
using ctetest::Processada;
using ctetest::Texto;

TEST(CTeHolder, NewDocumentTakesTheDefaultPresets)
{
    TCTeHolder holder;
    const pcteCTe::TCTe& cte = holder.Conhecimentos().Add().CTe;

    // With nothing configured, a new document is model 57, version 3 and homologation, with
    // tiSemGeracao printing.
    EXPECT_EQ(cte.ide.modelo, 57);
    EXPECT_EQ(cte.infCTe.versao, 3);
    EXPECT_EQ(cte.ide.tpCTe, TpcteTipoCTe::tcNormal);
    EXPECT_EQ(cte.ide.verProc, u"CTeHolder");
    EXPECT_EQ(cte.ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(cte.ide.tpEmis, TpcnTipoEmissao::teNormal);
    EXPECT_EQ(cte.ide.indGlobalizado, TIndicador::tiNao);
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, TIndicador::tiNao);
    EXPECT_EQ(cte.ide.tpImp, TpcnTipoImpressao::tiSemGeracao);
}

TEST(CTeHolder, NewDocumentFollowsTheConfigurationAndThePrintingComponent)
{
    TCTeHolder holder;
    holder.Configuracoes.Geral.ModeloDF = TModeloCTe::moCTeOS;
    holder.Configuracoes.Geral.VersaoDF = TVersaoCTe::ve400;
    holder.Configuracoes.Geral.FormaEmissao = TpcnTipoEmissao::teContingencia;
    holder.Configuracoes.WebServices.Ambiente = TpcnTipoAmbiente::taProducao;
    holder.DACTE = TCTeDACTE{TpcnTipoImpressao::tiPaisagem};

    const pcteCTe::TCTe& cte = holder.Conhecimentos().Add().CTe;

    // moCTeOS gives model 67 and ve400 gives version 4. The print type comes from the DACTE set on
    // the holder.
    EXPECT_EQ(cte.ide.modelo, 67);
    EXPECT_EQ(cte.infCTe.versao, 4);
    EXPECT_EQ(cte.ide.tpEmis, TpcnTipoEmissao::teContingencia);
    EXPECT_EQ(cte.ide.tpAmb, TpcnTipoAmbiente::taProducao);
    EXPECT_EQ(cte.ide.tpImp, TpcnTipoImpressao::tiPaisagem);
}

TEST(CTeHolder, TheListKeepsItsOwnerAndRefusesAMissingOneOrAnIndexOutsideIt)
{
    try {
        // A list without an owning holder is refused when it is built.
        TConhecimentos lista(nullptr);
        FAIL() << "no exception";
    } catch (const ECTeHolderException& e) {
        EXPECT_EQ(e.Message(), u"AOwner deve ser do tipo TCTeHolder");
    }
    TCTeHolder holder;
    EXPECT_EQ(&holder.Conhecimentos().CTeHolder(), &holder);
    holder.Conhecimentos().Add();
    EXPECT_NO_THROW(holder.Conhecimentos().Items(0));
    // With one item, index 1 is past the end and raises EListError.
    EXPECT_THROW(holder.Conhecimentos().Items(1), EListError);
}

class CTeLoad : public ::testing::Test {
protected:
    TCTeHolder holder;
    // Members start in the order declared, so holder must stay above this reference or it would
    // bind to an unbuilt object.
    TConhecimentos& conhecimentos = holder.Conhecimentos();
    ctetest::TArquivosDeTeste arquivos;
};

std::string ComId(std::string_view id, std::string_view raiz = "CTe", std::string_view body = kIde)
{
    // Builds a version 3.00 document with the given Id and root tag around the body.
    return Documento(body, "3.00", raiz, id);
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::u16string> ids;  // of each document, in order
    // Each piece runs one character past its end tag when one follows. That is why the ends below
    // carry CR, '<' or 'X'.
    std::u16string firstPieceEnd;     // the last characters of the first document's text
    int firstStatus;                  // cStat read into the first document
};

TEST_F(CTeLoad, SplitsAFileIntoTheDocumentsOfItsKind)
{
    const std::string a = ComId("CTe1");
    const std::string b = ComId("CTe2");
    const std::string os1 = ComId("CTe3", "CTeOS");
    const std::string os2 = ComId("CTe4", "CTeOS");
    const std::string gtv = ComId("CTe5", "GTVe");
    // In "bare then wrapped", the cut happens at the wrapper's end tag. The one piece holds both
    // documents, keeps the first Id and takes status 135 from the protocol.
    const SplitCase cases[] = {
        {"bare, CR LF after it", a + "\r\n", {u"CTe1"}, u"</CTe>\r", 0},
        {"two bare back to back", a + b, {u"CTe1", u"CTe2"}, u"</CTe><", 0},
        {"two wrapped on CR LF lines", Processada(a) + "\r\n" + Processada(b, "101"), {u"CTe1", u"CTe2"},
         u"</cteProc>\r", 100},
        {"older wrapper", Processada(a, "100", "procCTe"), {u"CTe1"}, u"</procCTe>", 100},
        {"bare then wrapped: one piece", a + Processada(b, "135"), {u"CTe1"}, u"</cteProc>", 135},
        {"CT-e OS, wrapped", Processada(os1, "100", "cteOSProc") + Processada(os2, "100", "procCTeOS"),
         {u"CTe3", u"CTe4"}, u"</cteOSProc><", 100},
        {"CT-e OS, bare", os1 + "\n" + os2, {u"CTe3", u"CTe4"}, u"</CTeOS>\n", 0},
        {"GTV-e, wrapped", Processada(gtv, "100", "GTVeProc") + "X", {u"CTe5"}, u"</GTVeProc>X", 100},
        {"GTV-e, older wrapper", Processada(gtv, "100", "procGTVe"), {u"CTe5"}, u"</procGTVe>", 100},
        // The kind is chosen once: a CT-e OS end cuts the file, the CT-e before it joins the piece.
        {"CT-e then CT-e OS", a + os1, {u"CTe1"}, u"</CTeOS>", 0},
        {"GTV-e then CT-e", gtv + a, {u"CTe5"}, u"</GTVe><", 0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads append, so the list is emptied before each case.
        conhecimentos.Clear();
        EXPECT_TRUE(conhecimentos.LoadFromString(Texto(c.text)));
        ASSERT_EQ(conhecimentos.Count(), static_cast<int>(c.ids.size()));
        for (int i = 0; i < conhecimentos.Count(); ++i)
            EXPECT_EQ(conhecimentos.Items(i).CTe.infCTe.Id, c.ids[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(conhecimentos.Items(0).XMLOriginal().ends_with(c.firstPieceEnd));
        EXPECT_EQ(conhecimentos.Items(0).CTe.procCTe.cStat, c.firstStatus);
    }
}

TEST_F(CTeLoad, TheSecondOfTwoBareDocumentsStartsWithItsStartTag)
{
    conhecimentos.LoadFromString(Texto(ComId("CTe1") + ComId("CTe2")));
    ASSERT_EQ(conhecimentos.Count(), 2);
    // Each piece is stored behind the UTF-8 declaration.
    EXPECT_TRUE(conhecimentos.Items(1).XMLOriginal().ends_with(Texto(ComId("CTe2"))));
}

TEST_F(CTeLoad, ATextWithoutADocumentEndTagOfItsCaseAddsNothing)
{
    // The end tags are matched by case. The lower-case and upper-case roots, an NF-e and an event
    // all leave the text without a piece.
    const std::string texts[] = {
        "",
        "no markup at all",
        "</cte>",
        "<cte><infCte Id=\"CTe1\" versao=\"3.00\"></infCte></cte>",
        "<CTEOS><infCte Id=\"CTe1\" versao=\"3.00\"></infCte></CTEOS>",
        "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"></infNFe></NFe>",
        "<eventoCTe versao=\"3.00\"><infEvento Id=\"ID1101113519\"/></eventoCTe>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(conhecimentos.LoadFromString(Texto(text)));
        EXPECT_EQ(conhecimentos.Count(), 0);
    }
}

TEST_F(CTeLoad, ADocumentWithKeyAndVersionAloneIsRead)
{
    // Id and versao are read from the root itself. Every other field keeps the presets of a new
    // document.
    ASSERT_TRUE(conhecimentos.LoadFromString(u"<CTe Id=\"1\" versao=\"3\"></CTe>"));
    ASSERT_EQ(conhecimentos.Count(), 1);
    const pcteCTe::TCTe& cte = conhecimentos.Items(0).CTe;
    EXPECT_EQ(cte.infCTe.Id, u"1");
    EXPECT_EQ(cte.infCTe.versao, 3);
    EXPECT_EQ(cte.ide.modelo, 57);
    EXPECT_EQ(cte.ide.verProc, u"CTeHolder");
    EXPECT_EQ(cte.ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
}

TEST_F(CTeLoad, LoadsAppendAndTheResultCountsEarlierItems)
{
    const auto path = arquivos.Criar(ComId("CTe1"));
    const auto empty = arquivos.Criar("nothing here");
    EXPECT_TRUE(conhecimentos.LoadFromFile(path));
    // The result reports whether the list holds items after the load. A file with no document
    // still gives true while the earlier item remains, and false once the list is cleared.
    EXPECT_TRUE(conhecimentos.LoadFromFile(empty));
    ASSERT_EQ(conhecimentos.Count(), 1);
    EXPECT_EQ(conhecimentos.Items(0).NomeArq, path);
    conhecimentos.Clear();
    EXPECT_FALSE(conhecimentos.LoadFromFile(empty));
}

TEST_F(CTeLoad, AReaderErrorStopsTheLoadAndSetsNoFileName)
{
    // The second document has Id "CTe", and reading it raises the error below. The third document
    // is never reached.
    const auto path = arquivos.Criar(ComId("CTe1") + "\n" + ComId("CTe") + "\n" + ComId("CTe3"));
    try {
        conhecimentos.LoadFromFile(path);
        FAIL() << "no exception";
    } catch (const EFiscalException& e) {
        EXPECT_EQ(e.Message(), u"Não encontrei o atributo: Id");
    }
    // The second item stays in the list with its Id, and no item gets the file name.
    ASSERT_EQ(conhecimentos.Count(), 2);
    EXPECT_EQ(conhecimentos.Items(0).NomeArq, std::filesystem::path());
    EXPECT_EQ(conhecimentos.Items(1).NomeArq, std::filesystem::path());
    EXPECT_EQ(conhecimentos.Items(1).CTe.infCTe.Id, u"CTe");
}

TEST_F(CTeLoad, FileErrorsPropagate)
{
    const auto missing = std::filesystem::path(TM_TEST_BINARY_DIR) / "cte-no-such-file.xml";
    EXPECT_THROW(conhecimentos.LoadFromFile(missing), EFOpenError);
    // A missing path and a directory both raise EFOpenError.
    EXPECT_THROW(conhecimentos.LoadFromFile(TM_TEST_BINARY_DIR), EFOpenError);
}

TEST_F(CTeLoad, ReadsTheTextInItsEncodingAndKeepsItInUtf8Form)
{
    // The name holds a two-byte UTF-8 character and an entity, which must decode to "SÃO & CIA".
    const std::string emit = "<emit><xNome>S\xC3\x83O &amp; CIA</xNome></emit>";
    const std::string assinado = "<Signature><SignatureValue>A</SignatureValue></Signature>";
    struct Case {
        const char* name;
        std::string text;
        std::u16string xNome;
        bool assinado;
    };
    const Case cases[] = {
        {"declared UTF-8", std::string(kDeclaration) + Processada(Documento(emit)), u"SÃO & CIA", false},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + std::string(kDeclaration) + Documento(emit + assinado),
         u"SÃO & CIA", true},
        // No declaration: valid UTF-8 is read as UTF-8, other bytes as Windows-1252.
        {"undeclared", Documento(emit), u"SÃO & CIA", false},
        {"undeclared Windows-1252", Documento("<emit><xNome>S\xC3O &amp; CIA</xNome></emit>"), u"SÃO & CIA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conhecimentos.Clear();
        const auto path = arquivos.Criar(c.text);
        ASSERT_TRUE(conhecimentos.LoadFromFile(path));
        ASSERT_EQ(conhecimentos.Count(), 1);
        const Conhecimento& item = conhecimentos.Items(0);
        EXPECT_EQ(item.CTe.Emit.xNome, c.xNome);
        EXPECT_EQ(item.NomeArq, path);
        // Whatever the source encoding, each stored piece starts with the UTF-8 declaration.
        EXPECT_TRUE(item.XMLOriginal().starts_with(Texto(kDeclaration)));
        // The signed text is empty unless the document holds a Signature.
        EXPECT_EQ(item.XMLAssinado().empty(), !c.assinado);
    }
}

}  // namespace
