#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/cte/pcteEventoCTe.h"

namespace pcteEventoCTe {

struct TRetInfEventoCollectionItem {
    TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TFiscalObjectList<TRetInfEventoCollectionItem>;

// Reads a CT-e event text in Leitor: the event request ("eventoCTe" or
// "evento"), the authority's reply ("retEnvEvento", "retEventoCTe" or
// "retEvento"), or both; and holds what it read.
class TRetEventoCTe {
public:
    TLeitor Leitor;
    std::int64_t idLote = 0;  // never read
    std::u16string versao;  // of the reply group
    // The last reply entry's.
    TpcnTipoAmbiente tpAmb{};
    std::u16string verAplic;  // never read
    std::int32_t cOrgao = 0;  // never read
    std::int32_t cStat = 0;
    std::u16string xMotivo;
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEventoCollection retEvento;
    std::u16string XML;  // never read

    // True when an event or a reply group was read without error. Never
    // raises: a value that does not convert (a bad date) gives false and
    // leaves what was read so far.
    bool LerXml() noexcept;

private:
    bool LerEvento();
    void LerDetEvento();
    void LerInfCorrecao();
    void LerInfGTV();
    void LerInfEntrega();
    bool LerRetorno();
};

}  // namespace pcteEventoCTe
