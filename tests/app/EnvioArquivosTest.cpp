#include "app/uEnvioArquivos.h"

#include "app/SuporteCiclo.h"
#include "app/uFuncoesConfiguracao.h"
#include "platform/DeploymentDefaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

using namespace std::chrono_literals;

TEST(CNPJComMascara, LaysTheDigitsOutAsACnpj)
{
    const struct {
        QString texto;
        QString esperado;
    } casos[] = {
        {"12345678000195", "12.345.678/0001-95"},
        {"12.345.678/0001-95", "12.345.678/0001-95"},
        {"cnpj 12 345 678 0001 95 x", "12.345.678/0001-95"},
        {"1234567", "12.345.67 /    -  "},
        {"1234567800019599", "12.345.678/0001-95"},
        {"sem digitos", ""},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CNPJComMascara(caso.texto), caso.esperado) << caso.texto.toStdString();
}

namespace {

using Anuncio = SmtpTestServerOptions::SizeAdvertisement;

// The test server enforcing a size limit, by default without announcing it.
SmtpTestServerOptions OpcoesComLimite(qint64 limite, Anuncio anuncio = Anuncio::None)
{
    SmtpTestServerOptions opcoes = OpcoesServidor();
    opcoes.SizeLimit = limite;
    opcoes.AdvertiseSize = anuncio;
    return opcoes;
}

class EnvioArquivosTest : public ::testing::Test {
protected:
    TValoresCiclo Valores(const QString& valor03 = "12.345.678/0001-95", const QString& conta = ContaTeste) const
    {
        return {conta, valor03, "Empresa Teste Ltda", pasta_.Caminho(), HoraArquivo(relogio_.Agora)};
    }

    void Envia(const QProcessEnvironment& ambiente, const std::vector<QStringList>& lotes,
               const TValoresCiclo& valores)
    {
        const TArquivoLog log(PastaPrograma());
        TEnvioArquivos(valores, painel_, log, relogio_.Relogio(), ambiente, 0ms, memoria_).EnviarArquivos(lotes);
    }
    void Envia(const QProcessEnvironment& ambiente, const std::vector<QStringList>& lotes)
    {
        Envia(ambiente, lotes, Valores());
    }

    // Batches of files named l<batch>-<n>.xml, written to the watched folder.
    std::vector<QStringList> Lotes(std::initializer_list<int> tamanhos) const
    {
        std::vector<QStringList> lotes;
        for (const int tamanho : tamanhos) {
            QStringList lote;
            for (int n = 0; n < tamanho; ++n) {
                lote << QString("l%1-%2.xml").arg(lotes.size()).arg(n);
                pasta_.Grava(lote.back(), lote.back().toUtf8());
            }
            lotes.push_back(lote);
        }
        return lotes;
    }

    // One batch of files <prefixo><n>.xml of the given sizes, written to the watched folder.
    QStringList LoteDeTamanhos(const std::vector<int>& tamanhos, const QString& prefixo = "t") const
    {
        QStringList lote;
        for (const int tamanho : tamanhos) {
            lote << QString("%1%2.xml").arg(prefixo).arg(lote.size());
            pasta_.Grava(lote.back(), Conteudo(lote.back(), tamanho));
        }
        return lote;
    }

    static QByteArray Conteudo(const QString& nome, int tamanho)
    {
        return nome.toUtf8().repeated(tamanho / int(nome.size()) + 1).left(tamanho);
    }

    TPastaComumTemporaria comum_;
    TRelogioTeste relogio_;
    TPastaTeste pasta_{&relogio_};
    TPainelFalso painel_;
    TMemoriaEnvio memoria_;
};

}  // namespace

TEST_F(EnvioArquivosTest, AFailedConnectionLogsOneLineAndMovesNothing)
{
    using Certificado = SmtpTestServerOptions::Certificate;
    const struct {
        const char* caso;
        std::optional<Certificado> certificado;  // none: no server at all
        QString senha;
        bool startTls;
        const char* variavelRemovida;
        const char* padrao;  // the build's value of the removed setting
        const char* trecho;  // in the logged message
    } casos[] = {
        {"wrong password", Certificado::Trusted, "87654321", true, nullptr, "", "535"},
        {"untrusted certificate", Certificado::Untrusted, ContaTeste, true, nullptr, "", "certificate"},
        {"certificate of another host", Certificado::WrongName, ContaTeste, true, nullptr, "", "host name"},
        {"no STARTTLS", Certificado::Trusted, ContaTeste, false, nullptr, "", "STARTTLS"},
        {"closed port", std::nullopt, ContaTeste, true, nullptr, "", "refused"},
        {"no mail host setting", Certificado::Trusted, ContaTeste, true, "TM_MAIL_HOST", TM_MAIL_HOST_DEFAULT,
         "TM_MAIL_HOST"},
        {"no mail domain setting", Certificado::Trusted, ContaTeste, true, "TM_MAIL_DOMAIN", TM_MAIL_DOMAIN_DEFAULT,
         "TM_MAIL_DOMAIN"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // A build that names the setting has it all the same; tests reach the loopback only.
        if (!QByteArray(caso.padrao).trimmed().isEmpty())
            continue;
        TPastaComumTemporaria comum;
        SmtpTestServerOptions opcoes = OpcoesServidor();
        opcoes.ServerCertificate = caso.certificado.value_or(Certificado::Trusted);
        opcoes.Password = caso.senha;
        opcoes.StartTls = caso.startTls;
        SmtpTestServer servidor(opcoes);
        QProcessEnvironment ambiente = AmbienteCorreio(servidor);
        if (!caso.certificado)
            ambiente.insert("TM_MAIL_PORT", QString::number(PortaFechada()));
        if (caso.variavelRemovida)
            ambiente.remove(caso.variavelRemovida);

        Envia(ambiente, Lotes({2, 1}));
        const QStringList linhas = LinhasLog(comum);
        ASSERT_EQ(linhas.size(), 1) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas[0].startsWith("@ ERRO CONEXAO: ")) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[0].contains(caso.trecho, Qt::CaseInsensitive)) << linhas[0].toStdString();
        EXPECT_EQ(pasta_.Nomes().size(), 3);
        EXPECT_FALSE(QDir(pasta_.Arquivo("ENVIADOS")).exists());
        EXPECT_TRUE(painel_.Envios.empty());
        EXPECT_TRUE(servidor.Messages().empty());
    }
}

TEST_F(EnvioArquivosTest, WithoutBatchesOnlyTheSummaryIsWritten)
{
    SmtpTestServer servidor(OpcoesServidor());
    Envia(AmbienteCorreio(servidor), {});
    EXPECT_EQ(LinhasLog(comum_), QStringList{Resumo(0, 0)});
    EXPECT_TRUE(painel_.Envios.empty());
}

TEST_F(EnvioArquivosTest, ABatchWithAVanishedFileStaysAndTheOthersGo)
{
    SmtpTestServer servidor(OpcoesServidor());
    const std::vector<QStringList> lotes = Lotes({2, 3, 1});
    QFile::remove(pasta_.Arquivo("l1-1.xml"));  // gone between recognition and dispatch

    Envia(AmbienteCorreio(servidor), lotes);
    const QStringList linhas = LinhasLog(comum_);
    ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith("@ ERRO TRANSMISSAO: ")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].contains("l1-1.xml")) << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], Resumo(2, 3));
    EXPECT_EQ(pasta_.Nomes(), QStringList({"l1-0.xml", "l1-2.xml"}));
    EXPECT_EQ(pasta_.Nomes("ENVIADOS"), QStringList({"l0-0.xml", "l0-1.xml", "l2-0.xml"}));
    ASSERT_EQ(servidor.Messages().size(), 2u);
    ASSERT_EQ(painel_.Envios.size(), 1u);
    EXPECT_EQ(painel_.Envios[0].Mensagem, "Envio de documento(s) realizado com sucesso (3).");
}

TEST_F(EnvioArquivosTest, ASentFileReplacesItsNamesakeInEnviados)
{
    SmtpTestServer servidor(OpcoesServidor());
    ASSERT_TRUE(QDir(pasta_.Caminho()).mkdir("ENVIADOS"));
    pasta_.Grava("ENVIADOS/l0-0.xml", "enviado antes");
    Envia(AmbienteCorreio(servidor), Lotes({1}));
    EXPECT_EQ(ConteudoArquivo(pasta_.Arquivo("ENVIADOS/l0-0.xml")), "l0-0.xml");
    EXPECT_EQ(pasta_.Nomes(), QStringList());
}

TEST_F(EnvioArquivosTest, ACnpjWithoutDigitsLeavesItsPartOfTheTitleEmpty)
{
    SmtpTestServer servidor(OpcoesServidor());
    Envia(AmbienteCorreio(servidor), Lotes({1}), Valores("sem cnpj"));
    ASSERT_EQ(painel_.Envios.size(), 1u);
    EXPECT_TRUE(painel_.Envios[0].Titulo.endsWith(" -  - Empresa Teste Ltda"))
        << painel_.Envios[0].Titulo.toStdString();
    ASSERT_EQ(servidor.Messages().size(), 1u);
    EXPECT_EQ(servidor.Messages()[0].Subject, "");
}

// A server counts what it adds to a message (its trace header) against the
// limit it announces: the messages keep room for it.
TEST_F(EnvioArquivosTest, BatchesAreCutBelowTheServersLimitAndAFileTooLargeForAnyStays)
{
    constexpr qint64 limite = 250'000;
    constexpr qint64 usavel = limite - TLimiteTamanho::MargemMinima;
    SmtpTestServerOptions opcoes = OpcoesComLimite(limite, Anuncio::Limit);
    opcoes.SizeAdded = 10'000;
    SmtpTestServer servidor(opcoes);
    // In a message each small file takes about 13.8 KB, so they need four messages
    // (three, cut to the limit itself, would be refused); the large one takes 273 KB and fits none.
    std::vector<int> tamanhos(50, 10'000);
    tamanhos[20] = 200'000;
    const QStringList lote = LoteDeTamanhos(tamanhos);
    QStringList enviados = lote;
    enviados.removeAt(20);
    const QRegularExpression excedente(QString("^@ ERRO TAMANHO: t20\\.xml - ARQUIVO DE 200000 BYTES, MENSAGEM DE "
                                               "(\\d+) BYTES, ACIMA DO LIMITE DE %1 BYTES \\(LIMITE DE %2 BYTES "
                                               "ANUNCIADO PELO SERVIDOR, MENOS %3 BYTES DE MARGEM\\)$")
                                           .arg(usavel)
                                           .arg(limite)
                                           .arg(TLimiteTamanho::MargemMinima));

    Envia(AmbienteCorreio(servidor), {lote});
    EXPECT_EQ(servidor.SizeRefusals(), QStringList());
    const auto mensagens = servidor.Messages();
    ASSERT_GE(mensagens.size(), 4u);
    QStringList recebidos;
    for (const ReceivedMessage& mensagem : mensagens) {
        EXPECT_LE(mensagem.Raw.size(), usavel);
        for (const ReceivedAttachment& anexo : mensagem.Attachments) {
            recebidos << anexo.FileName;
            EXPECT_TRUE(anexo.Data == Conteudo(anexo.FileName, 10'000)) << anexo.FileName.toStdString();
        }
    }
    EXPECT_EQ(recebidos, enviados);
    QStringList ordenados = enviados;
    ordenados.sort();
    EXPECT_EQ(pasta_.Nomes("ENVIADOS"), ordenados);
    EXPECT_EQ(pasta_.Nomes(), QStringList{"t20.xml"});
    QStringList linhas = LinhasLog(comum_);
    ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString();
    const QRegularExpressionMatch nomeado = excedente.match(linhas[0]);
    ASSERT_TRUE(nomeado.hasMatch()) << linhas[0].toStdString();
    EXPECT_GT(nomeado.captured(1).toLongLong(), limite);
    EXPECT_EQ(linhas[1], Resumo(int(mensagens.size()), 49));

    // Each dispatch names it again, once.
    Envia(AmbienteCorreio(servidor), {{"t20.xml"}});
    linhas = LinhasLog(comum_).mid(2);
    ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString();
    EXPECT_TRUE(excedente.match(linhas[0]).hasMatch()) << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], Resumo(0, 0));
    EXPECT_EQ(pasta_.Nomes(), QStringList{"t20.xml"});
    EXPECT_EQ(servidor.Messages().size(), mensagens.size());
}

// A refusal for the message's size sends its files again in smaller messages,
// in their order; any other refusal leaves the batch for a later cycle.
TEST_F(EnvioArquivosTest, AMessageRefusedForItsSizeGoesAgainInSmallerMessages)
{
    const struct {
        QString resposta;
        bool tamanho;
    } casos[] = {
        {"552 5.3.4 Error: message file too big", true},
        {"552 Error: Too much mail data", true},
        {"554 5.2.3 Message length exceeds administrative limit", true},
        {"552 5.2.2 Mailbox full", false},
        {"554 5.7.1 Rejected by policy", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.resposta.toStdString());
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServerOptions opcoes = OpcoesServidor();
        opcoes.RefuseMessage = 2;
        opcoes.RefuseReply = caso.resposta;
        SmtpTestServer servidor(opcoes);

        Envia(AmbienteCorreio(servidor), Lotes({1, 2, 1}));
        QStringList recebidos;
        for (const ReceivedMessage& mensagem : servidor.Messages())
            recebidos << mensagem.Attachments.at(0).FileName + QString::number(mensagem.Attachments.size());
        if (caso.tamanho) {
            EXPECT_EQ(LinhasLog(comum), QStringList({"@ ERRO TRANSMISSAO: " + caso.resposta +
                                                         " - ARQUIVOS: l1-0.xml, l1-1.xml - ENVIO EM MENSAGENS MENORES",
                                                     Resumo(4, 4)}));
            EXPECT_EQ(recebidos, QStringList({"l0-0.xml1", "l1-0.xml1", "l1-1.xml1", "l2-0.xml1"}));
            EXPECT_EQ(pasta_.Nomes(), QStringList());
        } else {
            EXPECT_EQ(LinhasLog(comum), QStringList({"@ ERRO TRANSMISSAO: " + caso.resposta, Resumo(2, 2)}));
            EXPECT_EQ(recebidos, QStringList({"l0-0.xml1", "l2-0.xml1"}));
            EXPECT_EQ(pasta_.Nomes(), QStringList({"l1-0.xml", "l1-1.xml"}));
        }
    }
}

// A server that does not announce its limit, or checks only the size declared
// in MAIL: the first dispatch splits what it refuses until all is delivered;
// later dispatches send nothing of a size it refused.
TEST_F(EnvioArquivosTest, AnUnannouncedLimitIsLearntOnceAndNeverRefusesTheSameSizeAgain)
{
    const struct {
        const char* caso;
        Anuncio anuncio;
        const char* etapa;  // where the server refuses
    } casos[] = {
        {"refused after the content", Anuncio::None, "DATA"},
        {"refused at MAIL by its declared size", Anuncio::Bare, "MAIL"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServerOptions opcoes = OpcoesComLimite(150'000, caso.anuncio);
        opcoes.SizeAdded = 1'000;
        SmtpTestServer servidor(opcoes);

        // 24 files of 20 KB take about 660 KB in one message.
        const std::vector<int> tamanhos(24, 20'000);
        const QStringList primeiros = LoteDeTamanhos(tamanhos);
        Envia(AmbienteCorreio(servidor), {primeiros});
        const QStringList recusas = servidor.SizeRefusals();
        ASSERT_GE(recusas.size(), 1);
        qint64 anterior = std::numeric_limits<qint64>::max();
        for (const QString& recusa : recusas) {
            EXPECT_TRUE(recusa.startsWith(caso.etapa)) << recusa.toStdString();
            const qint64 tamanho = recusa.section(' ', 1).toLongLong();
            EXPECT_LT(tamanho, anterior) << "a size refused before was sent again";
            anterior = tamanho;
        }
        EXPECT_EQ(NomesRecebidos(servidor), primeiros);
        EXPECT_EQ(pasta_.Nomes(), QStringList());
        EXPECT_LE(servidor.Commands().count("MAIL"), 2 * primeiros.size());
        const QStringList linhas = LinhasLog(comum);
        ASSERT_EQ(linhas.size(), recusas.size() + 1) << linhas.join('\n').toStdString();
        for (const QString& linha : linhas.first(recusas.size()))
            EXPECT_TRUE(linha.endsWith(" - ENVIO EM MENSAGENS MENORES")) << linha.toStdString();

        // The next cycles: more of the same files, nothing refused.
        for (int ciclo = 1; ciclo <= 2; ++ciclo) {
            const std::size_t aceitas = servidor.Messages().size();
            const QStringList seguintes = LoteDeTamanhos(tamanhos);
            Envia(AmbienteCorreio(servidor), {seguintes});
            EXPECT_EQ(servidor.SizeRefusals(), recusas) << "cycle " << ciclo;
            EXPECT_EQ(pasta_.Nomes(), QStringList());
            EXPECT_GT(servidor.Messages().size(), aceitas);
        }
    }
}

// A file the server refuses even alone stays, named in each dispatch's log;
// the others go, the first time and every time after.
TEST_F(EnvioArquivosTest, AFileRefusedAloneStaysAndBlocksNoOther)
{
    SmtpTestServer servidor(OpcoesComLimite(150'000));
    QStringList lote = LoteDeTamanhos({10'000, 200'000, 10'000, 10'000});
    const QString grande = lote[1];

    Envia(AmbienteCorreio(servidor), {lote});
    EXPECT_EQ(pasta_.Nomes(), QStringList{grande});
    lote.removeAt(1);
    EXPECT_EQ(pasta_.Nomes("ENVIADOS"), lote);
    QStringList linhas = LinhasLog(comum_);
    ASSERT_EQ(linhas.size(), 3) << linhas.join('\n').toStdString();
    EXPECT_EQ(linhas[0], "@ ERRO TRANSMISSAO: 552 5.3.4 Error: message file too big - ARQUIVOS: t0.xml, t1.xml, "
                         "t2.xml, t3.xml - ENVIO EM MENSAGENS MENORES");
    EXPECT_EQ(linhas[1], "@ ERRO TRANSMISSAO: 552 5.3.4 Error: message file too big - ARQUIVOS: " + grande);
    EXPECT_EQ(linhas[2], Resumo(2, 3));
    const QStringList recusas = servidor.SizeRefusals();
    ASSERT_EQ(recusas.size(), 2);

    // Next time it is named without being sent; a new file goes.
    pasta_.Grava("t9.xml", Conteudo("t9.xml", 10'000));
    Envia(AmbienteCorreio(servidor), {{grande, "t9.xml"}});
    linhas = LinhasLog(comum_).mid(3);
    ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString();
    const QString recusada = recusas[1].section(' ', 1);
    EXPECT_EQ(linhas[0], "@ ERRO TAMANHO: " + grande + " - ARQUIVO DE 200000 BYTES, MENSAGEM DE " + recusada +
                             " BYTES, ACIMA DO LIMITE DE " + QString::number(recusada.toLongLong() - 1) +
                             " BYTES (O SERVIDOR RECUSOU UMA MENSAGEM DE " + recusada + " BYTES)");
    EXPECT_EQ(linhas[1], Resumo(1, 1));
    EXPECT_EQ(servidor.SizeRefusals(), recusas);
    EXPECT_EQ(pasta_.Nomes(), QStringList{grande});
}

// A server that closes the connection after refusing a message for its size:
// the refused files and the later batches wait, each logged as after any lost
// connection (the next batch, over what the refusal taught but as cut, is not
// blamed on a changed file), and go in smaller messages in the next cycle.
TEST_F(EnvioArquivosTest, AfterASizeRefusalThatClosesTheConnectionTheNextCycleSendsSmallerMessages)
{
    SmtpTestServerOptions opcoes = OpcoesComLimite(50'000);
    opcoes.SizeRefusalCloses = true;
    SmtpTestServer servidor(opcoes);
    // About 82 KB, then 55 KB in a message.
    const QStringList primeiro = LoteDeTamanhos({20'000, 20'000, 20'000});
    const QStringList segundo = LoteDeTamanhos({20'000, 20'000}, "s");

    Envia(AmbienteCorreio(servidor), {primeiro, segundo});
    EXPECT_EQ(servidor.SizeRefusals().size(), 1);
    EXPECT_TRUE(servidor.Messages().empty());
    QStringList linhas = LinhasLog(comum_);
    ASSERT_EQ(linhas.size(), 3) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas[0].endsWith(" - ARQUIVOS: t0.xml, t1.xml, t2.xml - ENVIO EM MENSAGENS MENORES"))
        << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], "@ ERRO TRANSMISSAO: Not connected to the mail server");
    EXPECT_EQ(linhas[2], Resumo(0, 0));
    EXPECT_EQ(pasta_.Nomes().size(), 5);

    Envia(AmbienteCorreio(servidor), {primeiro, segundo});
    EXPECT_EQ(servidor.SizeRefusals().size(), 1);
    EXPECT_EQ(LinhasLog(comum_).last(), Resumo(int(servidor.Messages().size()), 5));
    EXPECT_EQ(pasta_.Nomes(), QStringList());
}

// A file refused alone cuts the batches waiting behind it to what its refusal
// taught: none of them is refused.
TEST_F(EnvioArquivosTest, AFileRefusedAloneCutsTheBatchesWaitingBehindIt)
{
    SmtpTestServer servidor(OpcoesComLimite(150'000));
    // About 274 KB in a message, then 20 files taking about 277 KB in one.
    const QStringList grande = LoteDeTamanhos({200'000}, "g");
    const QStringList pequenos = LoteDeTamanhos(std::vector<int>(20, 10'000), "p");

    Envia(AmbienteCorreio(servidor), {grande, pequenos});
    EXPECT_EQ(servidor.SizeRefusals().size(), 1);
    EXPECT_EQ(NomesRecebidos(servidor), pequenos);
    EXPECT_EQ(pasta_.Nomes(), grande);
}

// After a refusal, messages of several files stay as large as the server
// showed it takes: just under half the smallest message it refused, or the
// largest it accepted when that is more, which a later refusal of a larger
// message does not forget. Each dispatch sends what the folder holds, as a
// cycle does; a file refused alone stays, named with the smallest size refused.
TEST_F(EnvioArquivosTest, AfterARefusalBatchesStayAsLargeAsTheServerShowedItTakes)
{
    struct TDespacho {
        std::vector<int> novos;  // sizes of the files written before it
        int mensagens;           // messages accepted
        int recusas;             // messages refused for their size
    };
    const std::vector<int> vinte(20, 5'000);  // about 141 KB in one message
    const std::vector<int> dez(10, 9'000);    // about 126 KB in one message
    const struct {
        const char* caso;
        qint64 limite;  // not announced
        std::vector<TDespacho> despachos;
    } casos[] = {
        // Messages of about 411 KB, then 7 KB.
        {"a large file refused, then a small one accepted", 200'000,
         {{{300'000}, 0, 1}, {{5'000}, 1, 0}, {vinte, 1, 0}}},
        // Messages of about 200 KB, 131 KB, then 172 KB.
        {"a file accepted above half the refused size, then a larger refusal", 150'000,
         {{{146'000}, 0, 1}, {{95'000}, 1, 0}, {dez, 1, 0}, {{125'000}, 0, 1}, {dez, 1, 0}}},
    };
    int lote = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServer servidor(OpcoesComLimite(caso.limite));
        QStringList recusados;
        for (const TDespacho& despacho : caso.despachos) {
            SCOPED_TRACE(lote);
            const QStringList novos = LoteDeTamanhos(despacho.novos, QString("d%1-").arg(lote++));
            const std::size_t aceitas = servidor.Messages().size();
            const QStringList recusas = servidor.SizeRefusals();
            const qsizetype linhas = LinhasLog(comum).size();

            Envia(AmbienteCorreio(servidor), {pasta_.Nomes()});
            EXPECT_EQ(servidor.Messages().size() - aceitas, std::size_t(despacho.mensagens));
            EXPECT_EQ(servidor.SizeRefusals().size() - recusas.size(), despacho.recusas);
            if (despacho.recusas > 0)
                recusados += novos;
            EXPECT_EQ(pasta_.Nomes(), recusados);
            // Each file refused before is named with the smallest message the server refused before.
            const QStringList escritas = LinhasLog(comum).mid(linhas);
            for (qsizetype i = 0; i < recusados.size() - despacho.recusas; ++i) {
                ASSERT_LT(i, escritas.size());
                EXPECT_TRUE(escritas[i].startsWith("@ ERRO TAMANHO: " + recusados[i] + " - "))
                    << escritas[i].toStdString();
                EXPECT_TRUE(escritas[i].endsWith("(O SERVIDOR RECUSOU UMA MENSAGEM DE " +
                                                 recusas.last().section(' ', 1) + " BYTES)"))
                    << escritas[i].toStdString();
            }
        }
        for (const QString& nome : recusados)
            QFile::remove(pasta_.Arquivo(nome));
    }
}

// A file replaced after the dispatch measured it by a larger copy that keeps
// its old date (here: once the server refused the first message). The server
// is remembered by the size it was sent: the next dispatch mails every other
// file, and names that one. Where a limit is known, a message grown over it
// is not sent at all.
TEST_F(EnvioArquivosTest, AFileThatGrewAfterItWasMeasuredTeachesTheSizeSent)
{
    constexpr qint64 limite = 100'000;
    const struct {
        const char* caso;
        Anuncio anuncio;
        QStringList lote;       // the batch of g.xml, between [n0.xml] and [n3.xml]
        int recusas;            // sizes refused in the first dispatch
        QStringList ficam;      // in the folder after it
        QStringList alterados;  // named as a message grown over its limit, not sent
        QString origem;         // of the limit that names g.xml in the next dispatch; "": the size refused
    } casos[] = {
        {"alone, limit not announced", Anuncio::None, {"g.xml"}, 1, {"g.xml", "n0.xml", "n1.xml", "n2.xml"}, {}, ""},
        {"with others, limit not announced", Anuncio::None, {"n1.xml", "g.xml", "n2.xml"}, 2, {"g.xml", "n0.xml"}, {},
         ""},
        // The known limit cuts the batches again: n0.xml fills a message, the others make the next one.
        {"with others, limit announced", Anuncio::Limit, {"n1.xml", "g.xml", "n2.xml"}, 0,
         {"g.xml", "n0.xml", "n1.xml", "n2.xml", "n3.xml"}, {"n1.xml", "g.xml", "n2.xml", "n3.xml"},
         "(LIMITE DE 100000 BYTES ANUNCIADO PELO SERVIDOR, MENOS 16384 BYTES DE MARGEM)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServerOptions opcoes = OpcoesComLimite(limite, caso.anuncio);
        opcoes.RefuseMessage = 1;
        SmtpTestServer servidor(opcoes);
        pasta_.Grava("n0.xml", Conteudo("n0.xml", 55'000));  // about 75 KB in a message
        for (const QString nome : {"n1.xml", "n2.xml", "n3.xml", "g.xml"})
            pasta_.Grava(nome, Conteudo(nome, 10'000));
        bool trocado = false;
        relogio_.AoLer = [&] {
            if (!trocado && servidor.Commands().contains("RSET")) {
                trocado = true;
                pasta_.Grava("g.xml", Conteudo("g.xml", 150'000));
            }
        };

        Envia(AmbienteCorreio(servidor), {{"n0.xml"}, caso.lote, {"n3.xml"}});
        relogio_.AoLer = {};
        ASSERT_TRUE(trocado);
        EXPECT_EQ(pasta_.Nomes(), caso.ficam);
        const QStringList recusas = servidor.SizeRefusals();
        ASSERT_EQ(recusas.size(), caso.recusas);
        qint64 anterior = std::numeric_limits<qint64>::max();
        for (const QString& recusa : recusas) {
            const qint64 tamanho = recusa.section(' ', 1).toLongLong();
            EXPECT_GT(tamanho, limite);
            EXPECT_LT(tamanho, anterior) << "a size refused before was sent again";
            anterior = tamanho;
        }
        if (!caso.alterados.isEmpty()) {
            const QStringList linhas = LinhasLog(comum);
            ASSERT_EQ(linhas.size(), 3) << linhas.join('\n').toStdString();
            EXPECT_TRUE(linhas[1].startsWith("@ ERRO TRANSMISSAO: MENSAGEM DE ")) << linhas[1].toStdString();
            EXPECT_TRUE(linhas[1].endsWith(" (ARQUIVOS ALTERADOS DURANTE O ENVIO) - ARQUIVOS: " +
                                           caso.alterados.join(", ")))
                << linhas[1].toStdString();
        }

        // The next cycle: ten more ordinary files, and all the folder holds.
        const qsizetype escritas = LinhasLog(comum).size();
        LoteDeTamanhos(std::vector<int>(10, 10'000), "m");
        Envia(AmbienteCorreio(servidor), {pasta_.Nomes()});
        EXPECT_EQ(servidor.SizeRefusals(), recusas);
        EXPECT_EQ(pasta_.Nomes(), QStringList{"g.xml"});
        const QStringList linhas = LinhasLog(comum).mid(escritas);
        ASSERT_FALSE(linhas.isEmpty());
        const QString origem = caso.origem.isEmpty()
                                   ? "(O SERVIDOR RECUSOU UMA MENSAGEM DE " + recusas.last().section(' ', 1) + " BYTES)"
                                   : caso.origem;
        EXPECT_TRUE(linhas[0].startsWith("@ ERRO TAMANHO: g.xml - ARQUIVO DE 150000 BYTES, "))
            << linhas[0].toStdString();
        EXPECT_TRUE(linhas[0].endsWith(origem)) << linhas[0].toStdString();
    }
}

// The dispatch remembers each message by the bytes the session sent, not by
// what the cut estimated: here the first message is refused (not for its
// size) and meanwhile a.xml and r.xml, measured at 10 KB each, grow. The
// server takes a.xml's message and refuses r.xml's for its size below the
// limit it announces. The next dispatch names r.xml with the size refused, and
// sends two files in one message as large as a.xml's.
TEST_F(EnvioArquivosTest, WhatTheServerTookOrRefusedIsRememberedByTheBytesSent)
{
    // Cut to 23,616 bytes: a file of 10 KB, about 14.2 KB in a message, fills one.
    SmtpTestServerOptions opcoes = OpcoesComLimite(21'800, Anuncio::Limit);
    opcoes.AnnouncedSize = "40000";
    opcoes.RefuseMessage = 1;
    SmtpTestServer servidor(opcoes);
    for (const QString nome : {"a.xml", "n.xml", "r.xml"})
        pasta_.Grava(nome, Conteudo(nome, 10'000));
    bool trocados = false;
    relogio_.AoLer = [&] {
        if (!trocados && servidor.Commands().contains("RSET")) {
            trocados = true;
            pasta_.Grava("a.xml", Conteudo("a.xml", 15'000));  // about 21.0 KB in a message
            pasta_.Grava("r.xml", Conteudo("r.xml", 16'000));  // about 22.4 KB
        }
    };

    Envia(AmbienteCorreio(servidor), {{"n.xml"}, {"a.xml"}, {"r.xml"}});
    relogio_.AoLer = {};
    ASSERT_TRUE(trocados);
    EXPECT_EQ(NomesRecebidos(servidor), QStringList{"a.xml"});
    const QStringList recusas = servidor.SizeRefusals();
    ASSERT_EQ(recusas.size(), 1);
    const QString recusada = recusas[0].section(' ', 1);

    // About 18.5 KB for both in one message.
    const qsizetype escritas = LinhasLog(comum_).size();
    const QStringList pequenos = LoteDeTamanhos({6'500, 6'500}, "p");
    Envia(AmbienteCorreio(servidor), {{"n.xml", "r.xml"}, pequenos});
    EXPECT_EQ(servidor.SizeRefusals(), recusas);
    const QStringList linhas = LinhasLog(comum_).mid(escritas);
    ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith("@ ERRO TAMANHO: r.xml - ")) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[0].endsWith("(O SERVIDOR RECUSOU UMA MENSAGEM DE " + recusada + " BYTES)"))
        << linhas[0].toStdString();
    const auto mensagens = servidor.Messages();
    ASSERT_EQ(mensagens.size(), 3u);
    EXPECT_EQ(mensagens[1].Attachments.size(), 1u);  // n.xml
    EXPECT_EQ(mensagens[2].Attachments.size(), 2u);
    EXPECT_EQ(pasta_.Nomes(), QStringList{"r.xml"});
}

// What a refusal taught lasts a day, and only under the limit announced when
// it came: the files it held back are named in each cycle without being sent
// until then, and go in the first cycle after it.
TEST_F(EnvioArquivosTest, WhatARefusalTaughtLastsADayAndOnlyUnderItsAnnouncement)
{
    using TMuda = std::function<void(SmtpTestServer&)>;
    const auto passa = [this](std::chrono::minutes tempo) -> TMuda {
        return [this, tempo](SmtpTestServer&) { relogio_.Agora += tempo; };
    };
    // A legacy server's words for a full mailbox, once: it reads as a size refusal.
    SmtpTestServerOptions armazenamento = OpcoesServidor();
    armazenamento.RefuseMessage = 1;
    armazenamento.RefuseReply = "552 Requested mail action aborted: exceeded storage allocation";
    const struct {
        const char* caso;
        SmtpTestServerOptions opcoes;
        std::vector<int> retidos;  // the files held back; the first one is refused alone
        TMuda antes;               // before the second dispatch, which still holds them back
        TMuda muda;                // before the third, which sends them
    } casos[] = {
        // Messages of about 7.3 KB.
        {"a day after a storage refusal", armazenamento, {5'000, 5'000}, passa(24h - 1min), passa(1min)},
        // A message of about 274 KB, under a limit raised since and announced.
        {"the limit announced since", OpcoesComLimite(150'000), {200'000}, passa(1h),
         [](SmtpTestServer& servidor) { servidor.ChangeSizeLimit(10'000'000, Anuncio::Limit); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServer servidor(caso.opcoes);
        const QStringList retidos = LoteDeTamanhos(caso.retidos, "r");
        const QStringList pequeno = LoteDeTamanhos({100}, "p");

        Envia(AmbienteCorreio(servidor), {retidos.mid(0, 1), retidos.mid(1) + pequeno});
        EXPECT_EQ(NomesRecebidos(servidor), pequeno);
        EXPECT_EQ(pasta_.Nomes(), retidos);

        caso.antes(servidor);
        const qsizetype enviadas = servidor.Commands().count("DATA");
        const qsizetype escritas = LinhasLog(comum).size();
        Envia(AmbienteCorreio(servidor), {pasta_.Nomes()});
        EXPECT_EQ(servidor.Commands().count("DATA"), enviadas) << "a file held back was sent";
        const QStringList linhas = LinhasLog(comum).mid(escritas);
        ASSERT_EQ(linhas.size(), retidos.size() + 1) << linhas.join('\n').toStdString();
        for (qsizetype i = 0; i < retidos.size(); ++i) {
            EXPECT_TRUE(linhas[i].startsWith("@ ERRO TAMANHO: " + retidos[i] + " - ")) << linhas[i].toStdString();
            EXPECT_TRUE(linhas[i].contains("(O SERVIDOR RECUSOU UMA MENSAGEM DE ")) << linhas[i].toStdString();
        }

        caso.muda(servidor);
        Envia(AmbienteCorreio(servidor), {pasta_.Nomes()});
        EXPECT_EQ(LinhasLog(comum).last(), Resumo(1, int(retidos.size())));
        EXPECT_EQ(NomesRecebidos(servidor), pequeno + retidos);
        EXPECT_EQ(pasta_.Nomes(), QStringList());
    }
}

// Hosts behind one name that announce their limit differently: a connection
// with SIZE 100000, the next without, and so on every half hour. The server
// counts 60,000 bytes of its own, so about 40,000 fit. What a refusal taught
// under one announcement holds when that announcement comes back: each size is
// refused at most once under each announcement while its lesson lasts.
TEST_F(EnvioArquivosTest, AHostWhoseAnnouncementAlternatesKeepsWhatEachOneTaught)
{
    const struct {
        const char* caso;
        bool fecha;  // the connection is closed after a size refusal
        QString prefixo;
        std::vector<int> tamanhos;
        int ciclos;
        bool enviados;  // after the last cycle, each once; else they stay
    } casos[] = {
        // About 56 KB in one message, 14 KB each alone.
        {"four files, the connection closed", true, "q", {10'000, 10'000, 10'000, 10'000}, 3, true},
        // About 44.3 KB alone: refused even so, through almost a day.
        {"a file refused alone, the connection kept", false, "g", {32'000}, 47, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServerOptions opcoes = OpcoesComLimite(100'000, Anuncio::Limit);
        opcoes.SizeAdded = 60'000;
        opcoes.SizeRefusalCloses = caso.fecha;
        SmtpTestServer servidor(opcoes);
        const QStringList arquivos = LoteDeTamanhos(caso.tamanhos, caso.prefixo);

        for (int ciclo = 0; ciclo < caso.ciclos; ++ciclo) {
            servidor.ChangeSizeLimit(100'000, ciclo % 2 == 0 ? Anuncio::Limit : Anuncio::None);
            Envia(AmbienteCorreio(servidor), {pasta_.Nomes()});
            relogio_.Agora += 30min;
        }
        EXPECT_EQ(servidor.SizeRefusals().size(), 2) << servidor.SizeRefusals().join('\n').toStdString();
        EXPECT_EQ(NomesRecebidos(servidor), caso.enviados ? arquivos : QStringList());
        EXPECT_EQ(pasta_.Nomes(), caso.enviados ? QStringList() : arquivos);
    }
}

// Whatever number the server announces, no figure overflows or turns
// negative, and the files that fit go.
TEST_F(EnvioArquivosTest, AnyAnnouncedSizeLeavesAPositiveLimit)
{
    const struct {
        const char* anunciado;
        qint64 limite;  // enforced
        QString excedente;  // the end of the line naming t1.xml; "": it goes
    } casos[] = {
        {"9223372036854775807", 0, ""},
        {"10000", 10'000,
         " BYTES, ACIMA DO LIMITE DE 5000 BYTES (LIMITE DE 10000 BYTES ANUNCIADO PELO SERVIDOR, MENOS 5000 BYTES DE "
         "MARGEM)"},
        {"0", 0, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.anunciado);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        SmtpTestServerOptions opcoes = OpcoesComLimite(caso.limite, Anuncio::Limit);
        opcoes.AnnouncedSize = caso.anunciado;
        SmtpTestServer servidor(opcoes);

        Envia(AmbienteCorreio(servidor), {LoteDeTamanhos({100, 10'000})});
        const QStringList linhas = LinhasLog(comum);
        EXPECT_TRUE(servidor.SizeRefusals().isEmpty());
        ASSERT_EQ(servidor.Messages().size(), 1u);
        if (caso.excedente.isEmpty()) {
            EXPECT_EQ(linhas, QStringList{Resumo(1, 2)});
            EXPECT_EQ(servidor.Messages()[0].Attachments.size(), 2u);
            continue;
        }
        ASSERT_EQ(linhas.size(), 2) << linhas.join('\n').toStdString();
        EXPECT_TRUE(linhas[0].startsWith("@ ERRO TAMANHO: t1.xml - ARQUIVO DE 10000 BYTES, MENSAGEM DE "))
            << linhas[0].toStdString();
        EXPECT_TRUE(linhas[0].endsWith(caso.excedente)) << linhas[0].toStdString();
        EXPECT_EQ(linhas[1], Resumo(1, 1));
        EXPECT_EQ(pasta_.Nomes(), QStringList{"t1.xml"});
    }
}

// What refusals taught of an account is forgotten once another is used: back
// on the first account, its server is asked afresh.
TEST_F(EnvioArquivosTest, WhatRefusalsTaughtIsForgottenWithAnotherAccount)
{
    SmtpTestServer servidorA(OpcoesComLimite(150'000));
    SmtpTestServer servidorB(OpcoesServidor("87654321"));
    // 24 files of 20 KB take about 660 KB in one message.
    const std::vector<int> tamanhos(24, 20'000);

    Envia(AmbienteCorreio(servidorA), {LoteDeTamanhos(tamanhos, "a")});
    const qsizetype recusas = servidorA.SizeRefusals().size();
    ASSERT_GE(recusas, 1);
    Envia(AmbienteCorreio(servidorA), {LoteDeTamanhos(tamanhos, "b")});
    EXPECT_EQ(servidorA.SizeRefusals().size(), recusas) << "the same account keeps what it learnt";

    Envia(AmbienteCorreio(servidorB), {LoteDeTamanhos(tamanhos, "c")}, Valores("12.345.678/0001-95", "87654321"));
    EXPECT_EQ(servidorB.Messages().size(), 1u);

    Envia(AmbienteCorreio(servidorA), {LoteDeTamanhos(tamanhos, "d")});
    EXPECT_GT(servidorA.SizeRefusals().size(), recusas) << "the first account starts afresh";
    EXPECT_EQ(pasta_.Nomes(), QStringList());
}

// A login refused for good is said once and not tried again for 30 minutes
// unless the account changes; a temporary refusal is tried again every time.
TEST_F(EnvioArquivosTest, ARefusedLoginWaitsForItsPauseOrAnotherAccount)
{
    const QString recusa = "@ ERRO CONEXAO: %1 - LOGIN RECUSADO: NOVA TENTATIVA EM 30 MINUTOS OU APOS "
                           "ALTERACAO DA CONFIGURACAO";
    const struct {
        const char* caso;
        QString resposta;
        QString linha;
        int tentativasEm29Minutos;  // logins the server saw after two dispatches 29 minutes apart
    } casos[] = {
        {"for good", "", recusa.arg("535 5.7.8 Authentication credentials invalid"), 1},
        {"other 5xx", "534 5.7.9 Mechanism too weak", recusa.arg("534 5.7.9 Mechanism too weak"), 1},
        {"temporary", "454 4.7.0 Try later", "@ ERRO CONEXAO: 454 4.7.0 Try later", 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TPastaComumTemporaria comum;
        memoria_ = TMemoriaEnvio();
        relogio_ = TRelogioTeste();
        painel_.Envios.clear();
        // The server takes only the account 87654321.
        SmtpTestServerOptions opcoes = OpcoesServidor("87654321");
        opcoes.AuthReply = caso.resposta;
        SmtpTestServer servidor(opcoes);
        const std::vector<QStringList> lotes = Lotes({2});

        Envia(AmbienteCorreio(servidor), lotes);
        EXPECT_EQ(servidor.Commands().mid(3), QStringList({"AUTH", "QUIT"}));
        relogio_.Agora += 29min;
        Envia(AmbienteCorreio(servidor), lotes);
        EXPECT_EQ(servidor.Commands().count("AUTH"), caso.tentativasEm29Minutos);
        EXPECT_EQ(LinhasLog(comum), QStringList(caso.tentativasEm29Minutos, caso.linha));

        relogio_.Agora += 1min;
        Envia(AmbienteCorreio(servidor), lotes);
        EXPECT_EQ(servidor.Commands().count("AUTH"), caso.tentativasEm29Minutos + 1) << "after the pause";
        EXPECT_EQ(pasta_.Nomes().size(), 2);
        EXPECT_TRUE(painel_.Envios.empty());

        // The account the server takes, loaded meanwhile, goes at once.
        Envia(AmbienteCorreio(servidor), lotes, Valores("12.345.678/0001-95", "87654321"));
        EXPECT_EQ(servidor.Commands().count("AUTH"), caso.tentativasEm29Minutos + 2);
        EXPECT_EQ(LinhasLog(comum).last(), Resumo(1, 2));
        EXPECT_EQ(pasta_.Nomes(), QStringList());
        ASSERT_EQ(servidor.Messages().size(), 1u);
        EXPECT_EQ(servidor.Messages()[0].Login, opcoes.User);
    }
}
