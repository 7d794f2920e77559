#pragma once

#include <optional>

#include "fiscal/common/DFeConfiguracoes.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/pcnConversaoDocumento.h"
#include "fiscal/nfe/NFeNotasFiscais.h"
#include "fiscal/nfe/pcnConversaoNFe.h"
#include "fiscal/nfe/pcnEnvEventoNFe.h"

// Raised by the NF-e holder and its document list.
class ENFeHolderException : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};

// The settings every new NF-e document starts from.
using TNFeConfiguracoes = TDFeConfiguracoes<TpcnModeloDF::moNFe, TpcnVersaoDF::ve400>;

// A document-printing component attached to the holder.
struct TNFeDANFE {
    TpcnTipoImpressao TipoDANFE = TpcnTipoImpressao::tiRetrato;
};

// Holds the NF-e document list and the NF-e event holder for the life of the program.
class TNFeHolder {
public:
    TNFeHolder();
    TNFeHolder(const TNFeHolder&) = delete;
    TNFeHolder& operator=(const TNFeHolder&) = delete;

    TNFeConfiguracoes Configuracoes;
    // No printing component unless one is attached.
    std::optional<TNFeDANFE> DANFE;

    TNotasFiscais& NotasFiscais() { return FNotasFiscais; }
    const TNotasFiscais& NotasFiscais() const { return FNotasFiscais; }

    pcnEventoNFe::TEventoNFe& EventoNFe() { return FEventoNFe; }
    const pcnEventoNFe::TEventoNFe& EventoNFe() const { return FEventoNFe; }

private:
    TNotasFiscais FNotasFiscais;
    pcnEventoNFe::TEventoNFe FEventoNFe;
};
