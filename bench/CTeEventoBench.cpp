// Reading CT-e delivery proofs: time per delivered key for events of 10 to
// 10,000 infEntrega groups (it should stay flat).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "BenchSupport.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/cte/pcteEnvEventoCTe.h"

namespace {

// Builds one delivery-proof event whose detEvento holds `entregas` infEntrega groups; the header,
// closing tags and signature are fixed, so only the number of groups changes with the argument.
// The result goes through AnsiBytesToText into the std::u16string that LerXMLFromString reads.
std::u16string ComprovanteEntrega(int entregas)
{
    std::string texto =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<eventoCTe versao=\"4.00\" "
        "xmlns=\"http://www.portalfiscal.inf.br/cte\"><infEvento Id=\"ID11018035240112345678000199570010000000011000000"
        "01001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000199</CNPJ><chCTe>"
        "35240112345678000199570010000000011000000010</chCTe><dhEvento>2024-01-15T10:30:00-03:00</dhEvento>"
        "<tpEvento>110180</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"4.00\"><evCECTe>"
        "<descEvento>Comprovante de Entrega do CT-e</descEvento><nProt>135240000000001</nProt>"
        "<dhEntrega>2024-01-15T10:00:00-03:00</dhEntrega><nDoc>12345678901</nDoc><xNome>Recebedor</xNome>"
        "<latitude>-23.550520</latitude><longitude>-46.633308</longitude><hashEntrega>"
        "RX2tvfSSZWhNsjSwmWQOzZM71hI=</hashEntrega><dhHashEntrega>2024-01-15T10:00:00-03:00</dhHashEntrega>\r\n";
    // Each group's key embeds 100000000 + i, so every key has the same length and a different
    // value: i = 0 gives "100000000", i = 9999 gives "100009999".
    for (int i = 0; i < entregas; ++i)
        texto += "<infEntrega><chNFe>3524011234567800019955001" + std::to_string(100000000 + i) +
                 "1000000010</chNFe></infEntrega>\r\n";
    texto += "</evCECTe></detEvento></infEvento><Signature><SignedInfo><Reference URI=\"#ID1\"><DigestValue>"
             "abc=</DigestValue></Reference></SignedInfo><SignatureValue>" + std::string(344, 'S') +
             "</SignatureValue></Signature></eventoCTe>\r\n";
    return AnsiBytesToText(texto);
}

void BM_DeliveryProofGroups(benchmark::State& state)
{
    const int entregas = static_cast<int>(state.range(0));
    // Built once, outside the timed loop, so only reading is measured.
    const std::u16string texto = ComprovanteEntrega(entregas);
    pcteEventoCTe::TEventoCTe holder;
    for (auto _ : state) {
        // Clearing first means each iteration starts from an empty list, and ItemAt(0) is the
        // event just read.
        holder.Evento.Clear();
        // A failed read or a wrong group count stops the run with an error, so a wrong read never
        // reports a time.
        if (!holder.LerXMLFromString(texto) ||
            holder.Evento.ItemAt(0).InfEvento.detEvento.infEntrega.Count() != entregas) {
            state.SkipWithError("the event did not read as expected");
            break;
        }
    }
    // The byte count is the number of UTF-16 units times sizeof(char16_t), which is the size of
    // the text actually read.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size() * sizeof(char16_t)));
    // Time per group: for example, 10,000 groups read in 50 ms give 5 µs per group.
    state.counters["per_group"] = bench::PorUnidade(entregas);
}
// Runs 10, 100, 1,000 and 10,000 groups.
BENCHMARK(BM_DeliveryProofGroups)->RangeMultiplier(10)->Range(10, 10000)->ArgName("groups")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
