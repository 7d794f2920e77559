#pragma once

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/pcnGruposComuns.h"

#include <array>

// The plain fields of the shared groups, in reading order.
namespace pcnGruposComuns {

inline constexpr auto CamposAutXML = std::to_array<FieldEntry<TautXMLCollectionItem>>({
    CnpjCpfField<&TautXMLCollectionItem::CNPJCPF>(),
});

inline constexpr auto CamposInfRespTec = std::to_array<FieldEntry<TinfRespTec>>({
    Field<&TinfRespTec::CNPJ>(u"CNPJ"),
    Field<&TinfRespTec::xContato>(u"xContato"),
    Field<&TinfRespTec::email>(u"email"),
    Field<&TinfRespTec::fone>(u"fone"),
    Field<&TinfRespTec::idCSRT>(u"idCSRT"),
    Field<&TinfRespTec::hashCSRT>(u"hashCSRT"),
});

}  // namespace pcnGruposComuns
