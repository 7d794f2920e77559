#pragma once

#include "app/uLotesEnvio.h"
#include "app/uRelogio.h"
#include "platform/SmtpSession.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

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
// Sizes are those of messages as sent. What the server taught belongs to the
// limit it announced then (no announcement being one such value): hosts behind
// one name may announce differently, and a lesson found again under its own
// announcement is used again. Lessons are kept for the AnunciosLembrados
// announcements seen last; what refusals taught is forgotten a day after the
// refusal that taught it, and everything for another account.
class TLimiteTamanho {
public:
    static constexpr qint64 MargemMinima = 16 * 1024;
    static constexpr std::chrono::hours Validade{24};
    static constexpr std::size_t AnunciosLembrados = 4;

    // The room kept below an announced limit: 1 % of it, at least
    // MargemMinima, never more than half of it.
    static qint64 Margem(qint64 Anunciado);

    // The account the next answers come from: another one starts afresh.
    void UsaConta(const SmtpAccount& Conta);
    // A connection to the account's server at Agora, which announced the
    // limit Anunciado when it named one: the lesson of that announcement
    // holds from now on, a new one for an announcement not kept (the least
    // recently seen is dropped beyond AnunciosLembrados). What its refusals
    // taught, with the sizes the server took, is forgotten once Validade has
    // passed since the refusal that taught it (or the clock was set back
    // before it).
    void Conectado(std::optional<qint64> Anunciado, TMomento Agora);
    TLimitesServidor Limites() const;
    void Recusada(qint64 Tamanho, TMomento Agora);
    void Aceita(qint64 Tamanho);

private:
    // What the server taught under one announcement.
    struct TLicao {
        std::optional<qint64> Anunciado;
        qint64 MenorRecusada = 0;  // 0 for none
        TMomento Recusa{};         // when MenorRecusada was refused
        qint64 MaiorAceita = 0;    // below MenorRecusada; 0 for none
    };

    TLicao& Atual() { return licoes_.front(); }
    const TLicao& Atual() const { return licoes_.front(); }

    SmtpAccount conta_;
    // The most recently seen announcement first: the last connection's, or
    // none before any; never empty, at most AnunciosLembrados.
    std::vector<TLicao> licoes_ = {TLicao{}};
};
