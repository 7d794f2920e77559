#pragma once

#include "app/uEnvioArquivos.h"
#include "app/uRelogio.h"
#include "app/uValoresCiclo.h"
#include "platform/ConnectedState.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <vector>

class QTimer;
class TArquivoLog;
class TPainelCiclo;
class TReconhecedor;
struct TDadosConfiguracao;

// Where a cycle looks for the internet and the mail server, how long it waits
// after creating "REJEITADOS" or "ENVIADOS", and the clock that dates it.
struct TOpcoesCiclo {
    ConnectedStateSources Rotas;  // the system's connected state
    QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment();  // mail server, probe address
    std::chrono::milliseconds EsperaCriacaoPasta{1000};  // each of the four waits after a folder is made
    TRelogio Relogio = std::chrono::system_clock::now;  // the cycle's start, the log's dates
};

// The verification cycle: each "*.xml" entry of the watched folder is recognised
// or moved into "REJEITADOS", and the recognised ones are mailed in batches of 50.
// Events are processed after each file and during every wait, so a tray command
// may run in the middle of a cycle; a second cycle never starts meanwhile.
// What the dispatch learnt of the mail server (a refused login, the size of
// message it takes) is kept from one cycle to the next.
class TCicloVerificacao {
public:
    // Every cycle is written to Log.
    TCicloVerificacao(const TReconhecedor& Reconhecedor, TPainelCiclo& Painel, const TArquivoLog& Log,
                      TOpcoesCiclo Opcoes = {});

    // The timer's handler. Runs a cycle over the folder of Dados when no cycle
    // runs and the account, the CNPJ and the folder are set; Dados is copied
    // first. The timer is off during the cycle and on again afterwards, whatever
    // happened. An exception that leaves the cycle reaches the caller.
    void TimerSincronizacaoTimer(const TDadosConfiguracao& Dados, QTimer& Timer);

    bool EmExecucao() const { return emExecucao_; }

private:
    void ProcessaArquivos(const TValoresCiclo& Valores, const QStringList& Arquivos);
    // Puts a recognised name into the last batch, opening a new one every 50 names,
    // or moves an unrecognised file away.
    void ExaminaArquivo(const TValoresCiclo& Valores, const QString& Nome, std::vector<QStringList>& Lotes);
    void MoverRejeitado(const TValoresCiclo& Valores, const QString& NomeArquivo);
    void Registra(const QString& Texto, bool ComDataHora) const;

    const TReconhecedor& reconhecedor_;
    TPainelCiclo& painel_;
    const TArquivoLog& log_;
    TOpcoesCiclo opcoes_;
    TMemoriaEnvio memoriaEnvio_;
    bool emExecucao_ = false;
};
