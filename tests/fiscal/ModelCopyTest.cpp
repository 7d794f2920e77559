// Copies of the document models are deep: a copy dumps like its original and
// keeps every value once the original is replaced and freed.
#include "dump/FiscalDump.h"
#include "fiscal/cfe/pcnCFe.h"
#include "fiscal/nfe/pcnNFe.h"
#include "support/Corpus.h"

namespace {

namespace fs = std::filesystem;

TEST(ModelCopy, EveryCorpusDocumentOfEveryKindCopiesWhole)
{
    TM_REQUIRE_CORPUS();
    for (const TDumpKind& kind : DumpKinds())
        for (const fs::path& file : corpus::XmlFiles(corpus::kFolder / kind.Name)) {
            SCOPED_TRACE(file.string());
            EXPECT_EQ(kind.Dump(file, TDumpOf::Copies), kind.Dump(file, TDumpOf::Loaded));
        }
}

// What no corpus document carries: the change of the payments, the texts of
// the protocol that only a writer fills, and lists given to another document.
TEST(ModelCopy, AnNFeCopiesTheValuesReadingNeverFillsAndItsListsItemByItem)
{
    pcnNFe::TNFe source;
    source.pag.vTroco = Currency{50000};
    source.pag.New().xPag = u"dinheiro";
    source.procNFe.Versao = u"4.00";
    source.procNFe.PathNFe = u"/notas/nfe.xml";
    source.procNFe.XML_prot = u"<protNFe/>";
    source.Det.New().Prod.NVE.New().NVE = u"AA0001";

    pcnNFe::TNFe copy;
    copy.Det.New();
    copy.Det.New();
    copy = source;
    source.pag.vTroco = Currency{};
    source.pag.ItemAt(0).xPag.clear();
    source.Det.ItemAt(0).Prod.NVE.Clear();
    EXPECT_EQ(copy.pag.vTroco, Currency{50000});
    EXPECT_EQ(copy.pag.ItemAt(0).xPag, u"dinheiro");
    EXPECT_EQ(copy.procNFe.Versao, u"4.00");
    EXPECT_EQ(copy.procNFe.PathNFe, u"/notas/nfe.xml");
    EXPECT_EQ(copy.procNFe.XML_prot, u"<protNFe/>");
    ASSERT_EQ(copy.Det.Count(), 1);
    EXPECT_EQ(copy.Det.ItemAt(0).Prod.NVE.ItemAt(0).NVE, u"AA0001");

    // Giving a document another's list replaces its items by copies.
    pcnNFe::TNFe other;
    other.Det = copy.Det;
    other.Det.ItemAt(0).Prod.NVE.ItemAt(0).NVE = u"BB0002";
    EXPECT_EQ(copy.Det.ItemAt(0).Prod.NVE.ItemAt(0).NVE, u"AA0001");
}

TEST(ModelCopy, ACFeCopiesTheChangeOfItsPaymentsAndClearingTheOriginalKeepsIt)
{
    pcnCFe::TCFe source;
    source.Pagto.vTroco = Currency{20000};
    source.Pagto.New().cAut = u"123";
    const pcnCFe::TCFe copy = source;
    source.Clear();
    EXPECT_EQ(source.Pagto.vTroco, Currency{});
    EXPECT_EQ(copy.Pagto.vTroco, Currency{20000});
    ASSERT_EQ(copy.Pagto.Count(), 1);
    EXPECT_EQ(copy.Pagto.ItemAt(0).cAut, u"123");
}

}  // namespace
