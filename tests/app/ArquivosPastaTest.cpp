/*
 * Tests the folder helpers the verification cycle uses: joining a folder and a file name, listing
 * the entries that match a pattern, and moving named files into a subfolder. MoveParaSubpasta
 * takes the folder, the subfolder, the names, the moment the cycle began and a margin, and returns
 * how many files it moved. A file modified at or after that moment is left where it is, so the
 * tests pass a zero margin and move the start time to choose which files count as settled.
 */
#include "app/uArquivosPasta.h"

#include "app/SuporteCiclo.h"

#include <gtest/gtest.h>

// With or without a trailing delimiter on the folder, the result has exactly one.
TEST(ArquivoNaPasta, AddsTheDelimiterOnlyWhenMissing)
{
    EXPECT_EQ(ArquivoNaPasta("/dados/xml", "a.xml"), "/dados/xml/a.xml");
    EXPECT_EQ(ArquivoNaPasta("/dados/xml/", "a.xml"), "/dados/xml/a.xml");
}

// Matching ignores the case of the extension; "nota.xml.bak", "xml" and "nota.txt" do not match.
// In the sorted result '.' comes before '0', so "A.XML" precedes "a0.xml", and 'c' comes before
// 'ç', so "acao.xml" precedes "Ação.xml".
TEST(ListaArquivos, SortsTheMatchingEntriesIgnoringCaseAndDropsDotNames)
{
    TPastaTeste pasta;
    for (const QString& nome : QStringList{"b.xml", "A.XML", "c.Xml", "a0.xml", ".oculto.xml", "nota.txt", "xml",
                                           "nota.xml.bak", "Ação.xml", "acao.xml"})
        pasta.Grava(nome, "x");
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir("lote.xml"));  // a folder is listed like a file
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir("REJEITADOS"));

    EXPECT_EQ(ListaArquivos(pasta.Arquivo("*.xml")),
              QStringList({"A.XML", "a0.xml", "acao.xml", "Ação.xml", "b.xml", "c.Xml", "lote.xml"}));
    // A pattern inside a folder that does not exist gives an empty list, not an error.
    EXPECT_EQ(ListaArquivos(pasta.Arquivo("nada/*.xml")), QStringList());
}

namespace {

// Moves a single file with the cycle starting now and no margin; true only when exactly one file
// moved.
bool Move(const QString& pasta, const QString& subpasta, const QString& nome)
{
    return MoveParaSubpasta(pasta, subpasta, {nome}, std::filesystem::file_time_type::clock::now(),
                            std::chrono::milliseconds(0)) == 1;
}

}  // namespace

TEST(MoveParaSubpasta, CreatesTheSubfolderAndReplacesAFileOfTheSameName)
{
    TPastaTeste pasta;
    pasta.Grava("a.xml", "novo");
    pasta.Grava("b.xml", "b");
    ASSERT_TRUE(Move(pasta.Caminho(), "REJEITADOS", "a.xml"));
    pasta.Grava("a.xml", "mais novo");
    // The folder now ends in the delimiter and the subfolder already exists; the older
    // REJEITADOS/a.xml is replaced, not kept beside the new one.
    ASSERT_TRUE(Move(pasta.Caminho() + "/", "REJEITADOS", "a.xml"));
    EXPECT_EQ(ConteudoArquivo(pasta.Arquivo("REJEITADOS/a.xml")), "mais novo");
    EXPECT_EQ(pasta.Nomes(), QStringList({"b.xml"}));

    // A file in the way of the subfolder: nothing moves, nothing is lost.
    pasta.Grava("ENVIADOS", "no caminho");
    EXPECT_FALSE(Move(pasta.Caminho(), "ENVIADOS", "b.xml"));
    // A name that is not in the folder counts as nothing moved.
    EXPECT_FALSE(Move(pasta.Caminho(), "REJEITADOS", "sumido.xml"));
    EXPECT_EQ(pasta.Nomes(), QStringList({"ENVIADOS", "b.xml"}));
}

TEST(MoveParaSubpasta, LeavesAFileWrittenAfterTheCycleBegan)
{
    TPastaTeste pasta;
    // Taken before the write, so the file is not older than this cycle start.
    const auto inicio = std::filesystem::file_time_type::clock::now();
    pasta.Grava("a.xml", "escrito agora", false);
    EXPECT_EQ(MoveParaSubpasta(pasta.Caminho(), "ENVIADOS", {"a.xml"}, inicio, std::chrono::milliseconds(0)), 0);
    EXPECT_EQ(pasta.Nomes(), QStringList{"a.xml"});
    EXPECT_FALSE(QDir(pasta.Arquivo("ENVIADOS")).exists());
    // For a cycle that began a minute later it is settled, and it moves.
    EXPECT_EQ(MoveParaSubpasta(pasta.Caminho(), "ENVIADOS", {"a.xml"}, inicio + std::chrono::minutes(1),
                               std::chrono::milliseconds(0)),
              1);
    EXPECT_EQ(pasta.Nomes("ENVIADOS"), QStringList{"a.xml"});
}

TEST(MoveParaSubpasta, MovesABatchLeavingWhatIsRecentOrGone)
{
    TPastaTeste pasta;
    pasta.Grava("a.xml", "a");
    pasta.Grava("b.xml", "escrito agora", false);
    pasta.Grava("c.xml", "c");
    // The missing name and the recent b.xml are skipped without stopping the batch, so only a.xml
    // and c.xml are counted.
    EXPECT_EQ(MoveParaSubpasta(pasta.Caminho(), "ENVIADOS", {"a.xml", "b.xml", "sumido.xml", "c.xml"},
                               std::filesystem::file_time_type::clock::now(), std::chrono::milliseconds(0)),
              2);
    EXPECT_EQ(pasta.Nomes(), QStringList{"b.xml"});
    EXPECT_EQ(pasta.Nomes("ENVIADOS"), QStringList({"a.xml", "c.xml"}));
}
