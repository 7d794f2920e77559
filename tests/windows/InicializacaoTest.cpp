// The program itself, started as a process without a display.
#include "app/SuporteTestes.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

// Texts in UTF-8, as the program writes them.
const std::string MensagemEmExecucao =
    "\"Prezado Cliente:\"\nO Programa já está em execução nesta estação de trabalho.\n";
const std::string AvisoSemBandeja =
    "RIRidezirodAr: a área de notificação não está disponível; a verificação da pasta continua.\n";
const std::string MensagemParametroInvalido =
    "\"Prezado Cliente:\"\nErro na inicialização do sistema, parâmetro inválido.\n";

// Started outside a desktop session: no display, no runtime folder named.
class TPrograma {
public:
    // Without a platform named the program picks its own.
    explicit TPrograma(const QString& pastaComum, bool nomeiaPlataforma = true)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"})
            ambiente.remove(nome);
        if (nomeiaPlataforma)
            ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("PROGRAMDATA", pastaComum);
        ambiente.insert("TMPDIR", temporaria_.path());
        processo_.setProcessEnvironment(ambiente);
        EndsWithTheTest(processo_);
    }
    TPrograma(const TPrograma&) = delete;
    TPrograma& operator=(const TPrograma&) = delete;
    ~TPrograma()
    {
        if (processo_.state() != QProcess::NotRunning) {
            processo_.kill();
            processo_.waitForFinished(10000);
        }
    }

    void Inicia(const QStringList& argumentos) { processo_.start(TM_PROGRAM_FILE, argumentos); }

    // Runs to the end; false when it does not end by itself.
    bool Termina()
    {
        return processo_.waitForFinished(30000);
    }

    void Encerra()
    {
        processo_.terminate();
        processo_.waitForFinished(10000);
    }

    bool Rodando() const { return processo_.state() == QProcess::Running; }
    int CodigoSaida() const { return processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1; }

    // Everything the program wrote to standard error so far.
    std::string Erros()
    {
        erros_ += processo_.readAllStandardError().toStdString();
        return erros_;
    }

private:
    QTemporaryDir temporaria_;
    QProcess processo_;
    std::string erros_;
};

// Whether some process holds the single-instance marker, seen from the kernel's list of
// Unix sockets (trying to claim it would race with the program's own claim).
bool MarcadorOcupado()
{
    QFile lista("/proc/net/unix");
    if (!lista.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linhas = lista.readAll();
    return linhas.contains(" @RIRIDEZIRODARMUTEX\n");
}

}  // namespace

// One test: every case starts the program, and only one may hold the marker at a time.
TEST(Inicializacao, RefusedStartsEndWithTheirMessageAndARightStartKeepsRunning)
{
    if (MarcadorOcupado())
        GTEST_SKIP() << "another instance of the agent runs on this machine";
    TPastaComumTemporaria pasta;

    for (const QStringList& argumentos : {QStringList{}, QStringList{"riridezirodar"}, QStringList{"RIRIDEZIRODARX"},
                                          QStringList{" RIRIDEZIRODAR"}}) {
        TPrograma programa(pasta.Raiz());
        programa.Inicia(argumentos);
        ASSERT_TRUE(programa.Termina()) << argumentos.join(' ').toStdString();
        EXPECT_EQ(programa.CodigoSaida(), 1);
        EXPECT_EQ(programa.Erros(), MensagemParametroInvalido) << argumentos.join(' ').toStdString();
    }
    EXPECT_TRUE(QDir(pasta.Raiz()).isEmpty()) << "a refused start creates nothing";

    TPrograma primeiro(pasta.Raiz(), false);
    primeiro.Inicia({"RIRIDEZIRODAR"});
    ASSERT_TRUE(EsperaAte([] { return MarcadorOcupado(); }, 30000));
    // Without a display there is no tray: the agent says so, and only that, and keeps running.
    ASSERT_TRUE(EsperaAte([&] { return primeiro.Erros() == AvisoSemBandeja; }, 30000)) << primeiro.Erros();
    EXPECT_TRUE(primeiro.Rodando());

    for (const QStringList& argumentos : {QStringList{"RIRIDEZIRODAR"}, QStringList{}}) {
        TPrograma segundo(pasta.Raiz());
        segundo.Inicia(argumentos);
        ASSERT_TRUE(segundo.Termina());
        EXPECT_EQ(segundo.CodigoSaida(), 1);
        EXPECT_EQ(segundo.Erros(), MensagemEmExecucao) << "the launch word is not examined";
    }
    EXPECT_TRUE(primeiro.Rodando());
    EXPECT_EQ(primeiro.Erros(), AvisoSemBandeja) << "said once, nothing else";
    EXPECT_TRUE(QDir(pasta.Raiz() + "/Tamarel Zizadidezuv/TMConverter").exists());
    EXPECT_TRUE(QDir(pasta.Raiz() + "/Tamarel Zizadidezuv/TMConverter").entryList({"*.log"}).isEmpty());
    primeiro.Encerra();

    // A stored value that does not unscramble: the error goes to standard error and the
    // agent keeps running instead of waiting for a click that cannot come.
    GravaArquivo(pasta.Raiz() + "/Tamarel Zizadidezuv/TMConverter/RIRidezirodAr.ini", "[CONFIGURACAO]\n01=ZZ\n");
    TPrograma headless(pasta.Raiz());
    headless.Inicia({"RIRIDEZIRODAR"});
    EXPECT_TRUE(EsperaAte([&] { return headless.Erros().find("'$ZZ' não é um valor inteiro válido") != std::string::npos; }, 30000));
    EXPECT_TRUE(EsperaAte([] { return MarcadorOcupado(); }, 30000));
    EXPECT_TRUE(headless.Rodando());
    headless.Encerra();
}
