// One verification cycle over 1,000 NF-e files against a mail server on loopback:
// files per second, and how the time splits between recognising and the rest
// (listing, the dispatch over SMTP with STARTTLS, the moves into "ENVIADOS").
#include "app/SuporteCiclo.h"
#include "app/uCicloVerificacao.h"
#include "app/uReconhecimento.h"
#include "app/udmPrincipal.h"
#include "fiscal/common/FormatSettings.h"
#include "app/uTiposDocumento.h"
#include "support/SmtpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr int Arquivos = 1000;

using Relogio = std::chrono::steady_clock;

// The recogniser's steps, each adding the time it takes to Total.
std::vector<TPassoReconhecimento> Cronometrados(std::vector<TPassoReconhecimento> passos, Relogio::duration& Total)
{
    for (TPassoReconhecimento& passo : passos) {
        passo.Limpa = [limpa = std::move(passo.Limpa), &Total] {
            const auto inicio = Relogio::now();
            try {
                limpa();
            } catch (...) {
                Total += Relogio::now() - inicio;
                throw;
            }
            Total += Relogio::now() - inicio;
        };
        passo.Carrega = [carrega = std::move(passo.Carrega), &Total](const std::filesystem::path& arquivo) {
            const auto inicio = Relogio::now();
            try {
                carrega(arquivo);
            } catch (...) {
                Total += Relogio::now() - inicio;
                throw;
            }
            Total += Relogio::now() - inicio;
        };
    }
    return passos;
}

// A folder of settled NF-e files, "ENVIADOS" already there as after the first cycle.
void PreparaPasta(const TPastaTeste& pasta)
{
    QDir(pasta.Caminho()).mkpath("ENVIADOS");
    for (int i = 0; i < Arquivos; ++i)
        pasta.Grava(QString("NFe%1.xml").arg(i, 4, 10, QChar('0')), NotaFiscalTeste(i));
}

void BM_CicloVerificacao(benchmark::State& state)
{
    const TPastaComumTemporaria comum;  // the log goes here, not into the user's folders

    const SmtpTestServer servidor(OpcoesServidor());
    TOpcoesCiclo opcoes;
    opcoes.Ambiente = AmbienteCorreio(servidor);
    opcoes.Ambiente.insert("TM_PROBE_ADDRESS", servidor.Host());
    opcoes.Ambiente.insert("TM_PROBE_PORT", QString::number(servidor.Port()));

    THoldersFiscais holders;
    Relogio::duration reconhecendo{};
    const TReconhecedor reconhecedor(Cronometrados(PassosReconhecimento(holders), reconhecendo));
    TPainelFalso painel;
    const TArquivoLog log(comum.PastaPrograma());
    TCicloVerificacao ciclo(reconhecedor, painel, log, opcoes);
    QTimer timer;

    Relogio::duration total{};
    for (auto _ : state) {
        state.PauseTiming();
        const TPastaTeste pasta;
        PreparaPasta(pasta);
        TDadosConfiguracao dados;
        dados.Valor01.Atribui(ContaTeste);
        dados.Valor03.Atribui("12.345.678/0001-95");
        dados.Valor04.Atribui("Empresa");
        dados.Path.Atribui(pasta.Caminho());
        state.ResumeTiming();

        const auto inicio = Relogio::now();
        ciclo.TimerSincronizacaoTimer(dados, timer);
        total += Relogio::now() - inicio;

        state.PauseTiming();
        if (pasta.Nomes("ENVIADOS").size() != Arquivos)
            state.SkipWithError("not every file was sent");
        state.ResumeTiming();
    }

    using Segundos = std::chrono::duration<double>;
    const double iteracoes = double(state.iterations());
    state.counters["arquivos/s"] = benchmark::Counter(double(Arquivos) * iteracoes / Segundos(total).count());
    state.counters["reconhecer_s"] = Segundos(reconhecendo).count() / iteracoes;
    state.counters["enviar_s"] = Segundos(total - reconhecendo).count() / iteracoes;
    state.counters["reconhecer_%"] = 100.0 * Segundos(reconhecendo).count() / Segundos(total).count();
}

BENCHMARK(BM_CicloVerificacao)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
