#pragma once

#include "fiscal/common/ConversionEngine.h"
#include "fiscal/common/FieldText.h"
#include "fiscal/common/FieldValue.h"
#include "fiscal/common/pcnLeitor.h"
#include "fiscal/common/pcnTipoCampo.h"

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <functional>
#include <type_traits>

// Field tables: the plain fields of a model group, described once and read by
// one function. A table lists, in reading order, each field's tag, the kind
// the tag reader converts it by, the layout versions that carry it, and how
// its value is stored in the group and written back as text. Groups, lists,
// version branches and special values stay hand-written around the tables.
//
//   inline constexpr auto CamposEmit = std::to_array<FieldEntry<TEmit>>({
//       CnpjCpfField<&TEmit::CNPJCPF>(),
//       Field<&TEmit::xNome>(u"xNome"),
//       CodeField<&TEmit::CRT, CRTCodes>(u"CRT"),
//   });
//   ReadFields(Leitor, CamposEmit, NFe.Emit);

template <class G>
struct FieldEntry {
    std::u16string_view Tag;
    TpcnTipoCampo Kind = TpcnTipoCampo::tcStr;
    // Reads the field from the reader's current group into the group; null
    // for a field the reader fills by hand (listed for its text only).
    void (*Read)(TLeitor& leitor, const FieldEntry& entry, G& group) = nullptr;
    // The stored value as stable text: FieldText, enumerations as their codes.
    std::u16string (*Text)(const G& group) = nullptr;
    // Read in the layout versions from FromVersion up to, not including, BeforeVersion.
    double FromVersion = 0;
    double BeforeVersion = std::numeric_limits<double>::infinity();

    constexpr FieldEntry From(double version) const
    {
        FieldEntry entry = *this;
        entry.FromVersion = version;
        return entry;
    }
    constexpr FieldEntry Before(double version) const
    {
        FieldEntry entry = *this;
        entry.BeforeVersion = version;
        return entry;
    }
    constexpr bool InVersion(double version) const { return version >= FromVersion && version < BeforeVersion; }
};

template <class G>
using FieldTable = std::span<const FieldEntry<G>>;

// Reads, in table order, every field the version carries; a group without
// version gates reads with version 0.
template <class G>
void ReadFields(TLeitor& leitor, FieldTable<G> table, G& group, double version = 0)
{
    for (const FieldEntry<G>& entry : table)
        if (entry.Read && entry.InVersion(version))
            entry.Read(leitor, entry, group);
}

template <class G, std::size_t N>
void ReadFields(TLeitor& leitor, const std::array<FieldEntry<G>, N>& table, G& group, double version = 0)
{
    ReadFields(leitor, FieldTable<G>(table), group, version);
}

namespace field_detail {

template <class M>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member>
using ClassOf = typename MemberPointer<decltype(Member)>::Class;
template <auto Member>
using TypeOf = typename MemberPointer<decltype(Member)>::Type;

template <class T>
constexpr TpcnTipoCampo DefaultKind()
{
    if constexpr (std::is_same_v<T, std::int32_t>)
        return TpcnTipoCampo::tcInt;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return TpcnTipoCampo::tcInt64;
    else
        return TpcnTipoCampo::tcStr;
}

template <class T>
T Stored(FieldValue&& value)
{
    if constexpr (std::is_same_v<T, std::u16string>)
        return std::holds_alternative<std::u16string>(value) ? std::get<std::u16string>(std::move(value))
                                                            : AsText(value);
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return AsInt32(value);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return AsInt64(value);
    else if constexpr (std::is_same_v<T, double>)
        return AsDouble(value);
    else if constexpr (std::is_same_v<T, Currency>)
        return AsCurrency(value);
    else
        return AsDateTime(value);
}

template <auto Member, class G>
void ReadPlain(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    group.*Member = Stored<TypeOf<Member>>(leitor.rCampo(entry.Kind, entry.Tag));
}

template <auto Member, class G>
std::u16string PlainText(const G& group)
{
    return FieldText(group.*Member);
}

template <auto Member, auto CodeTo, class G>
void ReadCode(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    bool ok = false;
    group.*Member = CodeTo(ok, AsText(leitor.rCampo(TpcnTipoCampo::tcStr, entry.Tag)));
}

// An enumeration's code; a value without one shows as "#" and its ordinal.
template <auto Member, auto ToCode, class G>
std::u16string CodeText(const G& group)
{
    const auto value = group.*Member;
    std::u16string code = ToCode(value);
    return code.empty() ? u"#" + FieldText(std::int32_t{Ordinal(value)}) : code;
}

template <const auto& Codes>
auto CodeToByTable(bool& ok, std::u16string_view s) noexcept
{
    return CodeToEnum(ok, s, Codes);
}

template <const auto& Codes, class E>
std::u16string ByTableToCode(E value)
{
    return EnumToCode(value, Codes);
}

template <auto Member, class G>
void ReadCnpjCpf(TLeitor& leitor, const FieldEntry<G>&, G& group)
{
    group.*Member = leitor.rCampoCNPJCPF();
}

template <auto Member, const auto& Codes, class G>
void ReadCodeIfPresent(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    const std::u16string code = AsText(leitor.rCampo(TpcnTipoCampo::tcStr, entry.Tag));
    bool ok = false;
    if (!code.empty())
        group.*Member = CodeToEnum(ok, code, Codes);
}

// The decimal text of a whole number; another number keeps its fraction and
// so matches no code.
std::u16string NumberCode(double value);

template <auto Member, const auto& Codes, class G>
void ReadNumberCode(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    bool ok = false;
    group.*Member = CodeToEnum(ok, NumberCode(AsDouble(leitor.rCampo(entry.Kind, entry.Tag))), Codes);
}

template <auto Member, class G>
void ReadAttribute(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    group.*Member = Stored<TypeOf<Member>>(leitor.rAtributo(entry.Tag));
}

template <auto Get, auto Set, class G>
void ReadProperty(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    using T = std::remove_cvref_t<std::invoke_result_t<decltype(Get), const G&>>;
    // Called on the class that declares the setter, which may be a base of G.
    auto& owner = static_cast<ClassOf<Set>&>(group);
    (owner.*Set)(Stored<T>(leitor.rCampo(entry.Kind, entry.Tag)));
}

template <auto Get, class G>
std::u16string PropertyText(const G& group)
{
    const auto& owner = static_cast<const ClassOf<Get>&>(group);
    return FieldText((owner.*Get)());
}

}  // namespace field_detail

// A field stored as the tag reader converts it: text, integers, money,
// floating numbers and dates (these three need their kind).
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> Field(std::u16string_view tag,
                              TpcnTipoCampo kind = field_detail::DefaultKind<field_detail::TypeOf<Member>>())
{
    return {tag, kind, &field_detail::ReadPlain<Member, G>, &field_detail::PlainText<Member, G>};
}

// An enumeration read through its code table (the text of the tag, decoded);
// a code the table lacks gives the table's first value.
template <auto Member, const auto& Codes, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> CodeField(std::u16string_view tag)
{
    using E = field_detail::TypeOf<Member>;
    return {tag, TpcnTipoCampo::tcStr, &field_detail::ReadCode<Member, &field_detail::CodeToByTable<Codes>, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// An enumeration read and written through conversion functions of its own.
template <auto Member, auto CodeTo, auto ToCode, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> ConvertedField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, &field_detail::ReadCode<Member, CodeTo, G>,
            &field_detail::CodeText<Member, ToCode, G>};
}

// The CNPJ, or the CPF when the CNPJ is blank.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> CnpjCpfField()
{
    return {u"CNPJCPF", TpcnTipoCampo::tcStr, &field_detail::ReadCnpjCpf<Member, G>,
            &field_detail::PlainText<Member, G>};
}

// An enumeration read through its code table only when the tag holds text;
// otherwise it keeps its value.
template <auto Member, const auto& Codes, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> CodeFieldIfPresent(std::u16string_view tag)
{
    using E = field_detail::TypeOf<Member>;
    return {tag, TpcnTipoCampo::tcStr, &field_detail::ReadCodeIfPresent<Member, Codes, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// An enumeration whose code is the decimal text of a number read by kind
// ("07" read as an integer gives the code "7").
template <auto Member, const auto& Codes, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> NumberCodeField(std::u16string_view tag, TpcnTipoCampo kind = TpcnTipoCampo::tcInt)
{
    using E = field_detail::TypeOf<Member>;
    return {tag, kind, &field_detail::ReadNumberCode<Member, Codes, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// The value of the group's attribute of that name (rAtributo); an integer
// member raises when it is absent or no whole number.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> AttributeField(std::u16string_view attribute)
{
    return {attribute, TpcnTipoCampo::tcStr, &field_detail::ReadAttribute<Member, G>,
            &field_detail::PlainText<Member, G>};
}

// A value kept behind a getter and a setter, read by kind.
template <auto Get, auto Set, class G = field_detail::ClassOf<Get>>
constexpr FieldEntry<G> PropertyField(std::u16string_view tag, TpcnTipoCampo kind = TpcnTipoCampo::tcStr)
{
    return {tag, kind, &field_detail::ReadProperty<Get, Set, G>, &field_detail::PropertyText<Get, G>};
}

// A value behind a getter that the reader does not fill, listed for its text.
template <auto Get, class G = field_detail::ClassOf<Get>>
constexpr FieldEntry<G> HandProperty(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, nullptr, &field_detail::PropertyText<Get, G>};
}

// A field with a reading of its own.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> CustomField(std::u16string_view tag, TpcnTipoCampo kind,
                                    void (*read)(TLeitor&, const FieldEntry<G>&, G&))
{
    return {tag, kind, read, &field_detail::PlainText<Member, G>};
}

// A field the reader fills by hand, listed for its text.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> HandField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, nullptr, &field_detail::PlainText<Member, G>};
}

// An enumeration the reader sets by hand, listed with its code.
template <auto Member, auto ToCode, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> HandCodeField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, nullptr, &field_detail::CodeText<Member, ToCode, G>};
}
