#pragma once

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalUtilMath.h"

#include <string>
#include <string_view>
#include <type_traits>

// Field kinds of the transport documents that the shared field table lacks.
namespace pcteCTe {

namespace campo_detail {

using field_detail::ClassOf;

inline std::u16string Texto(TLeitor& leitor, std::u16string_view tag)
{
    return AsText(leitor.rCampo(TpcnTipoCampo::tcStr, tag));
}

template <auto Member, class G>
void ReadIntText(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    group.*Member = StrToInt(Texto(leitor, entry.Tag));
}

template <auto Member, class G>
void ReadTimeText(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    group.*Member = StrToTime(Texto(leitor, entry.Tag));
}

template <auto Member, class G>
void ReadOrdinalText(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    using E = field_detail::TypeOf<Member>;
    group.*Member = static_cast<E>(static_cast<std::underlying_type_t<E>>(StrToInt(Texto(leitor, entry.Tag))));
}

}  // namespace campo_detail

// An integer written as text: an empty or non-integer text raises EConvertError.
template <auto Member, class G = campo_detail::ClassOf<Member>>
constexpr FieldEntry<G> IntTextField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, &campo_detail::ReadIntText<Member, G>, &field_detail::PlainText<Member, G>};
}

// A time of day written as text: an empty or malformed text raises EConvertError.
template <auto Member, class G = campo_detail::ClassOf<Member>>
constexpr FieldEntry<G> TimeTextField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, &campo_detail::ReadTimeText<Member, G>, &field_detail::PlainText<Member, G>};
}

// An enumeration whose ordinal is written as integer text, shown by its code;
// an empty or non-integer text raises EConvertError. A number outside the
// enumeration is kept by its low byte.
template <auto Member, auto ToCode, class G = campo_detail::ClassOf<Member>>
constexpr FieldEntry<G> OrdinalTextField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, &campo_detail::ReadOrdinalText<Member, G>,
            &field_detail::CodeText<Member, ToCode, G>};
}

}  // namespace pcteCTe
