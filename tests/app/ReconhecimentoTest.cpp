#include "app/uReconhecimento.h"

#include "app/SuporteCiclo.h"
#include "platform/WatchedFiles.h"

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
