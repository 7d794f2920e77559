#pragma once

#include <optional>

#include "fiscal/common/DFeConfiguracoes.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/cte/CTeConhecimentos.h"
#include "fiscal/cte/pcteConversaoCTe.h"
#include "fiscal/cte/pcteEnvEventoCTe.h"

// Raised by the CT-e holder and its document list.
class ECTeHolderException : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};

// The settings every new transport document starts from.
using TCTeConfiguracoes = TDFeConfiguracoes<TModeloCTe::moCTe, TVersaoCTe::ve300>;

// A document-printing component attached to the holder.
struct TCTeDACTE {
    TpcnTipoImpressao TipoDACTE = TpcnTipoImpressao::tiRetrato;
};

// Holds the transport-document list (CT-e, CT-e OS, GTV-e) for the life of the program.
class TCTeHolder {
public:
    TCTeHolder();
    TCTeHolder(const TCTeHolder&) = delete;
    TCTeHolder& operator=(const TCTeHolder&) = delete;

    TCTeConfiguracoes Configuracoes;
    // No printing component unless one is attached.
    std::optional<TCTeDACTE> DACTE;

    TConhecimentos& Conhecimentos() { return FConhecimentos; }
    const TConhecimentos& Conhecimentos() const { return FConhecimentos; }

    // The CT-e events read.
    pcteEventoCTe::TEventoCTe& EventoCTe() { return FEventoCTe; }
    const pcteEventoCTe::TEventoCTe& EventoCTe() const { return FEventoCTe; }

private:
    TConhecimentos FConhecimentos;
    pcteEventoCTe::TEventoCTe FEventoCTe;
};
