#include "app/uLimiteTamanho.h"

#include <algorithm>

qint64 TLimiteTamanho::Margem(qint64 Anunciado)
{
    const qint64 centesimo = Anunciado / 100 + (Anunciado % 100 != 0);
    return std::min(std::max(centesimo, MargemMinima), Anunciado / 2);
}

void TLimiteTamanho::UsaConta(const SmtpAccount& Conta)
{
    if (Conta == conta_)
        return;
    *this = TLimiteTamanho();
    conta_ = Conta;
}

TLimitesServidor TLimiteTamanho::Limites(std::optional<qint64> Anunciado) const
{
    TLimitesServidor limites;
    TLimitesMensagem& mensagem = limites.Mensagem;
    if (Anunciado && *Anunciado > 0) {
        limites.Anunciado = *Anunciado;
        limites.Margem = Margem(*Anunciado);
        mensagem.Lote = mensagem.Arquivo = *Anunciado - limites.Margem;
    }
    if (menorRecusada_ > 0) {
        mensagem.Lote = std::min(mensagem.Lote, std::max(maiorAceita_, (menorRecusada_ - 1) / 2));
        if (menorRecusada_ - 1 < mensagem.Arquivo) {
            mensagem.Arquivo = menorRecusada_ - 1;
            limites.Anunciado = limites.Margem = 0;
            limites.Recusada = menorRecusada_;
        }
    }
    return limites;
}

void TLimiteTamanho::Recusada(qint64 Tamanho)
{
    if (menorRecusada_ == 0 || Tamanho < menorRecusada_)
        menorRecusada_ = Tamanho;
    if (maiorAceita_ >= menorRecusada_)
        maiorAceita_ = 0;
}

void TLimiteTamanho::Aceita(qint64 Tamanho)
{
    if (menorRecusada_ == 0 || Tamanho < menorRecusada_)
        maiorAceita_ = std::max(maiorAceita_, Tamanho);
}
