#pragma once

#include "app/uRelogio.h"
#include "platform/SmtpSession.h"

#include <chrono>
#include <optional>

// The account whose login the mail server refused for good. It is not tried
// again for a while, unless the values it logs in with change: a provider that
// bans an address after repeated failed logins sees one failure, not one a minute.
class TRecusaLogin {
public:
    static constexpr std::chrono::minutes Pausa{30};

    // Whether Conta was refused less than Pausa before Agora.
    bool EmPausa(const SmtpAccount& Conta, TMomento Agora) const
    {
        return recusa_ && recusa_->Conta == Conta && DentroDoPrazo(recusa_->Momento, Pausa, Agora);
    }

    void Registra(const SmtpAccount& Conta, TMomento Momento)
    {
        recusa_ = TRecusa{Conta, Momento};
    }

    // A login went through.
    void Esquece() { recusa_.reset(); }

private:
    struct TRecusa {
        SmtpAccount Conta;
        TMomento Momento;
    };

    std::optional<TRecusa> recusa_;
};
