#pragma once

// The shared conversion module: enumerations of the fiscal documents, their
// code conversions, the event types and the event-type registry.

#include "fiscal/common/ConversionEngine.h"
#include "fiscal/common/EventTypeRegistry.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/pcnConversaoDocumento.h"
#include "fiscal/common/pcnConversaoEvento.h"
#include "fiscal/common/pcnConversaoImposto.h"
#include "fiscal/common/pcnConversaoPagamento.h"
#include "fiscal/common/pcnConversaoTransporte.h"

#include <string>
#include <string_view>

FISCAL_ENUMERATION(TSchemaDFe,
    schresNFe,
    schresEvento,
    schprocNFe,
    schprocEventoNFe,
    schresCTe,
    schprocCTe,
    schprocCTeOS,
    schprocEventoCTe,
    schresMDFe,
    schprocMDFe,
    schprocEventoMDFe,
    schresBPe,
    schprocBPe,
    schprocEventoBPe,
    schprocGTVe);

inline constexpr auto SchemaDFeNames = [] {
    using enum TSchemaDFe;
    return std::to_array<CodeEntry<TSchemaDFe>>({
        {u"schresNFe", schresNFe},
        {u"schresEvento", schresEvento},
        {u"schprocNFe", schprocNFe},
        {u"schprocEventoNFe", schprocEventoNFe},
        {u"schresCTe", schresCTe},
        {u"schprocCTe", schprocCTe},
        {u"schprocCTeOS", schprocCTeOS},
        {u"schprocEventoCTe", schprocEventoCTe},
        {u"schresMDFe", schresMDFe},
        {u"schprocMDFe", schprocMDFe},
        {u"schprocEventoMDFe", schprocEventoMDFe},
        {u"schresBPe", schresBPe},
        {u"schprocBPe", schprocBPe},
        {u"schprocEventoBPe", schprocEventoBPe},
        {u"schprocGTVe", schprocGTVe},
    });
}();

// Raised by CodeToSchemaDFe for a name that is no TSchemaDFe value.
class ESchemaDFeException : public EFiscalException {
public:
    using EFiscalException::EFiscalException;
};

// A schema file name ("resNFe_v1.01.xsd") or value name ("schprocCTe") to its
// value; raises ESchemaDFeException for any other name.
TSchemaDFe CodeToSchemaDFe(std::u16string_view s);

// Two-letter abbreviation of a federative unit's IBGE code; "" for an unknown code.
std::u16string UFCodeToLetters(int code);
