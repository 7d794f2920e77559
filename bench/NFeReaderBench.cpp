// Reading an NF-e whole: time per item for documents of 1 to 990 items (it
// should stay flat), and the throughput on the corpus files beside a DOM
// parse of the same bytes by pugixml, when it is installed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/nfe/NFeHolder.h"

namespace {

std::string Item(int numero)
{
    // The item number goes into nItem, cProd, xProd, nItemPed, nLote and infAdProd, so the items
    // differ in text while their taxes (ICMS with ST, IPI, PIS, COFINS) and batch data stay the
    // same.
    const std::string n = std::to_string(numero);
    return "<det nItem=\"" + n + "\"><prod><cProd>P" + n +
           "</cProd><cEAN>SEM GTIN</cEAN><xProd>Produto de teste número " + n +
           "</xProd><NCM>73181500</NCM><CEST>1000100</CEST><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"
           "<vUnCom>10.0000000000</vUnCom><vProd>20.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib>"
           "<qTrib>2.0000</qTrib><vUnTrib>10.0000000000</vUnTrib><vDesc>1.00</vDesc><indTot>1</indTot>"
           "<xPed>PED-2024-77</xPed><nItemPed>" + n + "</nItemPed><rastro><nLote>L" + n +
           "</nLote><qLote>2.000</qLote><dFab>2024-01-10</dFab><dVal>2026-01-10</dVal></rastro></prod><imposto>"
           "<vTotTrib>6.00</vTotTrib><ICMS><ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>20.00</vBC>"
           "<pICMS>18.00</pICMS><vICMS>3.60</vICMS><modBCST>4</modBCST><pMVAST>40.00</pMVAST><vBCST>28.00</vBCST>"
           "<pICMSST>18.00</pICMSST><vICMSST>1.44</vICMSST></ICMS10></ICMS><IPI><cEnq>999</cEnq><IPITrib>"
           "<CST>50</CST><vBC>20.00</vBC><pIPI>5.00</pIPI><vIPI>1.00</vIPI></IPITrib></IPI><PIS><PISAliq>"
           "<CST>01</CST><vBC>20.00</vBC><pPIS>1.65</pPIS><vPIS>0.33</vPIS></PISAliq></PIS><COFINS><COFINSAliq>"
           "<CST>01</CST><vBC>20.00</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>1.52</vCOFINS></COFINSAliq></COFINS>"
           "</imposto><infAdProd>Item " + n + " conforme pedido</infAdProd></det>\n";
}

// A signed document with its protocol, holding the given number of items.
std::string Documento(int itens)
{
    // Key and document number are fixed; only the item count changes between documents.
    const std::string chave = "35240512345678000195550010000012341876543213";
    std::string nfe =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" "
        "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
        "<infNFe Id=\"NFe" + chave + "\" versao=\"4.00\"><ide><cUF>35</cUF><cNF>87654321</cNF>"
        "<natOp>Venda de produção</natOp><mod>55</mod><serie>1</serie><nNF>1234</nNF>"
        "<dhEmi>2024-05-06T14:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
        "<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>3</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><indFinal>1</indFinal>"
        "<indPres>1</indPres><procEmi>0</procEmi><verProc>1.0</verProc></ide><emit><CNPJ>12345678000195</CNPJ>"
        "<xNome>Irmãos Souza &amp; Cia</xNome><enderEmit><xLgr>Rua Açaí</xLgr><nro>100</nro>"
        "<xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>São Paulo</xMun><UF>SP</UF><CEP>01001000</CEP>"
        "</enderEmit><IE>111222333444</IE><CRT>3</CRT></emit><dest><CPF>12345678909</CPF>"
        "<xNome>José da Silva</xNome><enderDest><xLgr>Avenida Brasil</xLgr><nro>2000</nro>"
        "<xBairro>Centro</xBairro><cMun>3550308</cMun><xMun>São Paulo</xMun><UF>SP</UF></enderDest>"
        "<indIEDest>9</indIEDest></dest>\n";
    // Items go between dest and total; the totals stay those of a single 20.00 item whatever the
    // count.
    for (int i = 1; i <= itens; ++i)
        nfe += Item(i);
    nfe += "<total><ICMSTot><vBC>20.00</vBC><vICMS>3.60</vICMS><vProd>20.00</vProd><vNF>20.00</vNF></ICMSTot>"
           "</total><transp><modFrete>9</modFrete><vol><qVol>1</qVol><pesoL>1.000</pesoL></vol></transp>"
           "<cobr><fat><nFat>1</nFat><vLiq>20.00</vLiq></fat><dup><nDup>001</nDup><dVenc>2024-06-06</dVenc>"
           "<vDup>20.00</vDup></dup></cobr><pag><detPag><tPag>01</tPag><vPag>20.00</vPag></detPag></pag>"
           "<infAdic><infCpl>Documento de teste</infCpl></infAdic></infNFe><Signature "
           "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#NFe" + chave +
           "\"><DigestValue>q0Wb4Xh1cUQwbXq9m3gkVdq1Zb8=</DigestValue></Reference></SignedInfo><SignatureValue>" +
           std::string(344, 'S') + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
           std::string(2200, 'C') + "</X509Certificate></X509Data></KeyInfo></Signature></NFe>"
           "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>" + chave +
           "</chNFe><dhRecbto>2024-05-06T14:31:02-03:00</dhRecbto><nProt>135240000123456</nProt>"
           "<cStat>100</cStat></infProt></protNFe></nfeProc>\n";
    return nfe;
}

// The bytes of a file, read as the file would be.
bool Ler(TNotasFiscais& notas, const std::string& bytes)
{
    // True only when the load succeeds and exactly one document is held, so a load that added to
    // the documents of an earlier call instead of replacing them would fail the check.
    return bench::CarregaBytes(notas, bytes) && notas.Count() == 1;
}

void BM_ReadItems(benchmark::State& state)
{
    const int itens = static_cast<int>(state.range(0));
    // The document is built once per run, outside the loop; it grows by one Item text per item.
    const std::string documento = Documento(itens);
    // One holder serves every iteration, so its construction is not timed and each iteration loads
    // into the same collection.
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    for (auto _ : state) {
        // A wrong Det count means items were lost or added; the loop stops at once and the run is
        // reported as an error.
        if (!Ler(notas, documento) || notas.Items(0).NFe.Det.Count() != itens) {
            state.SkipWithError("the document did not read as expected");
            break;
        }
    }
    // Bytes processed are iterations times the document size: 50 iterations of a 1 MB document
    // give 50 MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documento.size()));
    state.counters["per_item"] = bench::PorUnidade(itens);
}
// ArgName labels the runs items:1 to items:990.
BENCHMARK(BM_ReadItems)->Arg(1)->Arg(10)->Arg(100)->Arg(990)->ArgName("items")->Unit(benchmark::kMillisecond);

// The bytes of every corpus NF-e file; empty without a corpus.
const std::vector<std::string>& Corpus()
{
    // A function-local static, read on the first call and then shared, so BM_ReadCorpus and the
    // pugixml benchmark measure the same bytes and the file reads fall outside both timed loops.
    static const std::vector<std::string> arquivos = bench::BytesCorpus("nfe");
    return arquivos;
}

void BM_ReadCorpus(benchmark::State& state)
{
    TNFeHolder holder;
    TNotasFiscais& notas = holder.NotasFiscais();
    // The lambda captures notas by reference, so every corpus file is loaded into the one
    // collection and counts as read only when it alone is held.
    bench::LerCorpus(state, Corpus(), [&](const std::string& bytes) { return Ler(notas, bytes); });
}
BENCHMARK(BM_ReadCorpus)->Unit(benchmark::kMillisecond);

#ifdef TM_HAVE_PUGIXML
// Compiled only when TM_HAVE_PUGIXML is defined; otherwise only the project's own reads run.
void BM_PugixmlParseCorpus(benchmark::State& state)
{
    bench::PugixmlParseCorpus(state, Corpus());
}
BENCHMARK(BM_PugixmlParseCorpus)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

// BENCHMARK_MAIN supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
