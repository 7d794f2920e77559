// Loading NF-e files: time per document for files of 1 to 500 concatenated
// documents (it should stay flat), and the throughput on the corpus files.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "fiscal/nfe/NFeHolder.h"

namespace {

// One signed document of about 10 KB with a few items, wrapped with its
// protocol when asked.
std::string Documento(int numero, bool wrapped)
{
    const std::string chave = "3524051234567800019555001" + bench::Numero(numero, 9) + "1876543213";
    std::string itens;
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
    bench::LoadConcatenated(state, "NFeLoaderBench", holder.NotasFiscais(), Documento);
}
BENCHMARK(BM_LoadConcatenatedDocuments)
    ->ArgsProduct({{1, 10, 100, 500}, {0, 1}})
    ->ArgNames({"docs", "wrapped"})
    ->Unit(benchmark::kMillisecond);

// Every NF-e file of the corpus, cleared and loaded as the recogniser does.
void BM_LoadCorpus(benchmark::State& state)
{
    TNFeHolder holder;
    bench::LoadCorpus(state, "nfe", holder.NotasFiscais());
}
BENCHMARK(BM_LoadCorpus)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
