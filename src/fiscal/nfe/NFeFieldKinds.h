#pragma once

#include <cmath>
#include <string>

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/FiscalUtilStrings.h"

// Field kinds of the NF-e tables beyond the shared ones.
namespace nfe_field_detail {

// The decimal text of a whole number; another number keeps its fraction and
// so matches no code.
inline std::u16string NumberCode(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e18)
        return IntToText(static_cast<std::int64_t>(value));
    return FieldText(value);
}

template <auto Member, const auto& Codes, class G>
void ReadNumberCode(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    bool ok = false;
    group.*Member = CodeToEnum(ok, NumberCode(AsDouble(leitor.rCampo(entry.Kind, entry.Tag))), Codes);
}

template <auto Member, class G>
void ReadAttribute(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    group.*Member = field_detail::Stored<field_detail::TypeOf<Member>>(leitor.rAtributo(entry.Tag));
}

}  // namespace nfe_field_detail

// An enumeration whose code is the decimal text of a number read by kind
// ("07" read as an integer gives the code "7").
template <auto Member, const auto& Codes, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> NumberCodeField(std::u16string_view tag, TpcnTipoCampo kind = TpcnTipoCampo::tcInt)
{
    using E = field_detail::TypeOf<Member>;
    return {tag, kind, &nfe_field_detail::ReadNumberCode<Member, Codes, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// The value of the first attribute of that name in the group; an integer
// member raises when it is absent or no whole number.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> AttributeField(std::u16string_view attribute)
{
    return {attribute, TpcnTipoCampo::tcStr, &nfe_field_detail::ReadAttribute<Member, G>,
            &field_detail::PlainText<Member, G>};
}

