#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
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

// The invoice of a billing.
struct TFat {
    std::u16string nFat;
    Currency vOrig{};
    Currency vDesc{};
    Currency vLiq{};
};

// An instalment of a billing.
struct TDupCollectionItem {
    std::u16string nDup;
    TDateTime dVenc{};
    Currency vDup{};
};
using TDupCollection = TFiscalObjectList<TDupCollectionItem>;

}  // namespace pcnGruposComuns
