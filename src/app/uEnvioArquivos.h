#pragma once

#include "app/uRelogio.h"
#include "app/uValoresCiclo.h"
#include "platform/MimeMessage.h"
#include "platform/SmtpSession.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

class TArquivoLog;
class TPainelCiclo;
class TRecusaLogin;

// The digits of Texto in the CNPJ layout NN.NNN.NNN/NNNN-NN: they fill the
// fourteen places in order, a place without a digit is blank and digits beyond
// the fourteenth are dropped. "" when Texto holds no digit.
QString CNPJComMascara(const QString& Texto);

// The mail dispatch of one cycle: one connection to the provider's server, one
// message per batch with the batch's files attached, the sent files moved into
// "ENVIADOS". The mail server comes from the deployment's settings in Ambiente;
// what happened goes to Log, dated by Relogio. RecusaLogin keeps a refused
// login from one cycle to the next.
class TEnvioArquivos {
public:
    TEnvioArquivos(TValoresCiclo Valores, TPainelCiclo& Painel, const TArquivoLog& Log, TRelogio Relogio,
                   QProcessEnvironment Ambiente, std::chrono::milliseconds EsperaCriacaoPasta,
                   TRecusaLogin& RecusaLogin);

    // Sends every batch (lists of bare file names of the watched folder) and
    // logs what happened. A batch stays in the folder unless the server accepted
    // its message; after a broken connection the later batches fail too, each
    // with its own line, and wait for the next cycle. A batch with a file
    // written again since the cycle began is not sent, and a file written again
    // since its batch went stays: what was examined and sent is what moves.
    // When the server limits the size of a message the batches are cut again,
    // in order, to fit it, and a file too large for any message stays, named
    // in the log. An account whose login was refused is not tried again while
    // its pause lasts; the dispatch then writes nothing.
    void EnviarArquivos(const std::vector<QStringList>& Lotes);

private:
    // Connects as the account of the cycle; false when it did not: after
    // logging why, or in silence while a refused login's pause lasts.
    bool Conecta(QString& Endereco);
    std::vector<QStringList> CortaPorTamanho(const std::vector<QStringList>& Lotes, qint64 Limite,
                                             const QString& Endereco);
    // A message without attachments: the subject, the sender and the recipient.
    void IniciaMensagem(const QString& Endereco);
    void MontaMensagem(const QString& Endereco, const QStringList& Lote);
    void MoverEnviados(const QStringList& Lote);
    void Registra(const QString& Texto) const;

    const TValoresCiclo valores_;
    TPainelCiclo& painel_;
    const TArquivoLog& log_;
    TRelogio relogio_;
    QProcessEnvironment ambiente_;
    std::chrono::milliseconds esperaCriacaoPasta_;
    TRecusaLogin& recusaLogin_;
    SmtpSession SMTP;
    MimeMessage IdMessage;
};
