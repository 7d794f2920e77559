#pragma once

#include "app/uLotesEnvio.h"
#include "platform/SmtpSession.h"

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
// smaller than it: no size the server refused is sent again. Sizes are those
// of messages as sent. What refusals taught is forgotten for another account.
class TLimiteTamanho {
public:
    static constexpr qint64 MargemMinima = 16 * 1024;

    // The room kept below an announced limit: 1 % of it, at least
    // MargemMinima, never more than half of it.
    static qint64 Margem(qint64 Anunciado);

    // The account the next answers come from: another one starts afresh.
    void UsaConta(const SmtpAccount& Conta);
    // Anunciado: the limit the server announced, when it named one.
    TLimitesServidor Limites(std::optional<qint64> Anunciado) const;
    void Recusada(qint64 Tamanho);
    void Aceita(qint64 Tamanho);

private:
    SmtpAccount conta_;
    qint64 menorRecusada_ = 0;  // 0 for none
    qint64 maiorAceita_ = 0;    // below menorRecusada_; 0 for none
};
