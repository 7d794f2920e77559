#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalObjectList.h"

// Groups the NF-e and the transport documents share.
namespace pcnGruposComuns {

// A party authorised to obtain the document.
struct TautXMLCollectionItem {
    std::u16string CNPJCPF;
};
using TautXMLCollection = TFiscalObjectList<TautXMLCollectionItem>;

// The issuer's technical contact.
struct TinfRespTec {
    std::u16string CNPJ;
    std::u16string xContato;
    std::u16string email;
    std::u16string fone;
    std::int32_t idCSRT = 0;
    std::u16string hashCSRT;
};

}  // namespace pcnGruposComuns
