// One verification cycle over 1,000 NF-e files against a mail server on loopback:
// files per second, and how the time splits between recognising and the rest
// (listing, the dispatch over SMTP with STARTTLS, the moves into "ENVIADOS").
#include "app/uCicloVerificacao.h"
#include "app/uPainelCiclo.h"
#include "app/uReconhecimento.h"
#include "app/udmPrincipal.h"
#include "fiscal/common/FormatSettings.h"
#include "fiscal/nfe/NFeHolder.h"
#include "support/SmtpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr int Arquivos = 1000;
const QString Conta = "12345678";
const QString Dominio = "example.test";

using Relogio = std::chrono::steady_clock;

class TPainelMudo : public TPainelCiclo {
public:
    void IniciaIndicadoresAtividade() override {}
    void ParaIndicadoresAtividade() override {}
    void InformaEnvio(const QString&, const QString&) override {}
};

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
                const bool reconhecido = carrega(arquivo);
                Total += Relogio::now() - inicio;
                return reconhecido;
            } catch (...) {
                Total += Relogio::now() - inicio;
                throw;
            }
        };
    }
    return passos;
}

QByteArray Nota(int numero)
{
    static const QByteArray modelo = [] {
        QFile arquivo(TM_TEST_DATA_DIR "/nfe/nfeproc-400.xml");
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }();
    QByteArray nota = modelo;
    return nota.replace("<nNF>1234</nNF>", "<nNF>" + QByteArray::number(numero) + "</nNF>");
}

// A folder of settled NF-e files, "ENVIADOS" already there as after the first cycle.
void PreparaPasta(const QString& pasta)
{
    QDir(pasta).mkpath("ENVIADOS");
    const auto antes = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
    for (int i = 0; i < Arquivos; ++i) {
        const QString nome = QString("%1/NFe%2.xml").arg(pasta).arg(i, 4, 10, QChar('0'));
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly))
            return;
        arquivo.write(Nota(i));
        arquivo.close();
        std::filesystem::last_write_time(QFile::encodeName(nome).toStdString(), antes);
    }
}

void BM_CicloVerificacao(benchmark::State& state)
{
    QTemporaryDir comum;  // the log goes here, not into the user's folders
    qputenv("PROGRAMDATA", comum.path().toUtf8());

    SmtpTestServerOptions opcoesServidor;
    opcoesServidor.User = Conta + "@" + Dominio;
    opcoesServidor.Password = Conta;
    const SmtpTestServer servidor(opcoesServidor);
    TOpcoesCiclo opcoes;
    opcoes.Ambiente.insert("TM_MAIL_HOST", servidor.Host());
    opcoes.Ambiente.insert("TM_MAIL_PORT", QString::number(servidor.Port()));
    opcoes.Ambiente.insert("TM_MAIL_DOMAIN", Dominio);
    opcoes.Ambiente.insert("TM_MAIL_CA_FILE", servidor.CaFile());
    opcoes.Ambiente.insert("TM_PROBE_ADDRESS", servidor.Host());
    opcoes.Ambiente.insert("TM_PROBE_PORT", QString::number(servidor.Port()));

    TNFeHolder nfe;
    Relogio::duration reconhecendo{};
    const TReconhecedor reconhecedor(Cronometrados(PassosReconhecimento(nfe), reconhecendo));
    TPainelMudo painel;
    TCicloVerificacao ciclo(reconhecedor, painel, opcoes);
    QTimer timer;

    Relogio::duration total{};
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir pasta;
        PreparaPasta(pasta.path());
        TDadosConfiguracao dados;
        dados.Valor01.Atribui(Conta);
        dados.Valor03.Atribui("12.345.678/0001-95");
        dados.Valor04.Atribui("Empresa");
        dados.Path.Atribui(pasta.path());
        state.ResumeTiming();

        const auto inicio = Relogio::now();
        ciclo.TimerSincronizacaoTimer(dados, timer);
        total += Relogio::now() - inicio;

        state.PauseTiming();
        if (QDir(pasta.path() + "/ENVIADOS").entryList(QDir::Files).size() != Arquivos)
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
