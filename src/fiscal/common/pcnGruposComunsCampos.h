/*
 * Lists, for each shared group, its fields as entries that bind a struct member to its tag name
 * and, where the member is not plain text, to a field kind.
 */
#pragma once

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/pcnGruposComuns.h"

#include <array>

// The plain fields of the shared groups, in reading order.
namespace pcnGruposComuns {

using enum TpcnTipoCampo;

// The one entry is built by CnpjCpfField with no tag name given, unlike every other entry in these
// tables.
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

// tcDe2 is one of the decimal kinds: read as a float, or as digits with two implied decimals when
// FloatIsIntString is set.
inline constexpr auto CamposFat = std::to_array<FieldEntry<TFat>>({
    Field<&TFat::nFat>(u"nFat"),
    Field<&TFat::vOrig>(u"vOrig", tcDe2),
    Field<&TFat::vDesc>(u"vDesc", tcDe2),
    Field<&TFat::vLiq>(u"vLiq", tcDe2),
});

// tcDat content is read as yyyy-mm-dd.
inline constexpr auto CamposDup = std::to_array<FieldEntry<TDupCollectionItem>>({
    Field<&TDupCollectionItem::nDup>(u"nDup"),
    Field<&TDupCollectionItem::dVenc>(u"dVenc", tcDat),
    Field<&TDupCollectionItem::vDup>(u"vDup", tcDe2),
});

}  // namespace pcnGruposComuns
