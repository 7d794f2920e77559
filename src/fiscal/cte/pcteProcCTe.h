#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/pcnConversao.h"

namespace pcteCTe {

// The authorisation protocol of a transport document (the protCTe group).
struct TProcCTe {
    // Used only when a protocol file is written; reading leaves them untouched.
    std::u16string PathCTe;
    std::u16string PathRetConsReciCTe;
    std::u16string PathRetConsSitCTe;
    TpcnTipoAmbiente tpAmb{};
    std::u16string verAplic;
    std::u16string chCTe;
    TDateTime dhRecbto{};
    std::u16string nProt;
    std::u16string digVal;
    std::int32_t cStat = 0;
    std::u16string xMotivo;
    std::u16string Id;
    std::u16string Versao;
    std::int32_t cMsg = 0;
    std::u16string xMsg;
    std::u16string XML_CTe;
    std::u16string XML_prot;
};

}  // namespace pcteCTe
