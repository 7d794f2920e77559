/*
 * Checks how TLimiteTamanho turns the limit a server announced, and the sizes it accepted or
 * refused, into the largest message allowed for a batch and for a single file. Each case starts a
 * fresh tracker on account A, connected with the case's announcement at a fixed moment, and then
 * replays its steps. Steps can switch accounts, reconnect, report sizes or move the shared clock.
 * Limites() is then read once, and both message limits are compared along with the three fields
 * that tell where the single-file limit came from.
 */
#include "app/uLimiteTamanho.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Means no limit. Limites() gives it for both sizes when nothing is announced or refused, and one
// case also announces it, keeping 1 % rounded up, 92'233'720'368'547'759, free.
constexpr qint64 SemLimite = std::numeric_limits<qint64>::max();

// The user address and the last field both come from the digits, so ContaA and ContaB are two
// accounts to the tracker.
SmtpAccount Conta(const QString& digitos)
{
    return {"127.0.0.1", 587, {}, digitos + "@example.test", digitos};
}

const SmtpAccount ContaA = Conta("12345678");
const SmtpAccount ContaB = Conta("87654321");

// What happened before the limits are read, at the test's moment: another
// account used, a connection whose server announced that limit, a message of
// that size accepted or refused for its size, or time gone by.
using TPasso = std::function<void(TLimiteTamanho&, TMomento& agora)>;

// Each factory captures its argument by value, so the closure outlives the call that built it
// inside the case table.
TPasso Usa(const SmtpAccount& conta)
{
    return [conta](TLimiteTamanho& limite, TMomento&) { limite.UsaConta(conta); };
}
// A new connection, with std::nullopt for a server that announced nothing; it gets the current
// moment so that old refusals can expire.
TPasso Conecta(std::optional<qint64> anunciado)
{
    return [anunciado](TLimiteTamanho& limite, TMomento& agora) { limite.Conectado(anunciado, agora); };
}
TPasso Aceita(qint64 tamanho)
{
    return [tamanho](TLimiteTamanho& limite, TMomento&) { limite.Aceita(tamanho); };
}
// The table shows a refusal forgotten 24 h after the smallest refused size was refused, or when
// the clock goes back before it.
TPasso Recusada(qint64 tamanho)
{
    return [tamanho](TLimiteTamanho& limite, TMomento& agora) { limite.Recusada(tamanho, agora); };
}
// Moves only the test's clock; the tracker sees the new time at the next Conectado or Recusada,
// and a negative duration sets the clock back.
TPasso Passa(std::chrono::seconds tempo)
{
    return [tempo](TLimiteTamanho&, TMomento& agora) { agora += tempo; };
}

}  // namespace

// An announcement keeps a margin free of 1 % rounded up, at least 16'384, but at most half:
// 1'000'000 keeps 16'384 and allows 983'616, 10'000 keeps 5'000, and 3 keeps 1. A refusal of R
// caps one file at R - 1 and a batch at just under half of R, or at the largest size accepted
// below R if that is more. So refusing 6'000'000 and then accepting 4'000'000 gives 4'000'000 and
// 5'999'999.
TEST(LimiteTamanho, KeepsRoomUnderTheAnnouncedLimitAndKeepsBelowWhatTheServerRefused)
{
    // Each limit takes the tighter source on its own: with 3'000'000 announced and 3'500'000
    // refused, the batch gets the refusal's 1'749'999 and a file alone gets the announcement's
    // 2'970'000.
    const struct {
        const char* caso;
        std::optional<qint64> anunciado;
        // Lessons are kept per announced value, with none announced counting as one value. Another
        // value starts afresh, returning to an earlier value brings back its sizes, and at most
        // four values are kept, dropping the least recently seen.
        std::vector<TPasso> passos;  // after the account A is used and its server announced that
        qint64 lote;
        qint64 arquivo;
        qint64 origemAnunciado;  // where the limit of a file alone comes from
        // The part of the announcement kept free, so Arquivo equals origemAnunciado minus this
        // when the announcement bounds a file alone; all three are 0 when nothing does.
        qint64 origemMargem;
        // Set only when the refusal, not the announcement, bounds a file alone; Arquivo is then
        // one below it.
        qint64 origemRecusada;
    } casos[] = {
        {"nothing known", std::nullopt, {}, SemLimite, SemLimite, 0, 0, 0},
        {"announced: 1 % of it kept free", 6'000'000, {}, 5'940'000, 5'940'000, 6'000'000, 60'000, 0},
        {"announced: 1 % rounded up", 6'000'001, {}, 5'940'000, 5'940'000, 6'000'001, 60'001, 0},
        {"announced: at least 16 KiB kept free", 1'000'000, {}, 983'616, 983'616, 1'000'000, 16'384, 0},
        {"announced small: half of it kept free", 10'000, {}, 5'000, 5'000, 10'000, 5'000, 0},
        {"announced 0: no limit", 0, {}, SemLimite, SemLimite, 0, 0, 0},
        {"announced 1", 1, {}, 1, 1, 1, 0, 0},
        {"announced 3", 3, {}, 2, 2, 3, 1, 0},
        {"announced the largest number", SemLimite, {}, 9'131'138'316'486'228'048, 9'131'138'316'486'228'048,
         SemLimite, 92'233'720'368'547'759, 0},
        {"refused: just under half of it for several files, under it for one", std::nullopt,
         {Recusada(6'000'000)}, 2'999'999, 5'999'999, 0, 0, 6'000'000},
        {"accepted below half of it: half still goes", std::nullopt,
         {Recusada(6'000'000), Aceita(5'000)}, 2'999'999, 5'999'999, 0, 0, 6'000'000},
        {"accepted above half of it: the largest accepted", std::nullopt,
         {Recusada(6'000'000), Aceita(4'000'000), Aceita(3'500'000)}, 4'000'000, 5'999'999, 0, 0, 6'000'000},
        {"accepted before the refusal counts too", std::nullopt,
         {Aceita(4'000'000), Recusada(6'000'000)}, 4'000'000, 5'999'999, 0, 0, 6'000'000},
        {"a later refusal of a larger message keeps what was accepted", std::nullopt,
         {Recusada(6'000'000), Aceita(4'000'000), Recusada(5'000'000)}, 4'000'000, 4'999'999, 0, 0, 5'000'000},
        {"a later refusal below what was accepted forgets it", std::nullopt,
         {Recusada(6'000'000), Aceita(4'000'000), Recusada(3'000'000)}, 1'499'999, 2'999'999, 0, 0, 3'000'000},
        {"the smallest refused counts", std::nullopt,
         {Recusada(3'000'000), Recusada(5'000'000)}, 1'499'999, 2'999'999, 0, 0, 3'000'000},
        {"announced and refused below it: the refusal limits", 3'000'000,
         {Recusada(2'900'000), Aceita(2'800'000)}, 2'800'000, 2'899'999, 0, 0, 2'900'000},
        {"announced and refused above it: the announcement limits a file alone", 3'000'000,
         {Recusada(3'500'000)}, 1'749'999, 2'970'000, 3'000'000, 30'000, 0},
        {"the same account again keeps what it taught", std::nullopt,
         {Recusada(6'000'000), Usa(ContaA), Conecta(std::nullopt)}, 2'999'999, 5'999'999, 0, 0, 6'000'000},
        {"another account starts afresh", std::nullopt,
         {Recusada(6'000'000), Usa(ContaB), Conecta(std::nullopt)}, SemLimite, SemLimite, 0, 0, 0},
        {"and so does the first one after it", 6'000'000,
         {Recusada(1'000'000), Aceita(900'000), Usa(ContaB), Usa(ContaA), Conecta(6'000'000)}, 5'940'000, 5'940'000,
         6'000'000, 60'000, 0},
        {"kept until a day has passed since the refusal", std::nullopt,
         {Recusada(6'000'000), Aceita(4'000'000), Passa(24h - 1s), Conecta(std::nullopt)}, 4'000'000, 5'999'999, 0,
         0, 6'000'000},
        {"forgotten a day after it", std::nullopt,
         {Recusada(6'000'000), Aceita(4'000'000), Passa(24h), Conecta(std::nullopt)}, SemLimite, SemLimite, 0, 0, 0},
        {"the day counts from the refusal of the smallest size", std::nullopt,
         {Recusada(6'000'000), Passa(12h), Recusada(5'000'000), Passa(12h), Conecta(std::nullopt)}, 2'499'999,
         4'999'999, 0, 0, 5'000'000},
        {"a larger refusal later does not lengthen it", std::nullopt,
         {Recusada(6'000'000), Passa(12h), Recusada(7'000'000), Passa(12h), Conecta(std::nullopt)}, SemLimite,
         SemLimite, 0, 0, 0},
        {"forgotten when the clock is set back before the refusal", std::nullopt,
         {Recusada(6'000'000), Passa(-1s), Conecta(std::nullopt)}, SemLimite, SemLimite, 0, 0, 0},
        {"what was accepted before any refusal lasts", std::nullopt,
         {Aceita(4'000'000), Passa(48h), Conecta(std::nullopt), Recusada(6'000'000)}, 4'000'000, 5'999'999, 0, 0,
         6'000'000},
        {"the same limit announced again keeps it", 3'000'000,
         {Recusada(2'900'000), Aceita(2'800'000), Conecta(3'000'000)}, 2'800'000, 2'899'999, 0, 0, 2'900'000},
        {"forgotten with the sizes taken a day after the refusal", std::nullopt,
         {Recusada(6'000'000), Aceita(4'000'000), Passa(24h), Conecta(std::nullopt), Recusada(5'000'000)}, 2'499'999,
         4'999'999, 0, 0, 5'000'000},
        {"a limit announced since starts afresh", std::nullopt, {Recusada(6'000'000), Conecta(10'000'000)},
         9'900'000, 9'900'000, 10'000'000, 100'000, 0},
        {"the limit no longer announced starts afresh", 3'000'000,
         {Recusada(2'900'000), Aceita(2'800'000), Conecta(std::nullopt)}, SemLimite, SemLimite, 0, 0, 0},
        {"another limit announced starts afresh", 3'000'000,
         {Recusada(2'900'000), Aceita(2'800'000), Conecta(4'000'000)}, 3'960'000, 3'960'000, 4'000'000, 40'000, 0},
        {"the lesson of an announcement is found again when it comes back", 100'000,
         {Recusada(60'000), Aceita(40'000), Conecta(std::nullopt), Conecta(100'000)}, 40'000, 59'999, 0, 0, 60'000},
        {"each announcement keeps its own lesson", std::nullopt,
         {Recusada(6'000'000), Conecta(3'000'000), Recusada(2'900'000), Aceita(2'800'000), Conecta(std::nullopt)},
         2'999'999, 5'999'999, 0, 0, 6'000'000},
        {"a lesson found again still lasts a day from its refusal", std::nullopt,
         {Recusada(6'000'000), Passa(12h), Conecta(3'000'000), Passa(12h), Conecta(std::nullopt)}, SemLimite,
         SemLimite, 0, 0, 0},
        {"kept for four announcements", std::nullopt,
         {Recusada(6'000'000), Conecta(1'000'000), Conecta(2'000'000), Conecta(3'000'000), Conecta(std::nullopt)},
         2'999'999, 5'999'999, 0, 0, 6'000'000},
        {"the least recently seen dropped beyond four", std::nullopt,
         {Recusada(6'000'000), Conecta(1'000'000), Conecta(2'000'000), Conecta(3'000'000), Conecta(4'000'000),
          Conecta(std::nullopt)},
         SemLimite, SemLimite, 0, 0, 0},
        {"an announcement seen again is kept longer", std::nullopt,
         {Recusada(6'000'000), Conecta(1'000'000), Conecta(2'000'000), Conecta(std::nullopt), Conecta(3'000'000),
          Conecta(4'000'000), Conecta(std::nullopt)},
         2'999'999, 5'999'999, 0, 0, 6'000'000},
        {"an announcement dropped takes the sizes taken under it", std::nullopt,
         {Aceita(4'000'000), Conecta(1'000'000), Conecta(2'000'000), Conecta(3'000'000), Conecta(4'000'000),
          Conecta(std::nullopt), Recusada(6'000'000)},
         2'999'999, 5'999'999, 0, 0, 6'000'000},
    };
    // Each case builds its own tracker and clock, so nothing learned carries over between cases.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TLimiteTamanho limite;
        // Steps move the clock only relative to this start of 500'000 hours after the clock's
        // epoch.
        TMomento agora{std::chrono::hours(500'000)};
        // Account and first connection come before any step; a later Usa(ContaA) reuses this same
        // account and keeps what it taught.
        limite.UsaConta(ContaA);
        limite.Conectado(caso.anunciado, agora);
        for (const TPasso& passo : caso.passos)
            passo(limite, agora);
        // Limites() takes no moment, so expiry only shows after a Conectado or Recusada, as the
        // 24h - 1s and 24h cases show.
        const TLimitesServidor limites = limite.Limites();
        EXPECT_EQ(limites.Mensagem.Lote, caso.lote);
        EXPECT_EQ(limites.Mensagem.Arquivo, caso.arquivo);
        // The three origin fields describe the single-file limit only; the batch limit has no
        // origin of its own.
        EXPECT_EQ(limites.Anunciado, caso.origemAnunciado);
        EXPECT_EQ(limites.Margem, caso.origemMargem);
        EXPECT_EQ(limites.Recusada, caso.origemRecusada);
    }
}
