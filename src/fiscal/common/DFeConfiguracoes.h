#pragma once

#include "fiscal/common/pcnConversaoDocumento.h"

// The settings every new document of a family starts from: its model and
// layout version, the form of issue, and the environment of its web services.
template <auto kModeloDF, auto kVersaoDF>
struct TDFeConfiguracoes {
    struct TGeral {
        decltype(kModeloDF) ModeloDF = kModeloDF;
        decltype(kVersaoDF) VersaoDF = kVersaoDF;
        TpcnTipoEmissao FormaEmissao = TpcnTipoEmissao::teNormal;
    };
    struct TWebServices {
        TpcnTipoAmbiente Ambiente = TpcnTipoAmbiente::taHomologacao;
    };

    TGeral Geral;
    TWebServices WebServices;
};
