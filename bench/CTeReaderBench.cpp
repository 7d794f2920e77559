// Reading a CT-e whole: time per group for documents that link 1 to 5,000 NF-e
// keys, or carry 1 to 5,000 transport units in one invoice (it should stay
// flat), and the throughput on the corpus files beside a DOM parse of the same
// bytes by pugixml, when it is installed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/cte/CTeHolder.h"

namespace {

// A transport unit with one seal and one sealed cargo unit.
std::string UnidadeTransporte(int numero)
{
    // The unit id is padded to four digits (7 gives "ABC0007"), while the seal and cargo ids use
    // the plain number.
    const std::string n = std::to_string(numero);
    return "<infUnidTransp><tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC" + bench::Numero(numero, 4) +
           "</idUnidTransp><lacUnidTransp><nLacre>L" + n + "</nLacre></lacUnidTransp><infUnidCarga>"
           "<tpUnidCarga>1</tpUnidCarga><idUnidCarga>C" + n + "</idUnidCarga><lacUnidCarga><nLacre>LC" + n +
           "</nLacre></lacUnidCarga><qtdRat>1.50</qtdRat></infUnidCarga><qtdRat>2.25</qtdRat></infUnidTransp>";
}

// A signed road document whose infDoc holds the given content.
std::string Documento(const std::string& infDoc)
{
    // One fixed key, because each string holds exactly one document.
    const std::string chave = "35240512345678000195570010000000011123456780";
    // The given content lands in infDoc inside infCTeNorm. Everything around it is fixed, so the
    // size grows only with the groups.
    return "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe" + chave + "\" versao=\"4.00\">"
           "<ide><cUF>35</cUF><cCT>12345678</cCT><CFOP>5353</CFOP><natOp>Prestação de serviço</natOp>"
           "<mod>57</mod><serie>1</serie><nCT>1</nCT><dhEmi>2024-05-06T14:30:00-03:00</dhEmi><modal>01</modal>"
           "<toma3><toma>0</toma></toma3></ide><emit><CNPJ>12345678000195</CNPJ><xNome>Transportes Souza</xNome>"
           "</emit><vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec></vPrest><imp><ICMS><ICMS00><CST>00</CST>"
           "<vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS></imp>\n<infCTeNorm>"
           "<infCarga><vCarga>10000.00</vCarga><proPred>Peças</proPred><infQ><cUnid>01</cUnid><tpMed>PESO</tpMed>"
           "<qCarga>1500.0000</qCarga></infQ></infCarga><infDoc>" + infDoc + "</infDoc><seg><respSeg>4</respSeg>"
           "</seg><infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC><occ><nOcc>1</nOcc></occ></rodo>"
           "</infModal><cobr><fat><nFat>1</nFat></fat><dup><nDup>1</nDup><dVenc>2024-06-06</dVenc>"
           "<vDup>350.00</vDup></dup></cobr></infCTeNorm>\n</infCte><Signature "
           "xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#CTe" + chave +
           "\"><DigestValue>q0Wb4Xh1cUQwbXq9m3gkVdq1Zb8=</DigestValue></Reference></SignedInfo><SignatureValue>" +
           std::string(344, 'S') + "</SignatureValue></Signature></CTe>\n";
}

// N linked NF-e keys, each with a transport unit.
std::string ChavesVinculadas(int chaves)
{
    std::string infDoc;
    // Keys are padded to four digits. Numero adds no zeros once the number already has that many
    // digits (12345 stays "12345"), and the largest argument used is 5,000.
    for (int i = 1; i <= chaves; ++i)
        infDoc += "<infNFe><chave>352405987654320001985500100000" + bench::Numero(i, 4) + "1876543213</chave>" +
                  UnidadeTransporte(i) + "</infNFe>\n";
    return Documento(infDoc);
}

// One paper invoice carried in N transport units.
std::string UnidadesDeUmaNota(int unidades)
{
    // Fixed header fields of one paper invoice. The units follow them, and the closing tag is
    // added when calling Documento.
    std::string infDoc = "<infNF><mod>01</mod><serie>1</serie><nDoc>123</nDoc><dEmi>2024-05-06</dEmi>"
                         "<vBC>0.00</vBC><vICMS>0.00</vICMS><vBCST>0.00</vBCST><vST>0.00</vST><vProd>10.00</vProd>"
                         "<vNF>10.00</vNF><nCFOP>5102</nCFOP>";
    for (int i = 1; i <= unidades; ++i)
        infDoc += UnidadeTransporte(i) + "\n";
    return Documento(infDoc + "</infNF>");
}

// CarregaBytes clears the list and loads it from a memory stream. The read counts as successful
// only when exactly one document results.
bool Ler(TConhecimentos& conhecimentos, const std::string& bytes)
{
    return bench::CarregaBytes(conhecimentos, bytes) && conhecimentos.Count() == 1;
}

// The caller builds the document as an argument, outside the timed loop. Each iteration reloads it
// and compares contar's count with the run's argument.
template <class Contar>
void LerGrupos(benchmark::State& state, const std::string& documento, Contar contar)
{
    const int grupos = static_cast<int>(state.range(0));
    TCTeHolder holder;
    TConhecimentos& conhecimentos = holder.Conhecimentos();
    for (auto _ : state) {
        // The `||` evaluates contar only after Ler succeeded with one document, so Items(0) exists
        // whenever it is reached.
        if (!Ler(conhecimentos, documento) || contar(conhecimentos.Items(0).CTe.infCTeNorm.infDoc) != grupos) {
            state.SkipWithError("the document did not read as expected");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documento.size()));
    state.counters["per_group"] = bench::PorUnidade(grupos);
}

void BM_ReadLinkedKeys(benchmark::State& state)
{
    LerGrupos(state, ChavesVinculadas(static_cast<int>(state.range(0))), [](const pcteCTe::TInfDoc& doc) {
        return doc.infNFe.Count();
    });
}
// Runs 1, 10, 100, 1,000 and 5,000 keys.
BENCHMARK(BM_ReadLinkedKeys)->RangeMultiplier(10)->Range(1, 1000)->Arg(5000)->ArgName("keys")->Unit(
    benchmark::kMillisecond);

void BM_ReadTransportUnits(benchmark::State& state)
{
    LerGrupos(state, UnidadesDeUmaNota(static_cast<int>(state.range(0))), [](const pcteCTe::TInfDoc& doc) {
        // An empty infNF yields 0, which mismatches any argument of 1 or more and skips the run
        // instead of calling ItemAt(0) on an empty list.
        return doc.infNF.Count() == 0 ? 0 : doc.infNF.ItemAt(0).infUnidTransp.Count();
    });
}
// Runs 1, 10, 100, 1,000 and 5,000 units.
BENCHMARK(BM_ReadTransportUnits)->RangeMultiplier(10)->Range(1, 1000)->Arg(5000)->ArgName("units")->Unit(
    benchmark::kMillisecond);

// The bytes of every corpus CT-e file; empty without a corpus.
const std::vector<std::string>& Corpus()
{
    // A function-local static, read from disk on the first call only. BM_ReadCorpus and
    // BM_PugixmlParseCorpus share it, so both measure the same bytes, with file reading kept out
    // of the timing.
    static const std::vector<std::string> arquivos = bench::BytesCorpus("cte");
    return arquivos;
}

void BM_ReadCorpus(benchmark::State& state)
{
    TCTeHolder holder;
    TConhecimentos& conhecimentos = holder.Conhecimentos();
    // One list, captured by reference, is reused for every file; CarregaBytes clears it before
    // each load.
    bench::LerCorpus(state, Corpus(), [&](const std::string& bytes) { return Ler(conhecimentos, bytes); });
}
BENCHMARK(BM_ReadCorpus)->Unit(benchmark::kMillisecond);

#ifdef TM_HAVE_PUGIXML
// The DOM baseline is compiled only when pugixml is available, and it runs on the same cached
// bytes.
void BM_PugixmlParseCorpus(benchmark::State& state)
{
    bench::PugixmlParseCorpus(state, Corpus());
}
BENCHMARK(BM_PugixmlParseCorpus)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
