// Loading NF-e files: time per document and peak heap per byte for files of
// 1 to 5,000 concatenated documents (both should stay flat, the heap within
// three times the file), the throughput on the corpus files, and the time and
// peak heap per KB of a crafted document from 2 KB to 16 MB (flat too).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "BenchSupport.h"
#include "HeapCounter.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/nfe/NFeHolder.h"

namespace {

// One signed document of about 10 KB with a few items, wrapped with its
// protocol when asked.
std::string Documento(int numero, bool wrapped)
{
    // The key sets bench::Numero(numero, 9) between fixed digits, so documents of different
    // numbers get different keys in Id, Reference and chNFe.
    const std::string chave = "3524051234567800019555001" + bench::Numero(numero, 9) + "1876543213";
    std::string itens;
    // Twelve items whose number appears in nItem, cProd and xProd; the rest of each item is the
    // same in every item and every document.
    for (int item = 1; item <= 12; ++item)
        itens += "<det nItem=\"" + std::to_string(item) +
                 "\"><prod><cProd>P" + std::to_string(item) +
                 "</cProd><cEAN>SEM GTIN</cEAN><xProd>Produto de teste número " + std::to_string(item) +
                 "</xProd><NCM>73181500</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
                 "<vUnCom>10.0000000000</vUnCom><vProd>20.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib>"
                 "<qTrib>2.0000</qTrib><vUnTrib>10.0000000000</vUnTrib><indTot>1</indTot></prod><imposto>"
                 "<vTotTrib>6.00</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20.00</vBC>"
                 "<pICMS>18.00</pICMS><vICMS>3.60</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>20.00</vBC>"
                 "<pPIS>1.65</pPIS><vPIS>0.33</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
                 "<vBC>20.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>1.52</vCOFINS></COFINSAliq></COFINS></imposto>"
                 "</det>\n";
    // Runs of 344 and 2200 repeated letters fill the signature value and the certificate; the
    // totals match the twelve items, 12 × 20.00 = 240.00 and 12 × 3.60 = 43.20.
    const std::string nfe =
        "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe" + chave + "\" versao=\"4.00\">"
        "<ide><cUF>35</cUF><cNF>87654321</cNF><natOp>Venda de produção</natOp><mod>55</mod><serie>1</serie>"
        "<nNF>" + std::to_string(numero) + "</nNF><dhEmi>2024-05-06T14:30:00-03:00</dhEmi><tpNF>1</tpNF>"
        "<idDest>1</idDest><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb>"
        "<finNFe>1</finNFe><indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc>"
        "</ide><emit><CNPJ>12345678000195</CNPJ><xNome>Irmãos Souza &amp; Cia</xNome><enderEmit><xLgr>Rua Açaí"
        "</xLgr><nro>100</nro><xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>São Paulo</xMun><UF>SP</UF>"
        "<CEP>01001000</CEP></enderEmit><IE>111222333444</IE><CRT>3</CRT></emit><dest><CPF>12345678909</CPF>"
        "<xNome>José da Silva</xNome><enderDest><xLgr>Avenida Brasil</xLgr><nro>2000</nro><xBairro>Centro"
        "</xBairro><cMun>3550308</cMun><xMun>São Paulo</xMun><UF>SP</UF></enderDest><indIEDest>9</indIEDest>"
        "</dest>\n" + itens +
        "<total><ICMSTot><vBC>240.00</vBC><vICMS>43.20</vICMS><vProd>240.00</vProd><vNF>240.00</vNF></ICMSTot>"
        "</total><transp><modFrete>9</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>240.00</vPag></detPag>"
        "</pag></infNFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#NFe" +
        chave + "\"><DigestValue>q0Wb4Xh1cUQwbXq9m3gkVdq1Zb8=</DigestValue></Reference></SignedInfo>"
        "<SignatureValue>" + std::string(344, 'S') + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
        std::string(2200, 'C') + "</X509Certificate></X509Data></KeyInfo></Signature></NFe>";
    // Unwrapped, the bare NFe ends with a newline; wrapped, it goes inside nfeProc with a protNFe
    // repeating the key, so concatenated documents each start a line.
    if (!wrapped)
        return nfe + "\n";
    return "<nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">" + nfe +
           "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>" + chave +
           "</chNFe><dhRecbto>2024-05-06T14:31:02-03:00</dhRecbto><nProt>135240000123456</nProt>"
           "<cStat>100</cStat></infProt></protNFe></nfeProc>\n";
}

void BM_LoadConcatenatedDocuments(benchmark::State& state)
{
    TNFeHolder holder;
    // The holder is made once per run, and Documento is handed over as the generator of each
    // document.
    bench::LoadConcatenated(state, "NFeLoaderBench", holder.NotasFiscais(), Documento);
}
// Every pair of document count and wrapping runs, ten in all, such as docs=1000 with wrapped=1.
BENCHMARK(BM_LoadConcatenatedDocuments)
    ->ArgsProduct({{1, 10, 100, 1000, 5000}, {0, 1}})
    ->ArgNames({"docs", "wrapped"})
    ->Unit(benchmark::kMillisecond);

// A file of concatenated documents loaded: the peak heap from the load on,
// against the file's size.
void BM_PeakHeapOfConcatenatedDocuments(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // One XML declaration heads the file, followed by count wrapped documents.
    std::string conteudo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (int i = 1; i <= count; ++i)
        conteudo += Documento(i, true);
    const bench::TArquivoTemporario arquivo("NFeLoaderBench-heap", conteudo);
    for (auto _ : state) {
        TNFeHolder holder;
        // Made after the holder, so the holder's own allocations fall into the baseline; it sees
        // every allocation through the replaced operator new and none made with malloc directly.
        const heap::TPeakAbove peak;
        // A failed load or a count other than asked marks the run as errored; the counters below
        // are still written.
        if (!holder.NotasFiscais().LoadFromFile(arquivo.Path()) || holder.NotasFiscais().Count() != count)
            state.SkipWithError("the file did not load as expected");
        state.counters["peak_heap_MB"] = static_cast<double>(peak.Bytes()) / 1e6;
        // A peak of 30 MB while loading a 10 MB file gives peak_per_byte 3.
        state.counters["peak_per_byte"] = static_cast<double>(peak.Bytes()) / static_cast<double>(conteudo.size());
    }
}
// One load per count, so the counters written inside the loop describe that single load.
BENCHMARK(BM_PeakHeapOfConcatenatedDocuments)
    ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)
    ->ArgName("docs")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One document whose groups and text fields are all opened, nested, around
// one value (an empty hexadecimal reference followed by different invalid
// ones) grown to the size asked: each field would hold nearly the whole
// document, so the document is refused.
std::u16string DocumentoForjado(std::size_t tamanho)
{
    // Opened in this order and closed in reverse, so each of these tags encloses the single value.
    static constexpr const char16_t* kTags[] = {
        u"ide", u"natOp", u"verProc", u"xJust", u"emit", u"xNome", u"xFant", u"IE", u"IEST", u"IM", u"CNAE",
        u"enderEmit", u"xLgr", u"nro", u"xCpl", u"xBairro", u"xMun", u"UF", u"xPais", u"fone", u"avulsa",
        u"xOrgao", u"matr", u"xAgente", u"repEmi", u"nDAR", u"dest", u"email", u"idEstrangeiro", u"ISUF",
        u"enderDest", u"retirada", u"entrega", u"autXML", u"CNPJ", u"CPF", u"infRespTec", u"xContato",
        u"hashCSRT", u"infNFeSupl", u"qrCode", u"urlChave", u"protNFe", u"infProt", u"nProt", u"xMotivo",
        u"chNFe", u"verAplic", u"digVal", u"DigestValue", u"SignatureValue", u"X509Certificate"};
    std::u16string abre = u"<NFe><infNFe Id=\"NFe35240512345678000195550010000000011876543213\" versao=\"4.00\">";
    std::u16string fecha;
    for (const char16_t* tag : kTags) {
        abre.append(u"<").append(tag).append(u">");
        // Each closing tag goes to the front, so after ide and natOp fecha reads </natOp></ide>
        // and the nesting stays well formed.
        fecha.insert(0, std::u16string(u"</").append(tag).append(u">"));
    }
    fecha += u"</infNFe></NFe>";
    // After the empty reference, &#xG0;, &#xG1; and so on are appended while the three parts are
    // shorter than tamanho, so the document ends at most one reference longer than asked.
    std::u16string valor = u"&#x;";
    for (int i = 0; abre.size() + valor.size() + fecha.size() < tamanho; ++i)
        valor.append(u"&#xG").append(AnsiBytesToText(std::to_string(i))).append(u";");  // each one different
    return abre + valor + fecha;
}

void BM_CraftedDocument(benchmark::State& state)
{
    // The argument is in KB: 16 asks for 16 × 1024 = 16384 characters, built once outside the
    // timed loop.
    const std::string documento = TextToAnsiBytes(DocumentoForjado(static_cast<std::size_t>(state.range(0)) * 1024));
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    // Each peak counter covers one iteration, so pico keeps the largest over the run.
    std::size_t pico = 0;
    for (auto _ : state) {
        const heap::TPeakAbove peak;
        // A refusal through EFiscalException is expected and only sets the refused counter; any
        // other exception leaves the benchmark.
        try {
            bench::CarregaBytes(notas, documento);
        } catch (const EFiscalException&) {
            state.counters["refused"] = 1;
        }
        pico = std::max(pico, peak.Bytes());
    }
    // The KB are multiplied by the iterations and divided by the elapsed time, then inverted: 16
    // KB over 100 iterations in 0.2 s is 8000 KB/s, reported as 0.000125 s per KB.
    state.counters["per_KB"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
    // A 64 KB document peaking at 6.4 MB gives 100000 bytes per KB.
    state.counters["peak_heap_per_KB"] = static_cast<double>(pico) / static_cast<double>(state.range(0));
}
// Sizes from 2 KB to 16384 KB, that is 16 MB, spaced by factors of four.
BENCHMARK(BM_CraftedDocument)->RangeMultiplier(4)->Range(2, 16384)->Unit(benchmark::kMillisecond);

// Every NF-e file of the corpus, cleared and loaded as the recogniser does.
void BM_LoadCorpus(benchmark::State& state)
{
    TNFeHolder holder;
    bench::LoadCorpus(state, "nfe", holder.NotasFiscais());
}
BENCHMARK(BM_LoadCorpus)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
