/*
 * Runs one verification cycle per timer tick. It reads the configuration values with the clock's
 * time and lists the folder's xml entries. Then it checks the internet connection, puts each file
 * into a batch or moves it into REJEITADOS, and hands the batches to TEnvioArquivos. TAoSair
 * guards clear the running flag, restart the timer and stop the activity indicators on every exit,
 * exceptions included. memoriaEnvio_ carries what the mail dispatch learned into later cycles.
 */
#include "app/uCicloVerificacao.h"

#include "app/uArquivosPasta.h"
#include "app/uEnvioArquivos.h"
#include "app/uFuncoesInternet.h"
#include "app/uFuncoesLog.h"
#include "app/uLotesEnvio.h"
#include "app/uPainelCiclo.h"
#include "app/uReconhecimento.h"
#include "app/udmPrincipal.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

// Runs an action when the scope ends, by any way.
template <class Acao>
class TAoSair {
public:
    // The action is held by value, and copying is deleted, so it runs exactly once, when the
    // single guard object is destroyed.
    explicit TAoSair(Acao acao) : acao_(std::move(acao)) {}
    TAoSair(const TAoSair&) = delete;
    TAoSair& operator=(const TAoSair&) = delete;
    ~TAoSair() { acao_(); }

private:
    Acao acao_;
};

}  // namespace

TCicloVerificacao::TCicloVerificacao(const TReconhecedor& Reconhecedor, TPainelCiclo& Painel, const TArquivoLog& Log,
                                     TOpcoesCiclo Opcoes)
    : reconhecedor_(Reconhecedor), painel_(Painel), log_(Log), opcoes_(std::move(Opcoes))
{
}

void TCicloVerificacao::TimerSincronizacaoTimer(const TDadosConfiguracao& Dados, QTimer& Timer)
{
    // Events processed in the middle of a cycle can call this handler again; while a cycle runs,
    // such a call returns at once.
    if (emExecucao_)
        return;
    const TValoresCiclo valores = TValoresCiclo::De(Dados, HoraArquivo(opcoes_.Relogio()));
    if (!valores.Completos())
        return;

    emExecucao_ = true;
    // The timer is stopped before the guard is built. On any exit the guard clears the flag and
    // then restarts the timer.
    Timer.stop();
    const TAoSair fim([&] {
        emExecucao_ = false;
        Timer.start();
    });
    const QStringList arquivos = ListaArquivos(ArquivoNaPasta(valores.Path, QStringLiteral("*.xml")));
    if (!arquivos.isEmpty())
        ProcessaArquivos(valores, arquivos);
}

void TCicloVerificacao::ProcessaArquivos(const TValoresCiclo& Valores, const QStringList& Arquivos)
{
    Registra(QStringLiteral("*** INICIO DA VERIFICAÇÃO ***"), true);
    painel_.IniciaIndicadoresAtividade();
    // This lets the panel show the indicators before the slow work begins.
    QCoreApplication::processEvents();
    {
        // The guard is destroyed at the block's end, so the indicators stop before the closing log
        // lines, also when an exception leaves the block.
        const TAoSair indicadores([this] { painel_.ParaIndicadoresAtividade(); });
        // Without a connection the cycle only logs: no file is examined, moved or sent.
        if (SemConexaoInternet(opcoes_.Rotas, opcoes_.Ambiente)) {
            Registra(QStringLiteral("ERRO: NAO FOI POSSIVEL ESTABELECER CONEXAO COM A INTERNET"), true);
        } else {
            std::vector<QStringList> lotes;
            for (const QString& nome : Arquivos) {
                ExaminaArquivo(Valores, nome, lotes);
                QCoreApplication::processEvents();
            }
            // A sender is built for each cycle, but it shares memoriaEnvio_, so a refused login or
            // a learned size limit carries into later cycles.
            TEnvioArquivos(Valores, painel_, log_, opcoes_.Relogio, opcoes_.Ambiente, opcoes_.EsperaCriacaoPasta,
                           memoriaEnvio_)
                .EnviarArquivos(lotes);
        }
    }
    Registra(QStringLiteral("*** TÉRMINO DA VERIFICAÇÃO ***"), true);
    // An empty, undated line separates one cycle from the next in the log.
    Registra(QString(), false);
}

void TCicloVerificacao::ExaminaArquivo(const TValoresCiclo& Valores, const QString& Nome,
                                       std::vector<QStringList>& Lotes)
{
    // A file still being written waits for a later cycle, untouched.
    if (ArquivoRecente(Valores.Path, Nome, Valores.Inicio))
        return;
    if (!reconhecedor_.ArquivoFiscalValido(Valores.Path, Nome)) {
        MoverRejeitado(Valores, Nome);
        return;
    }
    // A new batch opens when there is none yet or the last one holds TamanhoLote names: with a
    // size of 50, the 51st recognised name starts the second batch.
    if (Lotes.empty() || Lotes.back().size() == TamanhoLote)
        Lotes.emplace_back();
    Lotes.back() << Nome;
}

void TCicloVerificacao::MoverRejeitado(const TValoresCiclo& Valores, const QString& NomeArquivo)
{
    // A file that does not move stays and is examined again in the next cycle.
    MoveParaSubpasta(Valores.Path, QStringLiteral("REJEITADOS"), {NomeArquivo}, Valores.Inicio,
                     opcoes_.EsperaCriacaoPasta);
}

void TCicloVerificacao::Registra(const QString& Texto, bool ComDataHora) const
{
    // Every line is dated with the injected clock, not the system time directly.
    log_.AcrescentaLinhaLog(Texto, ComDataHora, DataHoraLocal(opcoes_.Relogio()));
}
