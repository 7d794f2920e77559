/*
 * Keeps what an account's mail server taught about message sizes, per announced limit. Conectado
 * selects the lesson for the current announcement, Recusada and Aceita refine it, and Limites
 * turns it into the largest message to send with several files and with one.
 */
#include "app/uLimiteTamanho.h"

#include <algorithm>

qint64 TLimiteTamanho::Margem(qint64 Anunciado)
{
    // The hundredth is rounded up. An announcement of 10 000 000 gives 100 000, which is above
    // MargemMinima. An announcement of 20 000 gives 200, which is raised to 16 384 and then capped
    // at half, 10 000.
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
    auto licao = std::find_if(licoes_.begin(), licoes_.end(),
                              [&](const TLicao& Licao) { return Licao.Anunciado == Anunciado; });
    if (licao == licoes_.end()) {
        if (licoes_.size() == AnunciosLembrados)
            licoes_.pop_back();
        licao = licoes_.insert(licoes_.end(), TLicao{Anunciado});
    }
    // Moves the found or new lesson to the front and keeps the others in most-recently-seen order.
    std::rotate(licoes_.begin(), licao, std::next(licao));
    if (Atual().MenorRecusada > 0 && !DentroDoPrazo(Atual().Recusa, Validade, Agora))
        Atual() = TLicao{Anunciado};
}

TLimitesServidor TLimiteTamanho::Limites() const
{
    const TLicao& licao = Atual();
    TLimitesServidor limites;
    TLimitesMensagem& mensagem = limites.Mensagem;
    if (licao.Anunciado && *licao.Anunciado > 0) {
        limites.Anunciado = *licao.Anunciado;
        limites.Margem = Margem(*licao.Anunciado);
        mensagem.Lote = mensagem.Arquivo = *licao.Anunciado - limites.Margem;
    }
    if (licao.MenorRecusada > 0) {
        // With 1 001 refused and 300 the largest accepted, the batch limit becomes at most
        // max(300, 500) = 500.
        mensagem.Lote = std::min(mensagem.Lote, std::max(licao.MaiorAceita, (licao.MenorRecusada - 1) / 2));
        if (licao.MenorRecusada - 1 < mensagem.Arquivo) {
            mensagem.Arquivo = licao.MenorRecusada - 1;
            limites.Anunciado = limites.Margem = 0;
            limites.Recusada = licao.MenorRecusada;
        }
    }
    return limites;
}

void TLimiteTamanho::Recusada(qint64 Tamanho, TMomento Agora)
{
    TLicao& licao = Atual();
    if (licao.MenorRecusada == 0 || Tamanho < licao.MenorRecusada) {
        licao.MenorRecusada = Tamanho;
        licao.Recusa = Agora;
    }
    if (licao.MaiorAceita >= licao.MenorRecusada)
        licao.MaiorAceita = 0;
}

void TLimiteTamanho::Aceita(qint64 Tamanho)
{
    TLicao& licao = Atual();
    if (licao.MenorRecusada == 0 || Tamanho < licao.MenorRecusada)
        licao.MaiorAceita = std::max(licao.MaiorAceita, Tamanho);
}
