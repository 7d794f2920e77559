// The corpus files of each kind read side by side: the project's typed read
// (the recogniser's step of the kind loading each file), a pugixml parse, and
// a pugixml parse plus a walk over every text node and attribute, all over
// the same files. Prints each throughput and the ratios of the typed reads to
// the pugixml ones. Without pugixml, only the typed reads run.

#include <benchmark/benchmark.h>
#ifdef TM_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

#include "app/uTiposDocumento.h"
#include "fiscal/common/TextFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TCorpusFile {
    fs::path Path;
    std::string Bytes;
};

std::vector<TCorpusFile> CorpusFiles(std::string_view kind)
{
    std::vector<TCorpusFile> found;
    const fs::path folder = fs::path(TM_TEST_CORPUS_DIR) / kind;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".xml")
                found.push_back({entry.path(), LoadFileBytes(entry.path())});
    return found;
}

// Runs read over every file per iteration and counts the bytes.
template <class Read>
void OverCorpus(benchmark::State& state, const std::vector<TCorpusFile>& files, Read read)
{
    if (files.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    std::int64_t bytes = 0;
    for (const TCorpusFile& file : files)
        bytes += static_cast<std::int64_t>(file.Bytes.size());
    for (auto _ : state)
        for (const TCorpusFile& file : files)
            if (!read(file)) {
                state.SkipWithError("a corpus file was not read");
                return;
            }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The kind's files loaded by its recogniser step, each recognised. A kind
// that answers for others loads their steps first, as the recogniser does,
// since its answer rests on their loads.
void TypedRead(benchmark::State& state, const TTipoDocumento& tipo, const std::vector<TCorpusFile>& files)
{
    THoldersFiscais holders;
    const std::vector<TPassoReconhecimento> passos = PassosReconhecimento(holders);
    const std::span<const TTipoDocumento> tipos = TiposDocumento();
    std::vector<const TPassoReconhecimento*> carregados;
    for (std::size_t i = 0; i < tipos.size(); ++i)
        if (tipos[i].Nome == tipo.Nome || tipos[i].ReconhecidoPor == tipo.Nome)
            carregados.push_back(&passos[i]);
    const std::string_view respondePor = tipo.ReconhecidoPor.empty() ? tipo.Nome : tipo.ReconhecidoPor;
    const auto responde = std::find_if(tipos.begin(), tipos.end(),
                                       [&](const TTipoDocumento& t) { return t.Nome == respondePor; });
    const TPassoReconhecimento& passo = passos[static_cast<std::size_t>(responde - tipos.begin())];
    OverCorpus(state, files, [&](const TCorpusFile& file) {
        for (const TPassoReconhecimento* carregado : carregados) {
            carregado->Limpa();
            carregado->Carrega(file.Path);
        }
        return passo.Reconhecido();
    });
}

#ifdef TM_HAVE_PUGIXML
void PugixmlParse(benchmark::State& state, const std::vector<TCorpusFile>& files)
{
    OverCorpus(state, files, [](const TCorpusFile& file) {
        pugi::xml_document document;
        return static_cast<bool>(document.load_buffer(file.Bytes.data(), file.Bytes.size()));
    });
}

// Touches every text node's value and every attribute's name and value.
struct TWalker : pugi::xml_tree_walker {
    std::size_t Characters = 0;

    bool for_each(pugi::xml_node& node) override
    {
        Characters += std::char_traits<char>::length(node.value());
        for (const pugi::xml_attribute& attribute : node.attributes())
            Characters += std::char_traits<char>::length(attribute.name()) +
                          std::char_traits<char>::length(attribute.value());
        return true;
    }
};

void PugixmlParseAndWalk(benchmark::State& state, const std::vector<TCorpusFile>& files)
{
    OverCorpus(state, files, [](const TCorpusFile& file) {
        pugi::xml_document document;
        if (!document.load_buffer(file.Bytes.data(), file.Bytes.size()))
            return false;
        TWalker walker;
        document.traverse(walker);
        benchmark::DoNotOptimize(walker.Characters);
        return true;
    });
}
#endif

// The console report, and the throughputs kept for the ratios.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (const auto rate = run.counters.find("bytes_per_second"); rate != run.counters.end())
                FThroughput[run.run_name.function_name] = rate->second.value;
    }

    void PrintRatios() const
    {
        for (const TTipoDocumento& tipo : TiposDocumento()) {
            const std::string typed = "TypedRead/" + std::string(tipo.Nome);
            for (const char* pugixml : {"PugixmlParse/", "PugixmlParseAndWalk/"}) {
                const std::string other = pugixml + std::string(tipo.Nome);
                if (FThroughput.contains(typed) && FThroughput.contains(other))
                    std::printf("%-20s %7.1f MB/s = %6.3fx %-30s %7.1f MB/s\n", typed.c_str(),
                                FThroughput.at(typed) / 1e6, FThroughput.at(typed) / FThroughput.at(other),
                                other.c_str(), FThroughput.at(other) / 1e6);
            }
        }
    }

private:
    std::map<std::string, double> FThroughput;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::vector<std::vector<TCorpusFile>> corpora;
    corpora.reserve(TiposDocumento().size());
    for (const TTipoDocumento& tipo : TiposDocumento()) {
        const std::vector<TCorpusFile>& files = corpora.emplace_back(CorpusFiles(tipo.Nome));
        const std::string nome(tipo.Nome);
        benchmark::RegisterBenchmark(("TypedRead/" + nome).c_str(),
                                     [&tipo, &files](benchmark::State& state) { TypedRead(state, tipo, files); });
#ifdef TM_HAVE_PUGIXML
        benchmark::RegisterBenchmark(("PugixmlParse/" + nome).c_str(),
                                     [&files](benchmark::State& state) { PugixmlParse(state, files); });
        benchmark::RegisterBenchmark(("PugixmlParseAndWalk/" + nome).c_str(),
                                     [&files](benchmark::State& state) { PugixmlParseAndWalk(state, files); });
#endif
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
