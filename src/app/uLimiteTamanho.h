#pragma once

#include "app/uLotesEnvio.h"
#include "platform/SmtpSession.h"

#include <optional>

// How large a message an account's mail server takes. A limit it announces
// leaves room for what the server adds to a message before it counts (1 % of
// the limit, at least 16 KiB). After a message refused for its size, a message
// of several files is at most the largest the server has accepted since, or
// less than half the refused one while none was, and a file alone goes only in
// a message smaller than the refused one: no size the server refused is sent
// again. What refusals taught is forgotten for another account.
class TLimiteTamanho {
public:
    static constexpr qint64 MargemMinima = 16 * 1024;

    TLimitesMensagem Limites(const SmtpAccount& Conta, std::optional<qint64> Anunciado) const;
    void Recusada(const SmtpAccount& Conta, qint64 Tamanho);
    void Aceita(const SmtpAccount& Conta, qint64 Tamanho);

private:
    SmtpAccount conta_;
    qint64 recusada_ = 0;     // the last message refused for its size; 0 for none
    qint64 maiorAceita_ = 0;  // the largest message accepted since; 0 for none
};
