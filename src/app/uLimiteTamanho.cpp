#include "app/uLimiteTamanho.h"

#include <algorithm>

TLimitesMensagem TLimiteTamanho::Limites(const SmtpAccount& Conta, std::optional<qint64> Anunciado) const
{
    TLimitesMensagem limites;
    if (Anunciado)
        limites.Lote = limites.Arquivo = *Anunciado - std::max((*Anunciado + 99) / 100, MargemMinima);
    if (recusada_ > 0 && Conta == conta_) {
        limites.Arquivo = std::min(limites.Arquivo, recusada_ - 1);
        limites.Lote = std::min(limites.Lote, maiorAceita_ > 0 ? maiorAceita_ : (recusada_ - 1) / 2);
    }
    return limites;
}

void TLimiteTamanho::Recusada(const SmtpAccount& Conta, qint64 Tamanho)
{
    conta_ = Conta;
    recusada_ = Tamanho;
    maiorAceita_ = 0;
}

void TLimiteTamanho::Aceita(const SmtpAccount& Conta, qint64 Tamanho)
{
    if (recusada_ > 0 && Conta == conta_)
        maiorAceita_ = std::max(maiorAceita_, Tamanho);
}
