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

void TLimiteTamanho::Conectado(std::optional<qint64> Anunciado, TMomento Agora)
{
    const bool vencida = menorRecusada_ > 0 && !DentroDoPrazo(recusa_, Validade, Agora);
    if (vencida || Anunciado != anunciado_)
        Esquece();
    anunciado_ = Anunciado;
}

TLimitesServidor TLimiteTamanho::Limites() const
{
    TLimitesServidor limites;
    TLimitesMensagem& mensagem = limites.Mensagem;
    if (anunciado_ && *anunciado_ > 0) {
        limites.Anunciado = *anunciado_;
        limites.Margem = Margem(*anunciado_);
        mensagem.Lote = mensagem.Arquivo = *anunciado_ - limites.Margem;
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

void TLimiteTamanho::Recusada(qint64 Tamanho, TMomento Agora)
{
    if (menorRecusada_ == 0 || Tamanho < menorRecusada_) {
        menorRecusada_ = Tamanho;
        recusa_ = Agora;
    }
    if (maiorAceita_ >= menorRecusada_)
        maiorAceita_ = 0;
}

void TLimiteTamanho::Aceita(qint64 Tamanho)
{
    if (menorRecusada_ == 0 || Tamanho < menorRecusada_)
        maiorAceita_ = std::max(maiorAceita_, Tamanho);
}

void TLimiteTamanho::Esquece()
{
    menorRecusada_ = maiorAceita_ = 0;
}
