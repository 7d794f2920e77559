// The corpus NF-e files read side by side: the project's typed read (as the
// recogniser's NF-e step loads a file, and from bytes in memory), a pugixml
// parse, and a pugixml parse plus a walk over every text node and attribute,
// all over the same bytes. Prints each throughput and the ratios of the
// typed reads to the pugixml ones. Without pugixml, only the typed reads run.

#include <benchmark/benchmark.h>
#ifdef TM_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

#include "BenchSupport.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/nfe/NFeHolder.h"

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

const std::vector<TCorpusFile>& CorpusFiles()
{
    static const std::vector<TCorpusFile> files = [] {
        std::vector<TCorpusFile> found;
        const fs::path folder = fs::path(TM_TEST_CORPUS_DIR) / "nfe";
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file() && entry.path().extension() == ".xml")
                    found.push_back({entry.path(), LoadFileBytes(entry.path())});
        return found;
    }();
    return files;
}

// Runs read over every corpus file per iteration and counts the bytes.
template <class Read>
void OverCorpus(benchmark::State& state, Read read)
{
    const std::vector<TCorpusFile>& files = CorpusFiles();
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

void BM_TypedReadFromFile(benchmark::State& state)
{
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    OverCorpus(state, [&notas](const TCorpusFile& file) {
        notas.Clear();
        return notas.LoadFromFile(file.Path);
    });
}
BENCHMARK(BM_TypedReadFromFile);

void BM_TypedReadInMemory(benchmark::State& state)
{
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    OverCorpus(state, [&notas](const TCorpusFile& file) {
        return bench::CarregaBytes(notas, file.Bytes);
    });
}
BENCHMARK(BM_TypedReadInMemory);

#ifdef TM_HAVE_PUGIXML
void BM_PugixmlParse(benchmark::State& state)
{
    OverCorpus(state, [](const TCorpusFile& file) {
        pugi::xml_document document;
        return static_cast<bool>(document.load_buffer(file.Bytes.data(), file.Bytes.size()));
    });
}
BENCHMARK(BM_PugixmlParse);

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

void BM_PugixmlParseAndWalk(benchmark::State& state)
{
    OverCorpus(state, [](const TCorpusFile& file) {
        pugi::xml_document document;
        if (!document.load_buffer(file.Bytes.data(), file.Bytes.size()))
            return false;
        TWalker walker;
        document.traverse(walker);
        benchmark::DoNotOptimize(walker.Characters);
        return true;
    });
}
BENCHMARK(BM_PugixmlParseAndWalk);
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
        for (const char* typed : {"BM_TypedReadFromFile", "BM_TypedReadInMemory"})
            for (const char* pugixml : {"BM_PugixmlParse", "BM_PugixmlParseAndWalk"})
                if (FThroughput.contains(typed) && FThroughput.contains(pugixml))
                    std::printf("%-22s %7.1f MB/s = %6.3fx %-22s %7.1f MB/s\n", typed, FThroughput.at(typed) / 1e6,
                                FThroughput.at(typed) / FThroughput.at(pugixml), pugixml,
                                FThroughput.at(pugixml) / 1e6);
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
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
