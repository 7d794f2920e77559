/*
 * Tests CortaLotes, which walks the attachments in order and packs them into messages whose size
 * is the base size plus each attachment's size. As the cases expect, a file joins the open message
 * while the total stays within the first limit. A file whose message alone would exceed the second
 * limit goes to Excedentes, and the other files keep their order. Default-built limits set no
 * bound, but a message never holds more than fifty files.
 */
#include "app/uLotesEnvio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Files named by their place, f0.xml, f1.xml...: bytes and attachment size alike.
std::vector<TAnexoLote> Anexos(const std::vector<qint64>& tamanhos)
{
    std::vector<TAnexoLote> anexos;
    for (const qint64 tamanho : tamanhos)
        anexos.push_back({QString("f%1.xml").arg(anexos.size()), tamanho, tamanho});
    return anexos;
}

// The batches as the places of their files.
std::vector<std::vector<int>> Lugares(const std::deque<TLoteEnvio>& lotes)
{
    std::vector<std::vector<int>> lugares;
    for (const TLoteEnvio& lote : lotes) {
        lugares.emplace_back();
        for (const QString& nome : lote.Nomes())
            lugares.back().push_back(nome.mid(1).chopped(4).toInt());
    }
    return lugares;
}

}  // namespace

TEST(CortaLotes, FillsEachMessageUpToTheLimitInOrderAndLeavesOutWhatFitsNone)
{
    const struct {
        const char* caso;
        std::vector<qint64> tamanhos;
        TLimitesMensagem limites;  // the base size is 10
        std::vector<std::vector<int>> lotes;
        std::vector<int> excedentes;
    } casos[] = {
        {"all fit one message", {5, 5, 5}, {100, 100}, {{0, 1, 2}}, {}},
        {"a message exactly at the limit", {30, 30, 1}, {70, 70}, {{0, 1}, {2}}, {}},
        {"one byte over opens the next", {30, 31, 29}, {70, 70}, {{0}, {1, 2}}, {}},
        {"a file exactly at the limit alone", {60, 1}, {70, 70}, {{0}, {1}}, {}},
        {"a file over the limit is left out, the rest keep their order", {30, 61, 30, 100}, {70, 70}, {{0, 2}}, {1, 3}},
        {"nothing fits", {61}, {70, 70}, {}, {0}},
        {"no files", {}, {70, 70}, {}, {}},
        {"a file over the batch limit goes alone", {20, 50, 20, 20}, {40, 70}, {{0}, {1}, {2}, {3}}, {}},
        {"small files fill messages to the batch limit", {10, 10, 10, 30, 61}, {40, 70}, {{0, 1, 2}, {3}}, {4}},
        {"no limit", {1'000'000'000, 1'000'000'000}, {}, {{0, 1}}, {}},
    };
    // Worked case with limits {40, 70}: sizes 10, 10, 10 give a first message of 10+10+10+10 = 40.
    // Adding 30 would make 70, which is over 40, so 30 opens a second message of 40. The 61 alone
    // would make 71, which is over 70, so that file is left out.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const TLotesCortados cortados = CortaLotes(Anexos(caso.tamanhos), 10, caso.limites);
        EXPECT_EQ(Lugares(cortados.Lotes), caso.lotes);
        for (const TLoteEnvio& lote : cortados.Lotes) {
            // Each message's recorded size must equal the base size plus its attachments' sizes.
            qint64 tamanho = 10;
            for (const TAnexoLote& anexo : lote.Anexos)
                tamanho += anexo.TamanhoAnexo;
            EXPECT_EQ(lote.TamanhoMensagem, tamanho);
        }
        ASSERT_EQ(cortados.Excedentes.size(), caso.excedentes.size());
        for (std::size_t i = 0; i < caso.excedentes.size(); ++i) {
            const int lugar = caso.excedentes[i];
            EXPECT_EQ(cortados.Excedentes[i].Nome, QString("f%1.xml").arg(lugar));
            EXPECT_EQ(cortados.Excedentes[i].Bytes, caso.tamanhos[lugar]);
            // An excess file reports the size its message would have had if sent alone.
            EXPECT_EQ(cortados.Excedentes[i].TamanhoMensagem, 10 + caso.tamanhos[lugar]);
        }
    }
}

TEST(CortaLotes, NeverPutsMoreThanFiftyFilesInAMessage)
{
    // 120 one-byte files with no limit, so only the fifty-file cap splits them.
    const TLotesCortados cortados = CortaLotes(Anexos(std::vector<qint64>(120, 1)), 10, {});
    ASSERT_EQ(cortados.Lotes.size(), 3u);
    EXPECT_EQ(cortados.Lotes[0].Anexos.size(), 50u);
    EXPECT_EQ(cortados.Lotes[1].Anexos.size(), 50u);
    EXPECT_EQ(cortados.Lotes[2].Anexos.size(), 20u);
    // The second message starts at the file where the first one stopped, keeping the files in
    // order.
    EXPECT_EQ(cortados.Lotes[1].Anexos.front().Nome, "f50.xml");
}
