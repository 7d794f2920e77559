#pragma once

#include <string>

// A SAT-issued receipt of any number of items, in UTF-8 with its declaration,
// for tests and benchmarks. Item k (from 1) sells "PRD<k>", described as
// "Pão de açúcar nº <k>", in the quantity Quantidade(k), with ICMS, PIS and
// COFINS groups.
namespace cfesintetico {

inline constexpr char kChave[] = "35240112345678000199590000123450000011234567";

// The quantity of item k as written: four decimals.
inline std::string Quantidade(int k)
{
    std::string decimais = std::to_string(k % 10000);
    return std::to_string(k) + "." + std::string(4 - decimais.size(), '0') + decimais;
}

inline std::string Item(int k)
{
    const std::string n = std::to_string(k);
    return "<det nItem=\"" + n + "\"><prod><cProd>PRD" + n + "</cProd><xProd>P\xC3\xA3o de a\xC3\xA7\xC3\xBA" "car n\xC2\xBA " + n +
           "</xProd><CFOP>5102</CFOP><uCom>UN</uCom><qCom>" + Quantidade(k) +
           "</qCom><vUnCom>1.25</vUnCom><vProd>" + n + ".25</vProd><indRegra>A</indRegra><vItem>" + n +
           ".25</vItem></prod><imposto><vItem12741>0.10</vItem12741><ICMS><ICMSSN102><Orig>0</Orig><CSOSN>102</CSOSN>"
           "</ICMSSN102></ICMS><PIS><PISAliq><CST>01</CST><vBC>" + n + ".25</vBC><pPIS>0.0165</pPIS><vPIS>0.02</vPIS>"
           "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>" + n + ".25</vBC><pCOFINS>0.0760</pCOFINS>"
           "<vCOFINS>0.08</vCOFINS></COFINSAliq></COFINS></imposto></det>";
}

inline std::string Recibo(int itens)
{
    std::string texto = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe Id=\"CFe") + kChave +
                        "\" versao=\"0.08\" versaoDadosEnt=\"0.08\" versaoSB=\"010000\"><ide><cUF>35</cUF>"
                        "<mod>59</mod><nserieSAT>900012345</nserieSAT><nCFe>000001</nCFe><dEmi>20240115</dEmi>"
                        "<hEmi>103000</hEmi><tpAmb>2</tpAmb></ide><emit><CNPJ>12345678000199</CNPJ>"
                        "<xNome>Padaria S\xC3\xA3o Jo\xC3\xA3o</xNome></emit><dest/>";
    texto.reserve(texto.size() + static_cast<std::size_t>(itens) * 700);
    for (int k = 1; k <= itens; ++k)
        texto += Item(k);
    return texto + "<total><vCFe>1.00</vCFe></total><pgto><MP><cMP>01</cMP><vMP>1.00</vMP></MP></pgto></infCFe></CFe>";
}

}  // namespace cfesintetico
