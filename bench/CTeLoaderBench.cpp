// Loading CT-e files: time per document for files of 1 to 500 concatenated
// documents (it should stay flat), and the throughput on the corpus files.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "fiscal/cte/CTeHolder.h"

namespace {

// One signed road document of about 8 KB, wrapped with its protocol when asked.
std::string Documento(int numero, bool wrapped)
{
    // The key is a fixed prefix, the number zero-padded to nine digits and a fixed suffix. Number
    // 7 puts "000000007" in the middle, so each concatenated document has its own key. That key is
    // reused in the Id, the QR code, the Reference URI and the protocol.
    const std::string chave = "3524051234567800019557001" + bench::Numero(numero, 9) + "1123456780";
    std::string observacoes;
    // Eight observation groups, so each document carries a repeated list.
    for (int i = 1; i <= 8; ++i)
        observacoes += "<ObsCont xCampo=\"Campo" + std::to_string(i) + "\"><xTexto>Observação de teste número " +
                       std::to_string(i) + "</xTexto></ObsCont>";
    std::string notas;
    // Twenty linked keys, each padded to four digits, for example 3 gives "0003"; they fill the
    // infDoc list.
    for (int i = 1; i <= 20; ++i)
        notas += "<infNFe><chave>352405987654320001985500100000" + bench::Numero(i, 4) + "1876543213</chave></infNFe>";
    // The document includes accented UTF-8 text, an &amp; entity and a CDATA section, so loading
    // meets each of these forms.
    const std::string cte =
        "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe" + chave + "\" versao=\"4.00\">"
        "<ide><cUF>35</cUF><cCT>12345678</cCT><CFOP>5353</CFOP><natOp>Prestação de serviço de transporte</natOp>"
        "<mod>57</mod><serie>1</serie><nCT>" + std::to_string(numero) + "</nCT>"
        "<dhEmi>2024-05-06T14:30:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>0</cDV><tpAmb>1</tpAmb>"
        "<tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>1.0</verProc><cMunEnv>3550308</cMunEnv>"
        "<xMunEnv>São Paulo</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ><cMunIni>3550308</cMunIni>"
        "<xMunIni>São Paulo</xMunIni><UFIni>SP</UFIni><cMunFim>3304557</cMunFim><xMunFim>Rio de Janeiro</xMunFim>"
        "<UFFim>RJ</UFFim><retira>1</retira><indIEToma>1</indIEToma><toma3><toma>0</toma></toma3></ide>\n"
        "<compl><xObs>Carga frágil</xObs><Entrega><comData><tpPer>2</tpPer><dProg>2024-05-08</dProg></comData>"
        "<comHora><tpHor>1</tpHor><hProg>10:30:00</hProg></comHora></Entrega>" + observacoes + "</compl>\n"
        "<emit><CNPJ>12345678000195</CNPJ><IE>111222333444</IE><xNome>Transportes Souza &amp; Cia</xNome>"
        "<enderEmit><xLgr>Rua Açaí</xLgr><nro>100</nro><xBairro>Centro</xBairro><cMun>3550308</cMun>"
        "<xMun>São Paulo</xMun><CEP>01001000</CEP><UF>SP</UF></enderEmit><CRT>3</CRT></emit>\n"
        "<rem><CNPJ>98765432000198</CNPJ><IE>555666777888</IE><xNome>Remetente Teste S.A.</xNome><enderReme>"
        "<xLgr>Avenida Brasil</xLgr><nro>2000</nro><xBairro>Centro</xBairro><cMun>3550308</cMun>"
        "<xMun>São Paulo</xMun><CEP>01002000</CEP><UF>SP</UF><cPais>1058</cPais><xPais>BRASIL</xPais></enderReme>"
        "</rem>\n<dest><CPF>12345678909</CPF><xNome>José da Silva</xNome><enderDest><xLgr>Rua do Ouvidor</xLgr>"
        "<nro>5</nro><xBairro>Centro</xBairro><cMun>3304557</cMun><xMun>Rio de Janeiro</xMun><CEP>20040030</CEP>"
        "<UF>RJ</UF></enderDest></dest>\n<vPrest><vTPrest>350.00</vTPrest><vRec>350.00</vRec><Comp><xNome>Frete"
        "</xNome><vComp>300.00</vComp></Comp><Comp><xNome>Pedágio</xNome><vComp>50.00</vComp></Comp></vPrest>\n"
        "<imp><ICMS><ICMS00><CST>00</CST><vBC>350.00</vBC><pICMS>12.00</pICMS><vICMS>42.00</vICMS></ICMS00></ICMS>"
        "</imp>\n<infCTeNorm><infCarga><vCarga>10000.00</vCarga><proPred>Peças</proPred></infCarga><infDoc>" +
        notas + "</infDoc><infModal versaoModal=\"4.00\"><rodo><RNTRC>12345678</RNTRC></rodo></infModal>"
        "</infCTeNorm>\n<autXML><CNPJ>11222333000181</CNPJ></autXML></infCte>"
        "<infCTeSupl><qrCodCTe><![CDATA[https://example.test/qrcode?chCTe=" + chave + "&tpAmb=1]]></qrCodCTe>"
        "</infCTeSupl><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#CTe" +
        chave + "\"><DigestValue>q0Wb4Xh1cUQwbXq9m3gkVdq1Zb8=</DigestValue></Reference></SignedInfo>"
        "<SignatureValue>" + std::string(344, 'S') + "</SignatureValue><KeyInfo><X509Data><X509Certificate>" +
        std::string(2200, 'C') + "</X509Certificate></X509Data></KeyInfo></Signature></CTe>";
    // LoadConcatenated passes wrapped as state.range(1) != 0. A bare document is the CTe plus a
    // newline; a wrapped one is enclosed in cteProc with a protCTe that repeats the same key.
    if (!wrapped)
        return cte + "\n";
    return "<cteProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">" + cte +
           "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chCTe>" + chave +
           "</chCTe><dhRecbto>2024-05-06T14:31:02-03:00</dhRecbto><nProt>135240000123456</nProt>"
           "<cStat>100</cStat></infProt></protCTe></cteProc>\n";
}

// LoadConcatenated writes the XML declaration once, then `docs` documents, to a temporary file.
// Each iteration clears and loads that file and checks that Count() equals `docs`.
void BM_LoadConcatenatedDocuments(benchmark::State& state)
{
    TCTeHolder holder;
    bench::LoadConcatenated(state, "CTeLoaderBench", holder.Conhecimentos(), Documento);
}
// Eight runs: 1, 10, 100 and 500 documents, each bare (0) and wrapped (1).
BENCHMARK(BM_LoadConcatenatedDocuments)
    ->ArgsProduct({{1, 10, 100, 500}, {0, 1}})
    ->ArgNames({"docs", "wrapped"})
    ->Unit(benchmark::kMillisecond);

// One document whose repeated groups hold many items: time per item should stay flat.
void BM_LoadLongLists(benchmark::State& state)
{
    // Both repeated groups get `count` items.
    const int count = static_cast<int>(state.range(0));
    std::string itens;
    for (int i = 1; i <= count; ++i)
        itens += "<ObsCont xCampo=\"C" + std::to_string(i) + "\"><xTexto>T</xTexto></ObsCont>";
    std::string autorizados;
    for (int i = 1; i <= count; ++i)
        autorizados += "<autXML><CPF>" + bench::Numero(i, 11) + "</CPF></autXML>";
    // A minimal document with no namespace: compl holds the ObsCont items, and the autXML groups
    // follow it. Each CPF is padded to eleven digits, so i = 42 gives "00000000042".
    const std::string conteudo = "<CTe><infCte Id=\"CTe1\" versao=\"4.00\"><compl>" + itens + "</compl>" +
                                 autorizados + "</infCte></CTe>";
    // Written once, before the loop; the file is removed when `arquivo` leaves scope at the end of
    // the function.
    const bench::TArquivoTemporario arquivo("CTeLoaderBench", conteudo);
    TCTeHolder holder;
    TConhecimentos& conhecimentos = holder.Conhecimentos();
    for (auto _ : state) {
        conhecimentos.Clear();
        // The result is not tested here. The document count and autXML count checked below decide
        // whether the run goes on.
        conhecimentos.LoadFromFile(arquivo.Path());
        if (conhecimentos.Count() != 1 || conhecimentos.Items(0).CTe.autXML.Count() != count) {
            state.SkipWithError("the file did not load as expected");
            break;
        }
    }
    state.counters["per_item"] = bench::PorUnidade(count);
}
// Runs 100, 1,000 and 10,000 items per group.
BENCHMARK(BM_LoadLongLists)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

// Every CT-e file of the corpus, cleared and loaded as the recogniser does.
void BM_LoadCorpus(benchmark::State& state)
{
    // LoadCorpus skips with "no corpus" when the folder is missing. Otherwise it reports the file
    // count and the total bytes per iteration.
    TCTeHolder holder;
    bench::LoadCorpus(state, "cte", holder.Conhecimentos());
}
BENCHMARK(BM_LoadCorpus)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
