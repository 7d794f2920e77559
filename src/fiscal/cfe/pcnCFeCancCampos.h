#pragma once

#include "fiscal/cfe/pcnCFeCamposComuns.h"
#include "fiscal/cfe/pcnCFeCanc.h"

#include <array>

// The plain fields of the CF-e cancellation's groups, in reading order.
namespace pcnCFeCanc {

// Id, versao and chCanc are the group's attributes; the date and time are
// the first in the group.
inline constexpr auto CamposInfCFe = std::to_array<FieldEntry<TInfCFe>>({
    HandField<&TInfCFe::ID>(u"Id"),
    HandField<&TInfCFe::versao>(u"versao"),
    HandField<&TInfCFe::chCanc>(u"chCanc"),
    pcnCFe::dEmiField<TInfCFe>(),
    pcnCFe::hEmiField<TInfCFe>(),
});

inline constexpr auto CamposEmit = std::to_array<FieldEntry<TEmit>>({
    CnpjCpfField<&TEmit::CNPJ>(),
    Field<&TEmit::xNome>(u"xNome"),
    Field<&TEmit::xFant>(u"xFant"),
    Field<&TEmit::IE>(u"IE"),
    Field<&TEmit::IM>(u"IM"),
});

inline constexpr auto CamposDest = std::to_array<FieldEntry<TDest>>({
    CnpjCpfField<&TDest::CNPJCPF>(),
});

inline constexpr auto CamposTotal = std::to_array<FieldEntry<TTotal>>({
    Field<&TTotal::vCFe>(u"vCFe", TpcnTipoCampo::tcDe2),
});

}  // namespace pcnCFeCanc
