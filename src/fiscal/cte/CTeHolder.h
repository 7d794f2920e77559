#pragma once

#include <optional>

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/cte/CTeConhecimentos.h"
#include "fiscal/cte/pcteConversaoCTe.h"

// Raised by the CT-e holder and its document list.
class ECTeHolderException : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};

// The settings every new transport document starts from.
struct TCTeConfiguracoesGeral {
    TModeloCTe ModeloDF = TModeloCTe::moCTe;
    TVersaoCTe VersaoDF = TVersaoCTe::ve300;
    TpcnTipoEmissao FormaEmissao = TpcnTipoEmissao::teNormal;
};

struct TCTeConfiguracoesWebServices {
    TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
};

struct TCTeConfiguracoes {
    TCTeConfiguracoesGeral Geral;
    TCTeConfiguracoesWebServices WebServices;
};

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

private:
    TConhecimentos FConhecimentos;
};
