#pragma once

#include <string>
#include <string_view>

#include "fiscal/nfe/NFeTestDocuments.h"

// Small transport-document texts for the tests, as the bytes of a file.
namespace ctetest {

using nfetest::kDeclaration;
using nfetest::Quando;
using nfetest::TArquivosDeTeste;
using nfetest::Texto;

inline constexpr std::string_view kId = "CTe35190112345678000190570010000000011000000010";
inline constexpr std::string_view kIde = "<ide><cCT>1</cCT><CFOP>5353</CFOP><mod>57</mod></ide>";

// A bare document: body inside infCte, under the root element (CTe, CTeOS or GTVe).
inline std::string Documento(std::string_view body, std::string_view versao = "3.00", std::string_view raiz = "CTe",
                             std::string_view id = kId)
{
    return "<" + std::string(raiz) + " xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"" +
           std::string(id) + "\" versao=\"" + std::string(versao) + "\">" + std::string(body) + "</infCte></" +
           std::string(raiz) + ">";
}

// The document inside its protocol wrapper, authorised under cStat.
inline std::string Processada(std::string_view documento, std::string_view cStat = "100",
                              std::string_view wrapper = "cteProc")
{
    return "<" + std::string(wrapper) + " versao=\"3.00\">" + std::string(documento) +
           "<protCTe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><dhRecbto>2019-05-06T14:30:00-03:00</dhRecbto>"
           "<cStat>" + std::string(cStat) + "</cStat></infProt></protCTe></" + std::string(wrapper) + ">";
}

}  // namespace ctetest
