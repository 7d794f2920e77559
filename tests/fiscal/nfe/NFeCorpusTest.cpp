/*
 * Checks the NF-e list against the folder of real files. Each file in the nfe subfolder must load
 * into at least one document that remembers its file name and has an Id beginning with NFe. No XML
 * file in any other subfolder may be recognised, and two chosen files are read field by field.
 * Every test passes TM_REQUIRE_CORPUS in SetUp, and the list is cleared before each file in the
 * loops.
 */
#include "fiscal/nfe/NFeHolder.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "fiscal/common/FiscalDateTime.h"
#include "support/Corpus.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = corpus::kFolder;

// What the recogniser asks: a clean load that yields at least one document.
bool Reconhecida(TNotasFiscais& notas, const fs::path& file)
{
    // Clearing first makes the count reflect only this file. A fiscal error counts as not
    // recognised, while any other exception escapes and fails the test.
    notas.Clear();
    try {
        return notas.LoadFromFile(file) && notas.Count() > 0;
    } catch (const EFiscalException&) {
        return false;
    }
}

class NFeCorpus : public ::testing::Test {
protected:
    void SetUp() override
    {
        TM_REQUIRE_CORPUS();
    }

    TNFeHolder holder;
    // Declared after holder, so the list it refers to already exists when the reference is bound.
    TNotasFiscais& notas = holder.NotasFiscais();
};

TEST_F(NFeCorpus, RecognisesEveryNFeFile)
{
    const auto files = corpus::XmlFiles(kCorpus / "nfe");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        notas.Clear();
        EXPECT_TRUE(notas.LoadFromFile(file));
        EXPECT_GE(notas.Count(), 1);
        for (int i = 0; i < notas.Count(); ++i) {
            // Every document in a file records that file's path as NomeArq.
            EXPECT_EQ(notas.Items(i).NomeArq, file);
            EXPECT_EQ(notas.Items(i).NFe.infNFe.ID.substr(0, 3), u"NFe");
        }
    }
}

TEST_F(NFeCorpus, RecognisesNoFileOfAnotherKind)
{
    int checked = 0;
    // Walks each subfolder except nfe; plain files at the top level are skipped.
    for (const auto& folder : fs::directory_iterator(kCorpus)) {
        if (!folder.is_directory() || folder.path().filename() == "nfe")
            continue;
        for (const fs::path& file : corpus::XmlFiles(folder.path())) {
            SCOPED_TRACE(file.string());
            EXPECT_FALSE(Reconhecida(notas, file));
            ++checked;
        }
    }
    // At least one foreign file must have been checked, so an empty set of other folders cannot
    // pass silently.
    EXPECT_GT(checked, 0);
}

TEST_F(NFeCorpus, ReadsWhatARealFileSays)
{
    ASSERT_TRUE(notas.LoadFromFile(kCorpus / "nfe" / "spednfe-nfeproc-400-simples-sn202.xml"));
    ASSERT_EQ(notas.Count(), 1);
    const pcnNFe::TNFe& nfe = notas.Items(0).NFe;
    EXPECT_EQ(nfe.infNFe.ID, u"NFe43180906929383000163550010000000261000010301");
    EXPECT_EQ(nfe.infNFe.Versao(), 4);
    EXPECT_EQ(nfe.Ide.cUF, 43);
    EXPECT_EQ(nfe.Ide.cNF, 1030);
    EXPECT_EQ(nfe.Ide.natOp, u"Venda de producao do estabelecimento");
    EXPECT_EQ(nfe.Ide.modelo, 55);
    EXPECT_EQ(nfe.Ide.serie, 1);
    EXPECT_EQ(nfe.Ide.nNF, 26);
    // Dates are compared as day values; for dSaiEnt and dhRecbto the time of day is added to the
    // day.
    EXPECT_DOUBLE_EQ(nfe.Ide.dEmi.Value, EncodeDate(2018, 9, 25).Value);
    EXPECT_DOUBLE_EQ(nfe.Ide.dSaiEnt.Value, EncodeDate(2018, 9, 25).Value + EncodeTime(15, 14, 0).Value);
    EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnSaida);
    EXPECT_EQ(nfe.Ide.idDest, TpcnDestinoOperacao::doInterestadual);
    EXPECT_EQ(nfe.Ide.cMunFG, 4307609);
    EXPECT_EQ(nfe.Ide.tpAmb, TpcnTipoAmbiente::taHomologacao);
    EXPECT_EQ(nfe.Ide.verProc, u"fernando");
    EXPECT_EQ(nfe.Emit.CNPJCPF, u"06929383000163");
    EXPECT_EQ(nfe.Emit.xNome, u"UMA RAZAO SOCIAL DE TESTE QUALQUER");
    EXPECT_EQ(nfe.Emit.EnderEmit.xMun, u"SAPIRANGA");
    EXPECT_EQ(nfe.Emit.EnderEmit.CEP, 93800000);
    EXPECT_EQ(nfe.Emit.IE, u"0018000762");
    EXPECT_EQ(nfe.Emit.CRT, TpcnCRT::crtSimplesNacional);
    EXPECT_EQ(nfe.Dest.CNPJCPF, u"58716523000119");
    EXPECT_EQ(nfe.Dest.indIEDest, TpcnindIEDest::inContribuinte);
    EXPECT_EQ(nfe.Dest.EnderDest.UF, u"SP");
    EXPECT_EQ(nfe.procNFe.chNFe, u"43180906929383000163550010000000261000010301");
    EXPECT_EQ(nfe.procNFe.nProt, u"143180006932433");
    EXPECT_EQ(nfe.procNFe.cStat, 100);
    EXPECT_DOUBLE_EQ(nfe.procNFe.dhRecbto.Value, EncodeDate(2018, 9, 25).Value + EncodeTime(16, 21, 5).Value);
    EXPECT_EQ(nfe.signature.URI, u"#NFe43180906929383000163550010000000261000010301");
    // The file is signed, so its signed text is kept.
    EXPECT_FALSE(notas.Items(0).XMLAssinado().empty());
}

TEST_F(NFeCorpus, ReadsTheAccentsOfARealFile)
{
    ASSERT_TRUE(notas.LoadFromFile(kCorpus / "nfe" / "spedda-nfce-nfeproc-310-prod.xml"));
    EXPECT_EQ(notas.Items(0).NFe.Emit.xNome, u"Lumer Informática LTDA");
    EXPECT_EQ(notas.Items(0).NFe.Emit.EnderEmit.xMun, u"Assaí");
    // This file is model 65, against 55 in the other, and its accented names come back intact.
    EXPECT_EQ(notas.Items(0).NFe.Ide.modelo, 65);
}

}  // namespace
