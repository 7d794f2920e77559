#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/pcnConversaoDocumento.h"

namespace pcnNFe {

// The authorisation protocol of a document (the protNFe group).
struct TProcNFe {
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
    std::u16string verAplic;
    std::u16string chNFe;
    TDateTime dhRecbto{};
    std::u16string nProt;
    std::u16string digVal;
    std::int32_t cStat = 0;
    std::u16string xMotivo;
    std::u16string Versao;
    std::int32_t cMsg = 0;
    std::u16string xMsg;
    // Used only when a document is written out; reading leaves them untouched.
    std::u16string PathNFe;
    std::u16string PathRetConsReciNFe;
    std::u16string PathRetConsSitNFe;
    std::u16string XML_NFe;
    std::u16string XML_prot;
};

}  // namespace pcnNFe
