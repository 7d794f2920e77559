#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/nfe/pcnEventoNFe.h"

namespace pcnEventoNFe {

struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TFiscalObjectList<TRetInfEventoCollectionItem>;

// Reads the text in Leitor: an event ("evento"), the authority's reply to one
// ("retEvento") or to a batch ("retEnvEvento"), or both; and holds what it read.
class TRetEventoNFe {
public:
    std::int64_t idLote = 0;
    TLeitor Leitor;
    std::u16string versao;
    TpcnTipoAmbiente tpAmb{};
    std::u16string verAplic;
    std::int32_t cOrgao = 0;
    std::int32_t cStat = 0;
    std::u16string xMotivo;
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEventoCollection retEvento;
    std::string XML;

    // True when an event or a reply was found and read without error. Never
    // raises: on an error it returns false, keeping what was read until then.
    bool LerXml() noexcept;

private:
    bool LerEvento();
    bool LerRetorno();
};

}  // namespace pcnEventoNFe
