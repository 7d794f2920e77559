#pragma once

#include "app/uLimiteTamanho.h"
#include "app/uLotesEnvio.h"
#include "app/uRecusaLogin.h"
#include "app/uRelogio.h"
#include "app/uValoresCiclo.h"
#include "platform/MimeMessage.h"
#include "platform/SmtpSession.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

class TArquivoLog;
class TPainelCiclo;

// The digits of Texto in the CNPJ layout NN.NNN.NNN/NNNN-NN: they fill the
// fourteen places in order, a place without a digit is blank and digits beyond
// the fourteenth are dropped. "" when Texto holds no digit.
QString CNPJComMascara(const QString& Texto);

// What the dispatch keeps of the mail server from one cycle to the next.
struct TMemoriaEnvio {
    TRecusaLogin RecusaLogin;
    TLimiteTamanho LimiteTamanho;
};

// The mail dispatch of one cycle: one connection to the provider's server, one
// message per batch with the batch's files attached, the sent files moved into
// "ENVIADOS". The mail server comes from the deployment's settings in Ambiente;
// what happened goes to Log, dated by Relogio.
class TEnvioArquivos {
public:
    TEnvioArquivos(TValoresCiclo Valores, TPainelCiclo& Painel, const TArquivoLog& Log, TRelogio Relogio,
                   QProcessEnvironment Ambiente, std::chrono::milliseconds EsperaCriacaoPasta,
                   TMemoriaEnvio& Memoria);

    // Sends every batch (lists of bare file names of the watched folder) and
    // logs what happened. A batch stays in the folder unless the server accepted
    // its message; after a broken connection the later batches fail too, each
    // with its own line, and wait for the next cycle. A batch with a file
    // written again since the cycle began is not sent, and a file written again
    // since its batch went stays: what was examined and sent is what moves.
    // The batches are cut again, in order, to the size the server takes (see
    // TLimiteTamanho), and a file too large for any message stays, named in
    // the log. A message refused for its size has its files measured and sent
    // again in smaller messages, over the same connection when the server keeps
    // it, else in a later cycle; a file refused alone stays. A message is
    // remembered by the bytes sent, and one that outgrew the limits it was cut
    // to (a file changed since it was measured) is not sent: its files stay for
    // a later cycle. An account whose login was refused is not tried again
    // while its pause lasts; the dispatch then writes nothing.
    void EnviarArquivos(const std::vector<QStringList>& Lotes);

private:
    // Connects as the account of the cycle; none when it did not: after
    // logging why, or in silence while a refused login's pause lasts.
    std::optional<SmtpAccount> Conecta();
    // The file Nome with the bytes it holds now and the bytes it adds to a message.
    TAnexoLote Medido(const QString& Nome) const;
    // The batches as the account's server takes them: as they are while it
    // names no limit and refused nothing, else their files measured now (a
    // file that changed since an earlier cut weighs what it holds) and cut
    // again, in order, to the limits of a message whose own bytes are
    // TamanhoBase, those too large for any message named in the log.
    std::deque<TLoteEnvio> Corta(std::deque<TLoteEnvio> Lotes, qint64 TamanhoBase);
    // Whether the message of Lote, of Tamanho bytes, is within the limit the
    // batch was cut to; one that outgrew it (a file changed since it was
    // measured) is named in the log and not sent.
    bool DentroDoLimite(qint64 Tamanho, const TLoteEnvio& Lote) const;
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
    TMemoriaEnvio& memoria_;
    SmtpSession SMTP;
    MimeMessage IdMessage;
};
