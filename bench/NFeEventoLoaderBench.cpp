// Reading NF-e events: time per repeated group for an event of 500 to 20,000
// authorised parties and for a batch reply of as many entries (it should stay
// flat: the reading is linear in their number).

#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/nfe/pcnEnvEventoNFe.h"
#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

namespace {

const std::u16string kChave = u"35240512345678000195550010000012341876543213";

std::u16string Digitos(int value, std::size_t digits)
{
    std::u16string text;
    for (std::size_t i = 0; i < digits; ++i, value /= 10)
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
    return text;
}

// An EPEC event naming many parties authorised to obtain the invoice.
std::u16string EventoComAutorizados(int quantos)
{
    std::u16string texto =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<evento versao=\"1.00\"><infEvento Id=\"ID110140" + kChave +
        u"01\"><cOrgao>91</cOrgao><tpAmb>1</tpAmb><CNPJ>12345678000195</CNPJ><chNFe>" + kChave +
        u"</chNFe><dhEvento>2024-05-06T16:00:00-03:00</dhEvento><tpEvento>110140</tpEvento><nSeqEvento>1"
        u"</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>EPEC</descEvento>"
        u"<cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>1.0</verAplic><dhEmi>2024-05-06T15:59:00-03:00"
        u"</dhEmi><tpNF>1</tpNF><IE>111222333444</IE><dest><UF>SP</UF><CNPJ>98765432000198</CNPJ></dest>"
        u"<vNF>240.00</vNF><vICMS>43.20</vICMS><vST>0.00</vST>\r\n";
    for (int i = 0; i < quantos; ++i)
        texto += u"<autXML><CNPJ>" + Digitos(i, 14) + u"</CNPJ></autXML>\r\n";
    texto += u"</detEvento></infEvento><Signature><SignedInfo><Reference URI=\"#ID\"><DigestValue>q0Wb=</DigestValue>"
             u"</Reference></SignedInfo><SignatureValue>c2ln</SignatureValue></Signature></evento>\r\n";
    return texto;
}

// The authority's reply to a batch of many events, each with a pending key.
std::u16string RespostaLote(int quantos)
{
    std::u16string texto = u"<retEnvEvento versao=\"1.00\"><idLote>1</idLote><tpAmb>1</tpAmb><verAplic>SP</verAplic>"
                           u"<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>\r\n";
    for (int i = 0; i < quantos; ++i)
        texto += u"<retEvento versao=\"1.00\"><infEvento Id=\"ID" + Digitos(i, 15) +
                 u"\"><tpAmb>1</tpAmb><verAplic>SP</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento "
                 u"registrado e vinculado a NF-e</xMotivo><chNFe>" + kChave +
                 u"</chNFe><tpEvento>210210</tpEvento><xEvento>Ciência da Operação</xEvento><nSeqEvento>1"
                 u"</nSeqEvento><CNPJDest>12345678000195</CNPJDest><dhRegEvento>2024-05-06T16:00:05-03:00"
                 u"</dhRegEvento><nProt>" + Digitos(i, 15) + u"</nProt><chNFePend>" + kChave +
                 u"</chNFePend></infEvento></retEvento>\r\n";
    return texto + u"</retEnvEvento>\r\n";
}

// The authorised parties of the event the holder appends; -1 when it appends none.
int Autorizados(const std::u16string& texto)
{
    pcnEventoNFe::TEventoNFe eventos;
    return eventos.LerXMLFromString(texto) ? eventos.Evento.ItemAt(0).InfEvento.detEvento.autXML.Count() : -1;
}

// The entries the reader finds in a reply; -1 when it finds no reply.
int Entradas(const std::u16string& texto)
{
    pcnEventoNFe::TRetEventoNFe leitor;
    leitor.Leitor.SetArquivo(TextToUtf8Bytes(texto));
    return leitor.LerXml() ? leitor.retEvento.Count() : -1;
}

void Mede(benchmark::State& state, const std::u16string& texto, int (*le)(const std::u16string&))
{
    const int grupos = static_cast<int>(state.range(0));
    if (le(texto) != grupos) {
        state.SkipWithError("the text did not read as expected");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(le(texto));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * texto.size() * sizeof(char16_t)));
    state.counters["per_group"] = bench::PorUnidade(grupos);
}

void BM_EventWithAuthorisedParties(benchmark::State& state)
{
    Mede(state, EventoComAutorizados(static_cast<int>(state.range(0))), &Autorizados);
}
BENCHMARK(BM_EventWithAuthorisedParties)->Arg(625)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_BatchReply(benchmark::State& state)
{
    Mede(state, RespostaLote(static_cast<int>(state.range(0))), &Entradas);
}
BENCHMARK(BM_BatchReply)->Arg(625)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
