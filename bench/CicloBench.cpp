// One verification cycle over 200 and over 1,000 NF-e files of the corpus,
// mailed to the tests' SMTP server on loopback (STARTTLS, login), side by side
// with the same messages sent to the same server over one connection by Python's
// smtplib and by the agent's own session (the cycle less what is not on the
// wire). Each iteration runs the three back to back, so that the load of the
// machine weighs alike on them; the counters are medians over the iterations.
// The server keeps no message while it is timed, so its own work weighs little.
#include "app/SuporteCiclo.h"
#include "app/uCicloVerificacao.h"
#include "app/uReconhecimento.h"
#include "app/udmPrincipal.h"
#include "app/uTiposDocumento.h"
#include "fiscal/common/FormatSettings.h"
#include "platform/SmtpSession.h"
#include "support/ChildProcess.h"
#include "support/SmtpTestServer.h"

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;
using Segundos = std::chrono::duration<double>;

// Seconds since Inicio.
double Desde(Relogio::time_point Inicio)
{
    return Segundos(Relogio::now() - Inicio).count();
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

// The recogniser's steps, each adding the time it takes to Total.
std::vector<TPassoReconhecimento> Cronometrados(std::vector<TPassoReconhecimento> passos, Relogio::duration& Total)
{
    const auto cronometra = [&Total](auto acao) {
        return [acao = std::move(acao), &Total](auto&&... argumentos) {
            const auto inicio = Relogio::now();
            try {
                acao(argumentos...);
            } catch (...) {
                Total += Relogio::now() - inicio;
                throw;
            }
            Total += Relogio::now() - inicio;
        };
    };
    for (TPassoReconhecimento& passo : passos) {
        passo.Limpa = cronometra(std::move(passo.Limpa));
        passo.Carrega = cronometra(std::move(passo.Carrega));
    }
    return passos;
}

// A server that takes each message and keeps none.
SmtpTestServerOptions ServidorQueDescarta()
{
    SmtpTestServerOptions opcoes = OpcoesServidor();
    opcoes.Discard = true;
    return opcoes;
}

// A cycle that mails to a server whose port is also the internet probe's, with
// its recognition timed into Reconhecendo.
class TCicloMedido {
public:
    TCicloMedido(const SmtpTestServer& Servidor, Relogio::duration& Reconhecendo)
        : reconhecedor_(Cronometrados(PassosReconhecimento(holders_), Reconhecendo)),
          log_(comum_.PastaPrograma()),
          ciclo_(reconhecedor_, painel_, log_, Opcoes(Servidor))
    {
    }

    // One cycle over a new folder of settled files, the corpus NF-e in turn, with
    // "ENVIADOS" already there as after the first cycle: its seconds.
    double Executa(const std::vector<std::string>& Notas, int Quantos)
    {
        const TPastaTeste pasta;
        QDir(pasta.Caminho()).mkpath("ENVIADOS");
        for (int i = 0; i < Quantos; ++i)
            pasta.Grava(QString("NFe%1.xml").arg(i, 4, 10, QChar('0')),
                        QByteArray::fromStdString(Notas[std::size_t(i) % Notas.size()]));
        TDadosConfiguracao dados;
        dados.Valor01.Atribui(ContaTeste);
        dados.Valor03.Atribui("12.345.678/0001-95");
        dados.Valor04.Atribui("Empresa");
        dados.Path.Atribui(pasta.Caminho());
        QTimer timer;

        const auto inicio = Relogio::now();
        ciclo_.TimerSincronizacaoTimer(dados, timer);
        const double segundos = Desde(inicio);
        if (pasta.Nomes("ENVIADOS").size() != Quantos)
            throw std::runtime_error("not every file was sent");
        return segundos;
    }

private:
    static TOpcoesCiclo Opcoes(const SmtpTestServer& Servidor)
    {
        TOpcoesCiclo opcoes;
        opcoes.Ambiente = AmbienteCorreio(Servidor);
        opcoes.Ambiente.insert("TM_PROBE_ADDRESS", Servidor.Host());
        opcoes.Ambiente.insert("TM_PROBE_PORT", QString::number(Servidor.Port()));
        return opcoes;
    }

    const TPastaComumTemporaria comum_;  // the log goes here, not into the user's folders
    THoldersFiscais holders_;
    const TReconhecedor reconhecedor_;
    TPainelFalso painel_;
    const TArquivoLog log_;
    TCicloVerificacao ciclo_;
};

// The messages a cycle over Quantos files sends, as the server received them.
std::vector<QByteArray> MensagensDoCiclo(const std::vector<std::string>& Notas, int Quantos)
{
    const SmtpTestServer servidor(OpcoesServidor());
    Relogio::duration ignorado{};
    TCicloMedido(servidor, ignorado).Executa(Notas, Quantos);
    std::vector<QByteArray> mensagens;
    for (const ReceivedMessage& mensagem : servidor.Messages())
        mensagens.push_back(mensagem.Raw);
    return mensagens;
}

// The agent's session sends the messages from memory: connection, login, messages, QUIT.
double SessaoEnvia(const SmtpTestServer& Servidor, const std::vector<QByteArray>& Mensagens)
{
    SmtpSession sessao;
    const auto inicio = Relogio::now();
    sessao.Connect({Servidor.Host(), Servidor.Port(), Servidor.CaFile(), EnderecoTeste, ContaTeste});
    for (const QByteArray& mensagem : Mensagens) {
        bool dada = false;
        sessao.Send(EnderecoTeste, {EnderecoTeste}, mensagem.size(), [&](QByteArray& parte) {
            parte = mensagem;
            return !std::exchange(dada, true);
        });
    }
    sessao.Disconnect();
    return Desde(inicio);
}

// Python's smtplib sends the message files: its own measure of the same span.
double SmtplibEnvia(const SmtpTestServer& Servidor, const QStringList& Arquivos)
{
    QProcess python;
    EndsWithTheTest(python);
    python.start("/usr/bin/python3", QStringList{TM_SMTPLIB_SCRIPT, Servidor.Host(), QString::number(Servidor.Port()),
                                                 Servidor.CaFile(), EnderecoTeste, ContaTeste} +
                                         Arquivos);
    bool lido = false;
    const double segundos = python.waitForFinished(600'000) && python.exitCode() == 0
                                ? python.readAllStandardOutput().trimmed().toDouble(&lido)
                                : 0;
    if (!lido)
        throw std::runtime_error("smtplib failed: " + python.readAllStandardError().toStdString());
    return segundos;
}

void BM_CicloContraSmtplib(benchmark::State& state)
{
    const int quantos = int(state.range(0));
    const std::vector<std::string> notas = bench::BytesCorpus("nfe");
    if (notas.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    try {
        const std::vector<QByteArray> mensagens = MensagensDoCiclo(notas, quantos);
        const QTemporaryDir pasta;
        QStringList arquivos;
        for (const QByteArray& mensagem : mensagens) {
            arquivos << pasta.filePath(QString("%1.eml").arg(arquivos.size()));
            GravaArquivo(arquivos.back(), mensagem);
        }
        const SmtpTestServer servidor(ServidorQueDescarta());
        Relogio::duration reconhecendo{};
        TCicloMedido ciclo(servidor, reconhecendo);
        // The first dispatch of a process reads the system's CA certificates; an agent does it once.
        ciclo.Executa(notas, quantos);

        std::vector<double> ciclos, reconhecimentos, sessoes, smtplib, razoes, razoesSessao;
        for (auto _ : state) {
            reconhecendo = {};
            ciclos.push_back(ciclo.Executa(notas, quantos));
            reconhecimentos.push_back(Segundos(reconhecendo).count());
            sessoes.push_back(SessaoEnvia(servidor, mensagens));
            smtplib.push_back(SmtplibEnvia(servidor, arquivos));
            razoes.push_back(ciclos.back() / smtplib.back());
            razoesSessao.push_back(ciclos.back() / sessoes.back());
            state.SetIterationTime(ciclos.back());
        }
        state.counters["mensagens"] = double(mensagens.size());
        state.counters["ciclo_ms"] = 1e3 * Mediana(ciclos);
        state.counters["reconhecer_ms"] = 1e3 * Mediana(reconhecimentos);
        state.counters["sessao_ms"] = 1e3 * Mediana(sessoes);
        state.counters["smtplib_ms"] = 1e3 * Mediana(smtplib);
        state.counters["ciclo/smtplib"] = Mediana(razoes);
        state.counters["ciclo/sessao"] = Mediana(razoesSessao);
    } catch (const std::exception& erro) {
        state.SkipWithError(erro.what());
    }
}

BENCHMARK(BM_CicloContraSmtplib)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);

}  // namespace

int main(int argc, char** argv)
{
    SetBrazilianFormats();
    QCoreApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
