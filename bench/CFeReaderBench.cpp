// Reading CF-e receipts: time per item for receipts of 10 to 5,000 items (it
// should stay flat), and the throughput on the corpus receipts and
// cancellations, each loaded as the recogniser loads it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fiscal/cfe/SATHolder.h"
#include "support/CFeSintetico.h"

namespace {

namespace fs = std::filesystem;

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
    state.counters["per_item"] = benchmark::Counter(
        itens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadReceiptItems)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->ArgName("items")->Unit(benchmark::kMillisecond);

// Every file of a corpus folder, cleared and loaded by the model of its kind.
template <class Model>
void LoadCorpus(benchmark::State& state, const char* kind, Model& model)
{
    const fs::path folder = fs::path(TM_TEST_CORPUS_DIR) / kind;
    if (!fs::is_directory(folder)) {
        state.SkipWithError("no corpus");
        return;
    }
    std::vector<fs::path> files;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
        bytes += entry.file_size();
    }
    for (auto _ : state) {
        for (const fs::path& file : files) {
            model.Clear();
            benchmark::DoNotOptimize(model.LoadFromFile(file));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["files"] = static_cast<double>(files.size());
}

void BM_LoadCorpusReceipts(benchmark::State& state)
{
    TSATHolder holder;
    LoadCorpus(state, "cfe", holder.CFe());
}
BENCHMARK(BM_LoadCorpusReceipts)->Unit(benchmark::kMillisecond);

void BM_LoadCorpusCancellations(benchmark::State& state)
{
    TSATHolder holder;
    LoadCorpus(state, "cfe-canc", holder.CFeCanc());
}
BENCHMARK(BM_LoadCorpusCancellations)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
