// Reads a document of N repeated groups through the tag reader, as the
// document readers walk their items: time per group for growing N, and the
// peak heap while a 10 MB file is loaded and read.

#include "BenchSupport.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/pcnLeitor.h"

#include "HeapCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using enum TpcnTipoCampo;

std::u16string Group(int n)
{
    // The group's number appears in nItem, cProd and xProd, whose text also holds an &amp; entity.
    const std::u16string i = IntToText(n);
    return u"<det nItem=\"" + i + u"\"><prod><cProd>" + i + u"</cProd><xProd>Produto " + i +
           u" &amp; cia</xProd><CFOP>5102</CFOP><qCom>1.0000</qCom><vProd>12.34</vProd></prod>"
           u"<imposto><vTotTrib>1.00</vTotTrib><ICMS><ICMS00><CST>00</CST><vICMS>2.22</vICMS></ICMS00></ICMS>"
           u"</imposto></det>\r\n";
}

std::u16string Document(int groups)
{
    const std::u16string_view head = u"<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide>"
                                     u"<cUF>35</cUF><dhEmi>2019-05-06T14:30:00-03:00</dhEmi></ide>\r\n";
    const std::u16string_view tail = u"<total><vNF>1.00</vNF></total></infNFe></NFe></nfeProc>\r\n";
    std::u16string document;
    // Group(groups) has the most digits of any group, so groups times its size bounds the groups'
    // total and the document needs a single allocation: for 1000 groups the bound uses the size of
    // Group(1000).
    document.reserve(head.size() + tail.size() + static_cast<std::size_t>(groups) * Group(groups).size());
    document += head;
    for (int n = 1; n <= groups; ++n)
        document += Group(n);
    document += tail;
    return document;
}

// The walk of an NF-e reader over its items; returns the groups read.
int ReadDocument(TLeitor& leitor)
{
    // With the group set to the whole file text, the same reader can be walked afresh in each
    // iteration.
    leitor.SetGrupo(leitor.Arquivo());
    benchmark::DoNotOptimize(leitor.rAtributo(u"Id=", u"infNFe"));
    // A document without infNFe counts as zero groups.
    if (leitor.rExtrai(1, u"infNFe").empty())
        return 0;
    int item = 1;
    // Items are asked for by index from 1 until an extraction comes back empty: with three groups,
    // 1 to 3 are found, 4 is empty, and 3 is returned.
    for (; !leitor.rExtrai(2, u"det", u"", item).empty(); ++item) {
        if (!leitor.rExtrai(3, u"prod").empty()) {
            benchmark::DoNotOptimize(leitor.rCampo(tcStr, u"cProd"));
            benchmark::DoNotOptimize(leitor.rCampo(tcStr, u"xProd"));
            benchmark::DoNotOptimize(leitor.rCampo(tcInt, u"CFOP"));
            benchmark::DoNotOptimize(leitor.rCampo(tcDe4, u"qCom"));
            benchmark::DoNotOptimize(leitor.rCampo(tcDe2, u"vProd"));
        }
        if (!leitor.rExtrai(3, u"imposto").empty()) {
            benchmark::DoNotOptimize(leitor.rCampo(tcDe2, u"vTotTrib"));
            if (!leitor.rExtrai(4, u"ICMS").empty())
                benchmark::DoNotOptimize(leitor.rCampo(tcDe2, u"vICMS"));
        }
    }
    leitor.rExtrai(1, u"total");
    benchmark::DoNotOptimize(leitor.rCampo(tcDe2, u"vNF"));
    return item - 1;
}

void BM_ReadRepeatedGroups(benchmark::State& state)
{
    const int groups = static_cast<int>(state.range(0));
    TLeitor leitor;
    // The document is converted and loaded once, so each iteration times the walk only.
    leitor.SetArquivo(TextToUtf8Bytes(Document(groups)));
    for (auto _ : state) {
        if (ReadDocument(leitor) != groups)
            state.SkipWithError("wrong number of groups");
    }
    state.counters["groups"] = groups;
    state.counters["time_per_group"] = bench::PorUnidade(groups);
}
BENCHMARK(BM_ReadRepeatedGroups)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A file of 10 MB loaded and read: the peak heap from the load on, against
// the document's size in UTF-16.
void BM_LoadAndReadTenMegabyteFile(benchmark::State& state)
{
    // The group count keeps the file near 10 MB: groups are sized by a five-digit one, so a
    // 250-character group would give 40,000 groups.
    const int groups = static_cast<int>(10'000'000 / Group(50000).size());
    const bench::TArquivoTemporario arquivo("TagReaderBench", TextToAnsiBytes(Document(groups)));
    for (auto _ : state) {
        // Made before the reader, so the reader's construction, the file load and the walk all
        // count against the peak.
        const heap::TPeakAbove peak;
        TLeitor leitor;
        leitor.CarregarArquivo(arquivo.Path());
        if (ReadDocument(leitor) != groups)
            state.SkipWithError("wrong number of groups");
        // The reader's text is counted in characters, doubled to bytes for UTF-16, so
        // peak_per_utf16_size 2 means a peak of twice the text's UTF-16 size.
        const double utf16Bytes = static_cast<double>(leitor.Arquivo().size() * sizeof(char16_t));
        state.counters["document_MB"] = static_cast<double>(leitor.Arquivo().size()) / 1e6;
        state.counters["peak_heap_MB"] = static_cast<double>(peak.Bytes()) / 1e6;
        state.counters["peak_per_utf16_size"] = static_cast<double>(peak.Bytes()) / utf16Bytes;
    }
    state.counters["groups"] = groups;
}
// Three iterations; the counters keep the values of the last one.
BENCHMARK(BM_LoadAndReadTenMegabyteFile)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
