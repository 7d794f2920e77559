/*
 * Exercises how TNotasFiscais loads from strings and files. It covers how a text is split into
 * documents, which texts add nothing, how loads append and what they return, and what a reader
 * error leaves behind. It also covers how the encoding is found, which documents keep a signed
 * text, and that damaged input ends in a result or a fiscal error. Documents are built with the
 * nfetest helpers, and arquivos writes bytes to files for the file loads.
 */
#include "fiscal/nfe/NFeHolder.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NFeTestDocuments.h"

namespace {

using nfetest::Documento;
using nfetest::kDeclaration;
using nfetest::Processada;
using nfetest::Texto;

// Builds an ide block holding only a document number, which is how the tests tell documents apart.
std::string Ide(std::string_view nNF)
{
    return "<ide><nNF>" + std::string(nNF) + "</nNF></ide>";
}

class NFeLoad : public ::testing::Test {
protected:
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    nfetest::TArquivosDeTeste arquivos;
};

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<int> nNF;           // of each document, in order
    std::u16string firstPieceEnd;   // the last characters of the first document's text
    std::u16string firstProtocol;   // nProt read into the first document
};

TEST_F(NFeLoad, SplitsAFileIntoItsDocuments)
{
    const std::string a = Documento(Ide("1"));
    const std::string b = Documento(Ide("2"));
    const std::string declared = std::string(kDeclaration);
    // A wrapped document takes nProt from its wrapper, and a bare one has none. A bare document
    // followed by a wrapped one stays in one piece, read as number 1 with the wrapper's protocol
    // 222. A wrapped one followed by a bare one splits in two, and so do two whole files with a
    // declaration between them.
    const SplitCase cases[] = {
        {"bare, CR LF after it", declared + a + "\r\n", {1}, u"</NFe>\r", u""},
        {"two bare back to back", declared + a + b, {1, 2}, u"</NFe><", u""},
        {"two bare on lines", declared + "\n" + a + "\n" + b + "\n", {1, 2}, u"</NFe>\n", u""},
        {"wrapped", declared + Processada(a, "111"), {1}, u"</nfeProc>", u"111"},
        {"older wrapper", declared + Processada(a, "111", "procNFe"), {1}, u"</procNFe>", u"111"},
        {"bare then wrapped: one piece", declared + a + Processada(b, "222"), {1}, u"</nfeProc>", u"222"},
        {"wrapped then bare", declared + Processada(a, "111") + b, {1, 2}, u"</nfeProc><", u"111"},
        {"two whole files", declared + Processada(a, "111") + "\n" + declared + Processada(b, "222"), {1, 2},
         u"</nfeProc>\n", u"111"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        notas.Clear();
        EXPECT_TRUE(notas.LoadFromString(Texto(c.text)));
        ASSERT_EQ(notas.Count(), static_cast<int>(c.nNF.size()));
        for (int i = 0; i < notas.Count(); ++i)
            EXPECT_EQ(notas.Items(i).NFe.Ide.nNF, c.nNF[static_cast<std::size_t>(i)]);
        // Each expected ending shows how far the first document's text reaches in that case.
        EXPECT_TRUE(notas.Items(0).XMLOriginal().ends_with(c.firstPieceEnd));
        EXPECT_EQ(notas.Items(0).NFe.procNFe.nProt, c.firstProtocol);
    }
}

TEST_F(NFeLoad, ATextWithoutTheDocumentEndTagAddsNothing)
{
    // A closing tag written as </nfe> does not end the document, and an event wrapper holds no
    // NF-e, so neither adds a document.
    const std::string texts[] = {
        "",
        "just some words, no markup at all",
        std::string(kDeclaration) + "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"></infNFe></nfe>",
        "<procEventoNFe versao=\"1.00\"><evento><infEvento Id=\"ID1101103524\"/></evento></procEventoNFe>",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(notas.LoadFromString(Texto(text)));
        EXPECT_EQ(notas.Count(), 0);
    }
}

TEST_F(NFeLoad, LoadsAppendAndTheResultCountsEarlierItems)
{
    // The same file loaded twice appends two documents. A third load of text that is not a
    // document still returns true, because the result counts earlier items. After Clear, the same
    // text returns false.
    const auto path = arquivos.Criar(Documento(Ide("1")));
    EXPECT_TRUE(notas.LoadFromFile(path));
    EXPECT_TRUE(notas.LoadFromFile(path));
    EXPECT_TRUE(notas.LoadFromString(u"not a document"));
    EXPECT_EQ(notas.Count(), 2);
    EXPECT_EQ(notas.Items(1).NomeArq, path);
    notas.Clear();
    EXPECT_FALSE(notas.LoadFromString(u"not a document"));
}

TEST_F(NFeLoad, AReaderErrorStopsTheLoadAndSetsNoFileName)
{
    const std::string good = Documento(Ide("1"));
    // The second document makes the reader throw its fiscal error, and the third is never reached.
    const std::string sem_id = Documento(Ide("2"), "4.00", "NFe");
    const auto path = arquivos.Criar(good + sem_id + Documento(Ide("3")));
    try {
        notas.LoadFromFile(path);
        FAIL() << "no exception";
    } catch (const EFiscalException& e) {
        EXPECT_EQ(e.Message(), u"Não encontrei o atributo: Id");
    }
    // The documents read before the error stay in the list, with the failing one holding the Id
    // NFe. Neither gets the file name.
    ASSERT_EQ(notas.Count(), 2);
    EXPECT_EQ(notas.Items(0).NomeArq, std::filesystem::path());
    EXPECT_EQ(notas.Items(1).NFe.infNFe.ID, u"NFe");
}

TEST_F(NFeLoad, FileErrorsPropagate)
{
    const auto missing = std::filesystem::path(TM_TEST_BINARY_DIR) / "nfe-no-such-file.xml";
    EXPECT_THROW(notas.LoadFromFile(missing), EFOpenError);
    // A directory cannot be opened as a file either.
    EXPECT_THROW(notas.LoadFromFile(TM_TEST_BINARY_DIR), EFOpenError);
}

TEST_F(NFeLoad, ReadsTheTextInItsEncoding)
{
    // The same word as single Windows-1252 bytes and as UTF-8 bytes.
    const std::string natOp = "<ide><natOp>Devolu\xE7\xE3o</natOp></ide>";
    const std::string natOpUtf8 = "<ide><natOp>Devolu\xC3\xA7\xC3\xA3o</natOp></ide>";
    // Undeclared text is taken as UTF-8 when its bytes are valid UTF-8, and as Windows-1252
    // otherwise. Character references to characters outside Windows-1252 still decode. An entity
    // that decodes to another entity is decoded again, so &amp;amp; ends as &.
    struct Case {
        const char* name;
        std::string bytes;
        std::u16string natOp;
    } cases[] = {
        {"no declaration, Windows-1252 bytes", Documento(natOp), u"Devolução"},
        {"declared UTF-8", std::string(kDeclaration) + Documento(natOpUtf8), u"Devolução"},
        {"undeclared UTF-8", Documento(natOpUtf8), u"Devolução"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + std::string(kDeclaration) + Documento(natOpUtf8),
         u"Devolução"},
        {"declared Windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + Documento(natOp),
         u"Devolução"},
        {"Windows-1252 naming by reference a character it lacks",
         Documento("<ide><natOp>Devolu\xE7\xE3o &#x150;&#8364;</natOp></ide>"), u"Devolução \u0150\u20AC"},
        {"entities decoded twice", Documento("<ide><natOp>A &amp;amp; B &amp;lt;C&gt;</natOp></ide>"),
         u"A & B <C>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notas.Clear();
        ASSERT_TRUE(notas.LoadFromFile(arquivos.Criar(c.bytes)));
        EXPECT_EQ(notas.Items(0).NFe.Ide.natOp, c.natOp);
        // Whatever the input encoding, the kept original text starts with a UTF-8 declaration.
        EXPECT_TRUE(notas.Items(0).XMLOriginal().starts_with(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    }
}

TEST_F(NFeLoad, AUtf16FileIsReadInItsEncoding)
{
    for (const bool bigEndian : {false, true}) {
        // After the matching byte-order mark, each ASCII byte becomes two: the zero byte comes
        // first for big-endian and second for little-endian.
        std::string utf16 = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : std::string(kDeclaration) + Documento(Ide("1"))) {
            utf16 += bigEndian ? '\0' : c;
            utf16 += bigEndian ? c : '\0';
        }
        notas.Clear();
        ASSERT_TRUE(notas.LoadFromFile(arquivos.Criar(utf16)));
        EXPECT_EQ(notas.Items(0).NFe.Ide.nNF, 1);
    }
}

TEST_F(NFeLoad, KeepsTheSignedTextOnlyForSignedDocuments)
{
    const std::string assinatura =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#NFe1\">"
        "<DigestValue>abc=</DigestValue></Reference></SignedInfo><SignatureValue>def=</SignatureValue>"
        "</Signature>";
    const std::string assinado = "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"></infNFe>" + assinatura + "</NFe>";
    // A signed document followed by an unsigned one.
    ASSERT_TRUE(notas.LoadFromString(Texto(assinado + Documento(Ide("2")))));
    ASSERT_EQ(notas.Count(), 2);
    // The signed text equals the original text for the signed document and is empty for the
    // unsigned one.
    EXPECT_EQ(notas.Items(0).XMLAssinado(), notas.Items(0).XMLOriginal());
    EXPECT_EQ(notas.Items(0).NFe.signature.DigestValue, u"abc=");
    EXPECT_EQ(notas.Items(1).XMLAssinado(), u"");
}

// Truncated and random input must end in a result or a fiscal error, never
// in another exception, a crash or a hang.
TEST_F(NFeLoad, DamagedInputGivesAResultOrAFiscalError)
{
    // A complete wrapped document; its prefixes, taken at every seventh length starting from
    // empty, form the truncated inputs.
    const std::string inteiro = std::string(kDeclaration) +
                                Processada(Documento("<ide><nNF>1</nNF><dhEmi>2019-05-06T14:30:00</dhEmi></ide>"
                                                     "<emit><CNPJ>12345678000195</CNPJ></emit>"));
    std::vector<std::string> entradas;
    for (std::size_t size = 0; size < inteiro.size(); size += 7)
        entradas.push_back(inteiro.substr(0, size));
    // A fixed seed makes the 300 random inputs the same on every run.
    std::mt19937 gerador(20240506);
    const char* pedacos[] = {"</NFe>", "</nfeProc>", "Id=\"", "versao='", "<ide>", "</ide>", "<dhEmi>", "\"", "<",
                             ">",      "&#x",        "&amp;", ";",       "\0",     "\xC3", "\xFF"};
    for (int i = 0; i < 300; ++i) {
        std::string entrada;
        // Up to 59 parts, each either a fragment that looks like markup or a random byte.
        const int partes = static_cast<int>(gerador() % 60);
        for (int p = 0; p < partes; ++p) {
            if (gerador() % 2)
                entrada += pedacos[gerador() % std::size(pedacos)];
            else
                entrada += static_cast<char>(gerador() % 256);
        }
        entradas.push_back(std::move(entrada));
    }
    for (const std::string& entrada : entradas) {
        notas.Clear();
        try {
            // Only fiscal errors are caught; any other exception escapes and fails the test.
            notas.LoadFromFile(arquivos.Criar(entrada));
        } catch (const EFiscalException&) {
        }
    }
}

}  // namespace
