#include "app/uLimiteTamanho.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr qint64 SemLimite = std::numeric_limits<qint64>::max();

SmtpAccount Conta(const QString& usuario = "12345678@example.test")
{
    return {"127.0.0.1", 587, {}, usuario, usuario.section(u'@', 0, 0)};
}

// What the server did with a message of the account: accepted or refused it for its size.
struct TResposta {
    bool Aceita;
    qint64 Tamanho;
    SmtpAccount Conta = ::Conta();
};

}  // namespace

TEST(LimiteTamanho, LeavesRoomForWhatTheServerAddsAndKeepsBelowWhatItRefused)
{
    const struct {
        const char* caso;
        std::optional<qint64> anunciado;
        std::vector<TResposta> respostas;
        qint64 lote;
        qint64 arquivo;
    } casos[] = {
        {"nothing known", std::nullopt, {}, SemLimite, SemLimite},
        {"announced: 1 % of it kept free", 6'000'000, {}, 5'940'000, 5'940'000},
        {"announced: at least 16 KiB kept free", 1'000'000, {}, 983'616, 983'616},
        {"refused: less than half of it for several files, less than it for one", std::nullopt,
         {{false, 6'000'000}}, 2'999'999, 5'999'999},
        {"then accepted: the largest since", std::nullopt,
         {{false, 6'000'000}, {true, 2'500'000}, {true, 1'000}}, 2'500'000, 5'999'999},
        {"a file alone accepted above half of the refused size", std::nullopt,
         {{false, 6'000'000}, {true, 4'000'000}}, 4'000'000, 5'999'999},
        {"refused again: what was accepted before is forgotten", std::nullopt,
         {{false, 6'000'000}, {true, 2'500'000}, {false, 2'400'001}}, 1'200'000, 2'400'000},
        {"announced and refused: the smaller", 3'000'000,
         {{false, 2'900'000}, {true, 2'800'000}}, 2'800'000, 2'899'999},
        {"another account's answers teach nothing of this one", std::nullopt,
         {{false, 6'000'000, Conta("87654321@example.test")}}, SemLimite, SemLimite},
        {"a refusal of another account forgets this one's", 6'000'000,
         {{false, 1'000'000}, {false, 500'000, Conta("87654321@example.test")}}, 5'940'000, 5'940'000},
        {"acceptance before any refusal teaches nothing", std::nullopt, {{true, 100}}, SemLimite, SemLimite},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TLimiteTamanho limite;
        for (const TResposta& resposta : caso.respostas) {
            if (resposta.Aceita)
                limite.Aceita(resposta.Conta, resposta.Tamanho);
            else
                limite.Recusada(resposta.Conta, resposta.Tamanho);
        }
        const TLimitesMensagem limites = limite.Limites(Conta(), caso.anunciado);
        EXPECT_EQ(limites.Lote, caso.lote);
        EXPECT_EQ(limites.Arquivo, caso.arquivo);
    }
}
