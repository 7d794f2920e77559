#pragma once

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalUtilMath.h"

#include <string>
#include <string_view>

// Field kinds of the transport documents that the shared field table lacks.
namespace pcteCTe {

namespace campo_detail {

using field_detail::ClassOf;
using field_detail::TypeOf;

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

template <auto Member, const auto& Codes, class G>
void ReadCodeIfPresent(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    const std::u16string code = Texto(leitor, entry.Tag);
    bool ok = false;
    if (!code.empty())
        group.*Member = CodeToEnum(ok, code, Codes);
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

// An enumeration read through its code table, left as it is when the tag is
// absent or empty.
template <auto Member, const auto& Codes, class G = campo_detail::ClassOf<Member>>
constexpr FieldEntry<G> CodeFieldIfPresent(std::u16string_view tag)
{
    using E = campo_detail::TypeOf<Member>;
    return {tag, TpcnTipoCampo::tcStr, &campo_detail::ReadCodeIfPresent<Member, Codes, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// An enumeration the reader sets by hand, listed with its code.
template <auto Member, auto ToCode, class G = campo_detail::ClassOf<Member>>
constexpr FieldEntry<G> HandCodeField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, nullptr, &field_detail::CodeText<Member, ToCode, G>};
}

}  // namespace pcteCTe
