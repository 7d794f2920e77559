#include "app/uReconhecimento.h"

#include "app/SuporteCiclo.h"
#include "fiscal/nfe/NFeHolder.h"
#include "platform/WatchedFiles.h"
#include "support/Corpus.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>

namespace {

enum class TResposta { Sim, Nao, Lanca };

// Steps that answer as scripted and write down each call ("L1" cleared, "C1" loaded).
std::vector<TPassoReconhecimento> PassosRoteirizados(const std::vector<TResposta>& respostas, QStringList& chamadas)
{
    std::vector<TPassoReconhecimento> passos;
    for (std::size_t i = 0; i < respostas.size(); ++i) {
        const QString numero = QString::number(i + 1);
        const TResposta resposta = respostas[i];
        passos.push_back({[&chamadas, numero] { chamadas << "L" + numero; },
                          [&chamadas, numero, resposta](const std::filesystem::path&) {
                              chamadas << "C" + numero;
                              if (resposta == TResposta::Lanca)
                                  throw std::runtime_error("Não encontrei o atributo: Id");
                              return resposta == TResposta::Sim;
                          }});
    }
    return passos;
}

}  // namespace

TEST(Reconhecedor, AsksTheStepsInOrderUntilOneRecognisesTheFile)
{
    using enum TResposta;
    const struct {
        std::vector<TResposta> respostas;
        bool reconhecido;
        QStringList chamadas;
    } casos[] = {
        {{Sim, Sim}, true, {"L1", "C1"}},
        {{Nao, Sim, Sim}, true, {"L1", "C1", "L2", "C2"}},
        // A step that raises is cleared once more and the next one asked.
        {{Lanca, Sim}, true, {"L1", "C1", "L1", "L2", "C2"}},
        {{Lanca, Nao, Lanca}, false, {"L1", "C1", "L1", "L2", "C2", "L3", "C3", "L3"}},
        {{}, false, {}},
    };
    TPastaTeste pasta;
    pasta.Grava("nota.xml", "<NFe/>");
    for (const auto& caso : casos) {
        QStringList chamadas;
        const TReconhecedor reconhecedor(PassosRoteirizados(caso.respostas, chamadas));
        EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), "nota.xml"), caso.reconhecido);
        EXPECT_EQ(chamadas, caso.chamadas) << chamadas.join(' ').toStdString();
    }
}

TEST(Reconhecedor, NoStepOpensAFileThatIsNotReady)
{
    TPastaTeste pasta;
    ASSERT_EQ(mkfifo(QFile::encodeName(pasta.Arquivo("fila.xml")).constData(), 0600), 0);  // opening it would block
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir("pasta.xml"));
    pasta.Grava("enorme.xml", "");
    std::filesystem::resize_file(QFile::encodeName(pasta.Arquivo("enorme.xml")).toStdString(), kMaxReadableSize + 1);
    pasta.Grava("recente.xml", "<NFe/>", false);

    QStringList chamadas;
    const TReconhecedor reconhecedor(PassosRoteirizados({TResposta::Sim}, chamadas));
    // The folder is given with its trailing "/" here: the name is joined all the same.
    for (const QString& nome : QStringList{"fila.xml", "pasta.xml", "enorme.xml", "recente.xml", "sumido.xml"})
        EXPECT_FALSE(reconhecedor.ArquivoFiscalValido(pasta.Caminho() + "/", nome)) << nome.toStdString();
    EXPECT_EQ(chamadas, QStringList{});
}

TEST(PassosReconhecimento, RecogniseNFeFilesAndNothingElse)
{
    TPastaTeste pasta;
    const QByteArray nota = NotaFiscalTeste(1);
    ASSERT_TRUE(nota.contains("<nNF>1</nNF>"));
    const QByteArray documento = nota.mid(nota.indexOf("<NFe "), nota.indexOf("</NFe>") + 6 - nota.indexOf("<NFe "));
    const struct {
        const char* nome;
        QByteArray conteudo;
        bool reconhecido;
    } casos[] = {
        {"processada.xml", nota, true},
        {"bare.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + documento, true},
        {"duas.xml", documento + documento, true},
        {"evento.xml", "<procEventoNFe versao=\"1.00\"><evento><infEvento Id=\"ID110111\"/></evento></procEventoNFe>",
         false},
        {"outra.xml", "<?xml version=\"1.0\"?><CTe><infCte Id=\"CTe1\" versao=\"4.00\"/></CTe>", false},
        {"cortada.xml", nota.left(nota.size() / 2), false},
        {"vazia.xml", "", false},
        {"binaria.xml", QByteArray("\x00\xFF\xFE<NFe", 7), false},
    };
    TNFeHolder nfe;
    const TReconhecedor reconhecedor(PassosReconhecimento(nfe));
    for (const auto& caso : casos) {
        pasta.Grava(caso.nome, caso.conteudo);
        EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta.Caminho(), caso.nome), caso.reconhecido) << caso.nome;
    }
}

TEST(PassosReconhecimento, CorpusFilesAreRecognisedOnlyWhenTheyAreNFe)
{
    SKIP_WITHOUT_CORPUS(TM_TEST_CORPUS_DIR);
    const QDir corpus(TM_TEST_CORPUS_DIR);
    TNFeHolder nfe;
    const TReconhecedor reconhecedor(PassosReconhecimento(nfe));
    // Only NF-e files are recognised for now; the other kinds join as their loaders come.
    for (const QString& tipo : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString pasta = corpus.filePath(tipo);
        for (const QString& nome : QDir(pasta).entryList(QDir::Files))
            EXPECT_EQ(reconhecedor.ArquivoFiscalValido(pasta, nome), tipo == "nfe")
                << (tipo + "/" + nome).toStdString();
    }
}
