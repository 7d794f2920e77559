#pragma once

#include "app/uLotesEnvio.h"
#include "app/uRelogio.h"
#include "platform/SmtpSession.h"

#include <chrono>
#include <optional>

// The limits of a message and where the limit of a file alone comes from:
// the limit the server announced less the room kept for its additions, or
// the size of a message it refused.
struct TLimitesServidor {
    TLimitesMensagem Mensagem;
    qint64 Anunciado = 0;  // when the announced limit is what limits a file alone; else 0
    qint64 Margem = 0;     // the room kept below it
    qint64 Recusada = 0;   // when a refused message is what limits a file alone; else 0
};

// How large a message an account's mail server takes. A limit it announces
// leaves room for what the server adds to a message before it counts. After
// a message refused for its size, a message of several files is at most the
// larger of the largest the server accepted below the smallest it refused,
// and just under half that refused one; a file alone goes only in a message
// smaller than it: no size the server refused is sent again while that lasts.
// Sizes are those of messages as sent. What refusals taught is forgotten for
// another account, a day after the refusal that taught it, and as soon as the
// server announces another limit than it did then.
class TLimiteTamanho {
public:
    static constexpr qint64 MargemMinima = 16 * 1024;
    static constexpr std::chrono::hours Validade{24};

    // The room kept below an announced limit: 1 % of it, at least
    // MargemMinima, never more than half of it.
    static qint64 Margem(qint64 Anunciado);

    // The account the next answers come from: another one starts afresh.
    void UsaConta(const SmtpAccount& Conta);
    // A connection to the account's server at Agora, which announced the
    // limit Anunciado when it named one. What refusals taught, with the sizes
    // the server took, is forgotten once Validade has passed since the refusal
    // that taught it (or the clock was set back before it), and when the
    // announcement differs from the last one.
    void Conectado(std::optional<qint64> Anunciado, TMomento Agora);
    TLimitesServidor Limites() const;
    void Recusada(qint64 Tamanho, TMomento Agora);
    void Aceita(qint64 Tamanho);

private:
    // Forgets what refusals taught and the sizes the server took.
    void Esquece();

    SmtpAccount conta_;
    std::optional<qint64> anunciado_;  // at the last connection
    qint64 menorRecusada_ = 0;         // 0 for none
    TMomento recusa_;                  // when menorRecusada_ was refused
    qint64 maiorAceita_ = 0;           // below menorRecusada_; 0 for none
};
