// Pieces the benchmark programs share: zero-padded numbers, a temporary file,
// time-per-unit counters and the files of a corpus folder.

#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#ifdef TM_HAVE_PUGIXML
#include <pugixml.hpp>
#endif

namespace bench {

namespace fs = std::filesystem;

// The value with leading zeros up to the given number of digits.
inline std::string Numero(int value, std::size_t digits)
{
    std::string text = std::to_string(value);
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

// Time per unit when each iteration handles the given number of units.
inline benchmark::Counter PorUnidade(int unidades)
{
    return benchmark::Counter(unidades, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A stream over bytes in memory, read where they lie: what a list's stream
// load is given in place of a file.
class TFluxoMemoria : private std::streambuf, public std::istream {
public:
    explicit TFluxoMemoria(std::string_view bytes) : std::istream(static_cast<std::streambuf*>(this))
    {
        char* inicio = const_cast<char*>(bytes.data());
        setg(inicio, inicio, inicio + bytes.size());
    }

private:
    using pos_type = std::streambuf::pos_type;
    using off_type = std::streambuf::off_type;

    pos_type seekoff(off_type deslocamento, std::ios_base::seekdir desde, std::ios_base::openmode) override
    {
        const off_type base = desde == std::ios_base::beg ? 0 : desde == std::ios_base::end ? egptr() - eback()
                                                                                          : gptr() - eback();
        const off_type posicao = base + deslocamento;
        if (posicao < 0 || posicao > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + posicao, egptr());
        return pos_type(posicao);
    }
    pos_type seekpos(pos_type posicao, std::ios_base::openmode modo) override
    {
        return seekoff(off_type(posicao), std::ios_base::beg, modo);
    }
};

// The documents of bytes in memory loaded into a cleared list, as from a file;
// true when it holds any.
template <class List>
bool CarregaBytes(List& lista, std::string_view bytes)
{
    lista.Clear();
    TFluxoMemoria fluxo(bytes);
    return lista.LoadFromStream(fluxo);
}

// A file in the temporary folder, removed with the object.
class TArquivoTemporario {
public:
    TArquivoTemporario(const std::string& prefixo, const std::string& conteudo)
        : FPath(fs::temp_directory_path() / (prefixo + "-" + std::to_string(getpid()) + ".xml"))
    {
        std::ofstream(FPath, std::ios::binary) << conteudo;
    }
    ~TArquivoTemporario()
    {
        std::error_code ignored;
        fs::remove(FPath, ignored);
    }
    TArquivoTemporario(const TArquivoTemporario&) = delete;
    TArquivoTemporario& operator=(const TArquivoTemporario&) = delete;

    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// A file of `count` documents, each from documento(number, wrapped), cleared
// and loaded into the list: time per document.
template <class List, class Documento>
void LoadConcatenated(benchmark::State& state, const char* prefixo, List& lista, Documento documento)
{
    const int count = static_cast<int>(state.range(0));
    const bool wrapped = state.range(1) != 0;
    std::string conteudo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (int i = 1; i <= count; ++i)
        conteudo += documento(i, wrapped);
    const TArquivoTemporario arquivo(prefixo, conteudo);
    for (auto _ : state) {
        lista.Clear();
        if (!lista.LoadFromFile(arquivo.Path()) || lista.Count() != count) {
            state.SkipWithError("the file did not load as expected");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * conteudo.size()));
    state.counters["per_doc"] = PorUnidade(count);
}

// The folder of one kind of corpus file.
inline fs::path PastaCorpus(const char* kind)
{
    return fs::path(TM_TEST_CORPUS_DIR) / kind;
}

// Every file of a corpus folder, cleared and loaded by the model of its kind.
template <class Model>
void LoadCorpus(benchmark::State& state, const char* kind, Model& model)
{
    const fs::path folder = PastaCorpus(kind);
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

// The bytes of every file of a corpus folder; empty without a corpus.
inline std::vector<std::string> BytesCorpus(const char* kind)
{
    std::vector<std::string> bytes;
    const fs::path folder = PastaCorpus(kind);
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return bytes;
}

// Every file's bytes handed to `ler`, with the throughput; skipped without a corpus.
template <class Ler>
void LerCorpus(benchmark::State& state, const std::vector<std::string>& arquivos, Ler ler)
{
    if (arquivos.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    std::int64_t total = 0;
    for (const std::string& bytes : arquivos)
        total += static_cast<std::int64_t>(bytes.size());
    for (auto _ : state)
        for (const std::string& bytes : arquivos)
            benchmark::DoNotOptimize(ler(bytes));
    state.SetBytesProcessed(state.iterations() * total);
}

#ifdef TM_HAVE_PUGIXML
// pugixml's DOM parse of the same bytes, with its default options.
inline void PugixmlParseCorpus(benchmark::State& state, const std::vector<std::string>& arquivos)
{
    LerCorpus(state, arquivos, [](const std::string& bytes) {
        pugi::xml_document documento;
        return documento.load_buffer(bytes.data(), bytes.size()).status;
    });
}
#endif

}  // namespace bench
