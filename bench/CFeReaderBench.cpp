// Reading CF-e receipts: time per item for receipts of 10 to 5,000 items (it
// should stay flat), and the throughput on the corpus receipts and
// cancellations, each loaded as the recogniser loads it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchSupport.h"
#include "fiscal/cfe/SATHolder.h"
#include "support/CFeSintetico.h"

namespace {

void BM_ReadReceiptItems(benchmark::State& state)
{
    const int itens = static_cast<int>(state.range(0));
    const std::string texto = cfesintetico::Recibo(itens);
    pcnCFe::TCFe cfe;
    for (auto _ : state) {
        cfe.Clear();
        cfe.SetXMLString(texto);
        if (cfe.Det.Count() != itens) {
            state.SkipWithError("the receipt did not read as expected");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size()));
    state.counters["per_item"] = bench::PorUnidade(itens);
}
BENCHMARK(BM_ReadReceiptItems)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->ArgName("items")->Unit(benchmark::kMillisecond);

void BM_LoadCorpusReceipts(benchmark::State& state)
{
    TSATHolder holder;
    bench::LoadCorpus(state, "cfe", holder.CFe());
}
BENCHMARK(BM_LoadCorpusReceipts)->Unit(benchmark::kMillisecond);

void BM_LoadCorpusCancellations(benchmark::State& state)
{
    TSATHolder holder;
    bench::LoadCorpus(state, "cfe-canc", holder.CFeCanc());
}
BENCHMARK(BM_LoadCorpusCancellations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
