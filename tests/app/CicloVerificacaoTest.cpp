/*
 * Runs whole verification cycles of TCicloVerificacao against a scratch folder, a test clock, a
 * fake tray panel and a local SMTP test server. A tick checks the account, the CNPJ and the
 * folder, probes the internet, runs the recogniser over the folder's XML entries, mails recognised
 * files in batches and moves them to ENVIADOS, moves what no step recognises to REJEITADOS, and
 * writes the log and the panel entries. The fixture prepends a spy step to the real recognition
 * steps, so each test can see the names examined and run a hook in the middle of a cycle. The
 * cycle object is made lazily at the first Ciclo() and kept for later ticks, which lets a test
 * exercise state held between cycles, such as a refused login.
 */
#include "app/uCicloVerificacao.h"

#include "app/SuporteCiclo.h"
#include "app/uReconhecimento.h"
#include "app/uFuncoesConfiguracao.h"
#include "app/udmPrincipal.h"
#include "app/uTiposDocumento.h"
#include "support/Corpus.h"

#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;

namespace {

const QString InicioVerificacao = "@ *** INICIO DA VERIFICAÇÃO ***";
const QString TerminoVerificacao = "@ *** TÉRMINO DA VERIFICAÇÃO ***";

// Names of NF-e files, some in upper case: sorting them with case would
// put every "NFe" before every "nfe".
QString NomeFiscal(int i)
{
    // Every third number gets the upper case prefix, and the number is zero padded to three
    // digits: 7 gives "nfe007.xml", 9 gives "NFe009.xml".
    return QString(i % 3 == 0 ? "NFe%1.xml" : "nfe%1.xml").arg(i, 3, 10, QChar('0'));
}

// Sorts a copy the way the folder listing does, so expected lists compare with what a cycle
// produces.
QStringList Ordenados(QStringList nomes)
{
    nomes.sort(Qt::CaseInsensitive);
    return nomes;
}

class CicloVerificacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only what a test sets reaches the cycle: the mail goes to a closed port of the
        // loopback until a test starts a server, whatever the build or the shell names.
        opcoes_.Ambiente = QProcessEnvironment();
        opcoes_.Ambiente.insert("TM_MAIL_HOST", "127.0.0.1");
        opcoes_.Ambiente.insert("TM_MAIL_PORT", QString::number(PortaFechada()));
        opcoes_.Ambiente.insert("TM_MAIL_DOMAIN", DominioTeste);
        // No default route in these files: the probe decides, and its port listens.
        ASSERT_TRUE(rotas_.isValid());
        // An empty route file leaves no default route, so reachability is left to the probe below.
        GravaArquivo(rotas_.filePath("route"), "");
        opcoes_.Rotas = {rotas_.filePath("route"), rotas_.filePath("ipv6_route"), rotas_.filePath("net")};
        // A port that listens on the loopback, so the internet probe succeeds unless a test
        // repoints it with Sonda.
        ASSERT_TRUE(sonda_.listen(QHostAddress("127.0.0.1")));
        Sonda(sonda_.serverPort());
        // No waiting after a subfolder is created, which keeps each cycle fast.
        opcoes_.EsperaCriacaoPasta = 0ms;
        opcoes_.Relogio = relogio_.Relogio();

        // Values the tests expect later: the CNPJ's digits become the mail subject and it appears
        // with the company name in the panel title.
        dados_.Valor01.Atribui("ab-12.345.678");
        dados_.Valor03.Atribui("12.345.678/0001-95");
        dados_.Valor04.Atribui("Empresa Teste Ltda");
        dados_.Path.Atribui(pasta_.Caminho());
        // A running timer; every test checks that a finished cycle leaves it active.
        timer_.setInterval(60000);
        timer_.start();
    }

    void Sonda(quint16 porta)
    {
        opcoes_.Ambiente.insert("TM_PROBE_ADDRESS", "127.0.0.1");
        opcoes_.Ambiente.insert("TM_PROBE_PORT", QString::number(porta));
    }

    void UsaServidor(const SmtpTestServer& servidor)
    {
        // Each variable of the server's mail environment overrides the closed port set in SetUp.
        const QProcessEnvironment correio = AmbienteCorreio(servidor);
        for (const QString& nome : correio.keys())
            opcoes_.Ambiente.insert(nome, correio.value(nome));
    }

    std::vector<TPassoReconhecimento> PassosComEspiao()
    {
        // The spy step examines nothing itself: it records the file name, runs the hook, and never
        // recognises, so the real steps after it still decide the file's fate.
        std::vector<TPassoReconhecimento> passos = {{[] {},
                                                     [this](const std::filesystem::path& arquivo) {
                                                         // Only the file name is kept, decoded with the
                                                         // platform's file name encoding.
                                                         examinados_ << QFile::decodeName(arquivo.filename().c_str());
                                                         if (aoExaminar_)
                                                             aoExaminar_();
                                                     },
                                                     [] { return false; }}};
        for (TPassoReconhecimento& passo : PassosReconhecimento(holders_))
            passos.push_back(std::move(passo));
        return passos;
    }

    // One tick of the timer; the cycle is made with the options and the program's
    // folder as they are at the first.
    void Ciclo()
    {
        // The log is bound to the program folder as it is at creation; a test that changes the
        // common folder must reset ciclo_ to have the new one used.
        if (!ciclo_) {
            log_.emplace(PastaPrograma());
            ciclo_ = std::make_unique<TCicloVerificacao>(reconhecedor_, painel_, *log_, opcoes_);
        }
        ciclo_->TimerSincronizacaoTimer(dados_, timer_);
    }

    // Recognised files numbered from 0 in the folder; their names in the order a cycle takes them.
    static QStringList GravaFiscais(const TPastaTeste& pasta, int quantos)
    {
        QStringList nomes;
        for (int i = 0; i < quantos; ++i) {
            pasta.Grava(NomeFiscal(i), NotaFiscalTeste(i));
            nomes << NomeFiscal(i);
        }
        // Sorted like the listing, so the list is also the order of the attachments.
        return Ordenados(nomes);
    }

    // Declared first so the common data folder exists before anything that uses it.
    TPastaComumTemporaria comum_;
    TRelogioTeste relogio_;
    // Takes the clock's address, so relogio_ must be declared above it.
    TPastaTeste pasta_{&relogio_};
    QTemporaryDir rotas_;
    QTcpServer sonda_;
    TOpcoesCiclo opcoes_;
    TDadosConfiguracao dados_;
    QTimer timer_;
    TPainelFalso painel_;

    // The names the recogniser was asked about; a hook may run at each.
    QStringList examinados_;
    std::function<void()> aoExaminar_;
    THoldersFiscais holders_;
    // Built from PassosComEspiao() at construction; the spy captures this, examinados_ and
    // aoExaminar_, and the real steps use holders_, all declared above so they exist first.
    const TReconhecedor reconhecedor_{PassosComEspiao()};
    std::optional<TArquivoLog> log_;
    // Declared last so it is destroyed first, before the recogniser, panel and log it was given.
    std::unique_ptr<TCicloVerificacao> ciclo_;
};

}  // namespace

TEST_F(CicloVerificacaoTest, MailsRecognisedFilesInBatchesOfFiftyAndRejectsTheRest)
{
    SmtpTestServer servidor(OpcoesServidor());
    UsaServidor(servidor);
    // 120 files make two batches of fifty and one of twenty, hence three messages.
    const QStringList fiscais = GravaFiscais(pasta_, 120);
    const QStringList lixo = {"lixo.xml", "Outro.XML", "vazio.xml"};
    pasta_.Grava("lixo.xml", "<?xml version=\"1.0\"?><lixo/>");
    pasta_.Grava("Outro.XML", "{}");
    pasta_.Grava("vazio.xml", "");
    pasta_.Grava(".oculto.xml", NotaFiscalTeste(900));
    pasta_.Grava("leia.txt", NotaFiscalTeste(901));
    // A folder whose name matches the pattern is listed like a file and ends in REJEITADOS.
    ASSERT_TRUE(QDir(pasta_.Caminho()).mkdir("pasta.xml"));

    Ciclo();

    const auto mensagens = servidor.Messages();
    ASSERT_EQ(mensagens.size(), 3u);
    const std::size_t tamanhos[] = {50, 50, 20};
    qsizetype proximo = 0;
    for (std::size_t m = 0; m < mensagens.size(); ++m) {
        const ReceivedMessage& mensagem = mensagens[m];
        EXPECT_EQ(mensagem.Login, EnderecoTeste);
        EXPECT_EQ(mensagem.MailFrom, EnderecoTeste);
        EXPECT_EQ(mensagem.RcptTos, QStringList{EnderecoTeste});
        EXPECT_EQ(mensagem.From, EnderecoTeste);
        EXPECT_EQ(mensagem.To, EnderecoTeste);
        EXPECT_EQ(mensagem.Subject, "12345678000195");
        EXPECT_EQ(mensagem.ContentType, "multipart/mixed");
        ASSERT_EQ(mensagem.Attachments.size(), tamanhos[m]);
        for (const ReceivedAttachment& anexo : mensagem.Attachments) {
            // Attachments across the three messages follow the sorted names with none skipped or
            // repeated.
            const QString nome = fiscais[proximo++];
            EXPECT_EQ(anexo.FileName, nome);
            // The three digits after the prefix give the file's number: "NFe042.xml".mid(3, 3) is
            // "042", which is 42.
            EXPECT_TRUE(anexo.Data == NotaFiscalTeste(nome.mid(3, 3).toInt())) << nome.toStdString();
        }
    }

    EXPECT_EQ(Ordenados(pasta_.Nomes("ENVIADOS")), fiscais);
    EXPECT_EQ(Ordenados(pasta_.Nomes("REJEITADOS")), Ordenados(lixo));
    EXPECT_TRUE(QFileInfo(pasta_.Arquivo("REJEITADOS/pasta.xml")).isDir());
    // The hidden XML file and the text file are never listed, so only they stay; the hidden one is
    // not even examined.
    EXPECT_EQ(pasta_.Nomes(), QStringList{"leia.txt"});
    EXPECT_TRUE(QFile::exists(pasta_.Arquivo(".oculto.xml")));
    EXPECT_FALSE(examinados_.contains(".oculto.xml"));

    // The final empty entry is what follows the last line break of the log.
    EXPECT_EQ(LinhasLog(comum_), QStringList({InicioVerificacao, Resumo(3, 120), TerminoVerificacao, ""}));
    // The log file name and each line's prefix come from the test clock, not the system time.
    EXPECT_TRUE(ConteudoArquivo(comum_.PastaPrograma() + "/Cl-05-2024.log")
                    .startsWith(QString::fromUtf8("06/05/2024 14:30: *** INICIO DA VERIFICAÇÃO ***\r\n").toUtf8()))
        << "the log is dated by the cycle's clock";
    ASSERT_EQ(painel_.Envios.size(), 1u);
    // One panel entry for the whole cycle, with the total of files sent across all batches.
    EXPECT_EQ(painel_.Envios[0].Mensagem, "Envio de documento(s) realizado com sucesso (120).");
    EXPECT_EQ(painel_.Envios[0].Titulo, "06/05/2024 14:30:00 - 12.345.678/0001-95 - Empresa Teste Ltda");
    EXPECT_EQ(painel_.Inicios, 1);
    EXPECT_EQ(painel_.Paradas, 1);
    EXPECT_TRUE(timer_.isActive());
}

TEST_F(CicloVerificacaoTest, ABatchTheServerDidNotTakeStaysAndGoesInTheNextCycle)
{
    const struct {
        const char* caso;
        bool recusa;  // refused with a reply, or the connection dropped in the middle
        QStringList erros;  // patterns of the error lines of the first cycle
        int lotesEnviados;
    } casos[] = {
        {"refused", true, {"^@ ERRO TRANSMISSAO: 554-5.7.1 Message 2 refused 554 5.7.1 by the test server$"}, 2},
        // The connection is gone: the third batch fails too and waits as well.
        {"dropped", false, {"^@ ERRO TRANSMISSAO: \\S", "^@ ERRO TRANSMISSAO: Not connected to the mail server$"}, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        TPastaTeste pasta(&relogio_);
        dados_.Path.Atribui(pasta.Caminho());
        SmtpTestServerOptions opcoes = OpcoesServidor();
        (caso.recusa ? opcoes.RefuseMessage : opcoes.DropMessage) = 2;
        SmtpTestServer servidor(opcoes);
        UsaServidor(servidor);
        // A fresh cycle per case, so its log is bound to this case's common folder.
        ciclo_.reset();
        const QStringList fiscais = GravaFiscais(pasta, 120);

        Ciclo();
        QStringList enviados = fiscais.mid(0, 50);
        if (caso.recusa)
            enviados += fiscais.mid(100);
        EXPECT_EQ(Ordenados(pasta.Nomes("ENVIADOS")), enviados);
        // Every file is either still in the folder or in ENVIADOS; none is lost or duplicated.
        EXPECT_EQ(Ordenados(pasta.Nomes()).size() + enviados.size(), 120);
        QStringList linhas = LinhasLog(comum);
        // The four fixed lines are the start, the summary, the end and the trailing empty entry.
        ASSERT_EQ(linhas.size(), 4 + caso.erros.size()) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas.first(), InicioVerificacao);
        for (qsizetype e = 0; e < caso.erros.size(); ++e)
            EXPECT_TRUE(QRegularExpression(caso.erros[e]).match(linhas[1 + e]).hasMatch())
                << linhas[1 + e].toStdString();
        EXPECT_EQ(linhas.mid(1 + caso.erros.size()),
                  QStringList({Resumo(caso.lotesEnviados, int(enviados.size())), TerminoVerificacao, ""}));

        // The next cycle sends what stayed; every file went exactly once.
        Ciclo();
        EXPECT_EQ(Ordenados(pasta.Nomes("ENVIADOS")), fiscais);
        EXPECT_EQ(pasta.Nomes(), QStringList());
        // Across both cycles the server received each file exactly once: 70 remain for the second
        // cycle in the dropped case, 50 in the refused case.
        EXPECT_EQ(Ordenados(NomesRecebidos(servidor)), fiscais);
        // The second cycle's panel entry counts only what it sent itself.
        EXPECT_EQ(painel_.Envios.back().Mensagem,
                  QString("Envio de documento(s) realizado com sucesso (%1).").arg(120 - enviados.size()));
    }
}

TEST_F(CicloVerificacaoTest, NoCycleWithoutTheAccountTheCnpjOrTheFolder)
{
    const struct {
        const char* caso;
        const char* valor01;
        const char* valor03;
        const char* path;
    } casos[] = {
        {"account without digits", "conta", "12.345.678/0001-95", nullptr},
        {"CNPJ without digits", "12345678", "sem cnpj", nullptr},
        {"blank folder", "12345678", "12.345.678/0001-95", "   "},
    };
    pasta_.Grava("nota.xml", NotaFiscalTeste(1));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        dados_.Valor01.Atribui(caso.valor01);
        dados_.Valor03.Atribui(caso.valor03);
        // A null path means the valid folder, so each case breaks exactly one of the three values.
        dados_.Path.Atribui(caso.path ? QString(caso.path) : pasta_.Caminho());
        Ciclo();
        EXPECT_TRUE(timer_.isActive());
        // The cycle returns before the recogniser, the panel, the log and the folder are touched,
        // and the timer keeps running.
        EXPECT_EQ(examinados_, QStringList());
        EXPECT_EQ(painel_.Inicios, 0);
        EXPECT_EQ(LinhasLog(comum_), QStringList());
        EXPECT_EQ(pasta_.Nomes(), QStringList{"nota.xml"});
    }
}

TEST_F(CicloVerificacaoTest, AFolderWithoutXmlFilesWritesNothing)
{
    // Neither a text file nor a dot name counts as XML, so the cycle writes no log and makes no
    // REJEITADOS.
    pasta_.Grava("nota.txt", NotaFiscalTeste(1));
    pasta_.Grava(".nota.xml", NotaFiscalTeste(1));
    Ciclo();
    EXPECT_EQ(LinhasLog(comum_), QStringList());
    EXPECT_EQ(painel_.Inicios, 0);
    EXPECT_EQ(examinados_, QStringList());
    EXPECT_TRUE(timer_.isActive());
    EXPECT_FALSE(QDir(pasta_.Arquivo("REJEITADOS")).exists());
}

TEST_F(CicloVerificacaoTest, WithoutInternetNoFileIsTouched)
{
    // The probe now points at a closed port, so the connection check fails before any file is
    // examined.
    Sonda(PortaFechada());
    pasta_.Grava("nota.xml", NotaFiscalTeste(1));
    pasta_.Grava("lixo.xml", "lixo");

    Ciclo();
    EXPECT_EQ(LinhasLog(comum_),
              QStringList({InicioVerificacao, "@ ERRO: NAO FOI POSSIVEL ESTABELECER CONEXAO COM A INTERNET",
                           TerminoVerificacao, ""}));
    EXPECT_EQ(examinados_, QStringList());
    EXPECT_EQ(pasta_.Nomes(), QStringList({"lixo.xml", "nota.xml"}));
    // The panel indicators still start and stop once for the failed cycle.
    EXPECT_EQ(painel_.Inicios, 1);
    EXPECT_EQ(painel_.Paradas, 1);
}

TEST_F(CicloVerificacaoTest, ATickDuringACycleDoesNotEnterItAndTheCycleKeepsItsFolder)
{
    pasta_.Grava("a.xml", NotaFiscalTeste(1));
    pasta_.Grava("b.xml", "lixo");
    TPastaTeste outra(&relogio_);
    outra.Grava("a.xml", NotaFiscalTeste(2));
    outra.Grava("b.xml", "outra lixo");
    bool timerDuranteCiclo = true;
    bool primeiro = true;
    aoExaminar_ = [&] {
        // std::exchange makes the hook act only on the first file examined; b.xml passes through
        // it untouched.
        if (!std::exchange(primeiro, false))
            return;
        // Recorded before restarting, to show the cycle stopped the timer while it runs.
        timerDuranteCiclo = timer_.isActive();
        // A tray command changes the folder and switches the timer on again mid-cycle.
        dados_.Path.Atribui(outra.Caminho());
        timer_.start();
        // This nested tick must return without a cycle of its own; the unchanged other folder
        // below shows it did nothing there.
        Ciclo();
        EXPECT_TRUE(ciclo_->EmExecucao());
    };

    // The mail still goes to the closed port, so a.xml is recognised but stays, and only b.xml is
    // moved.
    Ciclo();  // the dispatch cannot connect
    EXPECT_FALSE(timerDuranteCiclo);
    EXPECT_TRUE(timer_.isActive());
    // Once the cycle is over the timer is running again and the cycle no longer reports itself
    // running.
    EXPECT_FALSE(ciclo_->EmExecucao());
    EXPECT_EQ(examinados_, QStringList({"a.xml", "b.xml"}));
    EXPECT_EQ(pasta_.Nomes(), QStringList{"a.xml"});
    EXPECT_EQ(pasta_.Nomes("REJEITADOS"), QStringList{"b.xml"});
    EXPECT_EQ(outra.Nomes(), QStringList({"a.xml", "b.xml"}));
    const QStringList linhas = LinhasLog(comum_);
    ASSERT_EQ(linhas.size(), 4) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas[0], InicioVerificacao);
    EXPECT_TRUE(linhas[1].startsWith("@ ERRO CONEXAO: Could not connect to 127.0.0.1:")) << linhas[1].toStdString();
    EXPECT_EQ(linhas.mid(2), QStringList({TerminoVerificacao, ""}));
}

TEST_F(CicloVerificacaoTest, FilesNotReadyAreLeftOrRejectedUnopened)
{
    // The last argument false leaves the file as just written, so the cycle sees it as too recent
    // and leaves it.
    pasta_.Grava("recente.xml", NotaFiscalTeste(1), false);
    // A named pipe: opening it could block, so the cycle must reject it without reading it, as the
    // empty examined list confirms.
    ASSERT_EQ(mkfifo(QFile::encodeName(pasta_.Arquivo("fila.xml")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(pasta_.Caminho()).mkdir("pasta.xml"));

    Ciclo();
    EXPECT_EQ(examinados_, QStringList());
    EXPECT_EQ(pasta_.Nomes(), QStringList{"recente.xml"});
    EXPECT_EQ(pasta_.Nomes("REJEITADOS"), QStringList{"fila.xml"});
    EXPECT_TRUE(QFileInfo(pasta_.Arquivo("REJEITADOS/pasta.xml")).isDir());
}

TEST_F(CicloVerificacaoTest, AnExceptionLeavingTheCycleStopsTheIndicatorsAndRestartsTheTimer)
{
    SmtpTestServer servidor(OpcoesServidor());
    UsaServidor(servidor);
    pasta_.Grava("nota.xml", NotaFiscalTeste(1));
    // The panel throws when the result is reported, which is after the batch was sent and moved.
    painel_.AoInformar = [] { throw std::runtime_error("row not added"); };

    // The exception reaches the caller, yet the indicators are stopped, the timer runs again and
    // the cycle is no longer running.
    EXPECT_THROW(Ciclo(), std::runtime_error);
    EXPECT_EQ(painel_.Paradas, 1);
    EXPECT_TRUE(timer_.isActive());
    EXPECT_FALSE(ciclo_->EmExecucao());
    // The exception cut the log short after the start line.
    EXPECT_EQ(LinhasLog(comum_), QStringList{InicioVerificacao});
    EXPECT_EQ(pasta_.Nomes("ENVIADOS"), QStringList{"nota.xml"});
}

TEST_F(CicloVerificacaoTest, AFileRewrittenWhileItIsExaminedStaysForALaterCycle)
{
    pasta_.Grava("nota.xml", NotaFiscalTeste(1));
    // The program that made it writes it again while the loaders read it: they see half a file.
    aoExaminar_ = [this] { pasta_.Grava("nota.xml", NotaFiscalTeste(1).left(100), false); };

    Ciclo();
    EXPECT_EQ(examinados_, QStringList{"nota.xml"});
    EXPECT_EQ(pasta_.Nomes(), QStringList{"nota.xml"});
    EXPECT_EQ(pasta_.Nomes("REJEITADOS"), QStringList());
}

TEST_F(CicloVerificacaoTest, AFileRewrittenAfterItWasRecognisedIsNotMailed)
{
    SmtpTestServer servidor(OpcoesServidor());
    UsaServidor(servidor);
    pasta_.Grava("a.xml", NotaFiscalTeste(1));
    pasta_.Grava("b.xml", NotaFiscalTeste(2));
    // While b.xml is examined, a.xml, already recognised, is written again with what no loader knows.
    aoExaminar_ = [this] {
        // Rewrites a.xml only while the second file is examined, after a.xml was already
        // recognised.
        if (examinados_.last() == "b.xml")
            pasta_.Grava("a.xml", "lixo", false);
    };

    Ciclo();
    // The change to a.xml is caught before sending, and no message is sent at all, so b.xml stays
    // with it.
    EXPECT_TRUE(servidor.Messages().empty());
    EXPECT_EQ(pasta_.Nomes(), QStringList({"a.xml", "b.xml"}));
    EXPECT_EQ(pasta_.Nomes("ENVIADOS"), QStringList());
    const QStringList linhas = LinhasLog(comum_);
    ASSERT_EQ(linhas.size(), 5) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas[1].startsWith("@ ERRO TRANSMISSAO: ") && linhas[1].contains("a.xml")) << linhas[1].toStdString();
    // The summary counts no batch and no file, and no panel entry is made.
    EXPECT_EQ(linhas.mid(2), QStringList({Resumo(0, 0), TerminoVerificacao, ""}));
    EXPECT_TRUE(painel_.Envios.empty());
}

// Every kind of document goes in the batch; a receipt request (no access key)
// and what is no fiscal document go to REJEITADOS.
TEST_F(CicloVerificacaoTest, MailsEveryKindOfDocumentAndRejectsWhatIsNone)
{
    // Skips the test when the sample corpus is not available.
    TM_REQUIRE_CORPUS();
    const QString corpus = QString::fromStdString(corpus::kFolder.string());
    const struct {
        const char* nome;
        QByteArray conteudo;
    } enviados[] = {
        {"a-nota.xml", NotaFiscalTeste(1)},
        {"b-evento.xml", ConteudoArquivo(TM_TEST_DATA_DIR "/nfe-event/proceventonfe-cancelamento.xml")},
        {"c-Conhecimento.XML", ConhecimentoTeste()},
        {"d-evento.xml", ConteudoArquivo(corpus + "/cte-event/nfelib-eventocte-cce-300-bare.xml")},
        {"e-recibo.xml", ConteudoArquivo(corpus + "/cfe/zucchetti-cfe-008.xml")},
        {"f-cancelamento.xml", ConteudoArquivo(corpus + "/cfe-canc/zucchetti-cfecanc-007.xml")},
    };
    SmtpTestServer servidor(OpcoesServidor());
    UsaServidor(servidor);
    QStringList nomes;
    for (const auto& enviado : enviados) {
        ASSERT_FALSE(enviado.conteudo.isEmpty()) << enviado.nome;
        pasta_.Grava(enviado.nome, enviado.conteudo);
        nomes << enviado.nome;
    }
    // A sale request with no access key is valid XML but no fiscal document, so it is rejected
    // with the junk file.
    pasta_.Grava("pedido.xml", ConteudoArquivo(corpus + "/not-fiscal-edge/satcfe-cfe-venda-request-noid.xml"));
    pasta_.Grava("lixo.xml", "<?xml version=\"1.0\"?><lixo/>");

    Ciclo();

    const auto mensagens = servidor.Messages();
    ASSERT_EQ(mensagens.size(), 1u);
    // All six kinds travel in one message, attached in the listing order of their names.
    ASSERT_EQ(mensagens[0].Attachments.size(), std::size(enviados));
    for (std::size_t i = 0; i < std::size(enviados); ++i) {
        EXPECT_EQ(mensagens[0].Attachments[i].FileName, enviados[i].nome);
        EXPECT_TRUE(mensagens[0].Attachments[i].Data == enviados[i].conteudo) << enviados[i].nome;
    }
    EXPECT_EQ(Ordenados(pasta_.Nomes("ENVIADOS")), Ordenados(nomes));
    EXPECT_EQ(Ordenados(pasta_.Nomes("REJEITADOS")), QStringList({"lixo.xml", "pedido.xml"}));
    EXPECT_EQ(LinhasLog(comum_), QStringList({InicioVerificacao, Resumo(1, static_cast<int>(std::size(enviados))),
                                              TerminoVerificacao, ""}));
}

TEST_F(CicloVerificacaoTest, AFileTooLargeForTheServerStaysWhileTheOthersGoEachCycle)
{
    SmtpTestServerOptions opcoes = OpcoesServidor();
    // The server's advertised size limit; the cycle keeps a 16384-byte margin, leaving 50000 -
    // 16384 = 33616 bytes for a message.
    opcoes.SizeLimit = 50'000;
    SmtpTestServer servidor(opcoes);
    UsaServidor(servidor);
    // About 60000 bytes, above that limit on its own; the literal "%2" in the name must reach the
    // log unchanged.
    pasta_.Grava("grande %2.xml", NotaFiscalTeste(900) + QByteArray(60'000, ' '));
    const QRegularExpression excedente("^@ ERRO TAMANHO: grande %2\\.xml - ARQUIVO DE \\d+ BYTES, MENSAGEM DE \\d+ "
                                       "BYTES, ACIMA DO LIMITE DE 33616 BYTES \\(LIMITE DE 50000 BYTES ANUNCIADO "
                                       "PELO SERVIDOR, MENOS 16384 BYTES DE MARGEM\\)$");
    QStringList fiscais;
    for (int ciclo = 0; ciclo < 2; ++ciclo) {
        SCOPED_TRACE(ciclo);
        // Two new files per cycle: 0 and 1 in the first, 2 and 3 in the second.
        for (const int numero : {2 * ciclo, 2 * ciclo + 1}) {
            pasta_.Grava(NomeFiscal(numero), NotaFiscalTeste(numero));
            fiscais << NomeFiscal(numero);
        }
        Ciclo();
        EXPECT_EQ(Ordenados(pasta_.Nomes("ENVIADOS")), Ordenados(fiscais));
        EXPECT_EQ(pasta_.Nomes(), QStringList{"grande %2.xml"});
        // Each cycle adds five lines, so the second cycle's lines start at index 5.
        const QStringList linhas = LinhasLog(comum_).mid(5 * ciclo);
        ASSERT_EQ(linhas.size(), 5) << linhas.join('\n').toStdString();
        EXPECT_EQ(linhas[0], InicioVerificacao);
        EXPECT_TRUE(excedente.match(linhas[1]).hasMatch()) << linhas[1].toStdString();
        // The large file stays each time, while the two small files go in one batch per cycle.
        EXPECT_EQ(linhas.mid(2), QStringList({Resumo(1, 2), TerminoVerificacao, ""}));
    }
}

TEST_F(CicloVerificacaoTest, ARefusedLoginIsTriedOnceUntilTheAccountChanges)
{
    // The server takes only the account 87654321.
    SmtpTestServer servidor(OpcoesServidor("87654321"));
    UsaServidor(servidor);
    const QStringList fiscais = GravaFiscais(pasta_, 3);

    Ciclo();
    relogio_.Agora += 1min;
    // A minute later the login is not tried again, and the cycle logs only its start and end.
    Ciclo();
    EXPECT_EQ(servidor.Commands().count("AUTH"), 1);
    EXPECT_EQ(LinhasLog(comum_),
              QStringList({InicioVerificacao,
                           "@ ERRO CONEXAO: 535 5.7.8 Authentication credentials invalid - LOGIN RECUSADO: NOVA "
                           "TENTATIVA EM 30 MINUTOS OU APOS ALTERACAO DA CONFIGURACAO",
                           TerminoVerificacao, "", InicioVerificacao, TerminoVerificacao, ""}));
    // With no login no file is sent, and all three stay in the folder.
    EXPECT_EQ(Ordenados(pasta_.Nomes()), fiscais);

    // A "*.tmi" file with the account the server takes is loaded.
    dados_.Valor01.Atribui("87654321");
    Ciclo();
    // The changed account lifts the wait at once, and the files go.
    EXPECT_EQ(servidor.Commands().count("AUTH"), 2);
    EXPECT_EQ(Ordenados(pasta_.Nomes("ENVIADOS")), fiscais);
}
