#pragma once

#include "fiscal/cfe/pcnCFeComum.h"
#include "fiscal/common/FieldTable.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <array>

// The kinds of field the SAT layouts read beyond the shared ones, and the
// fields of the groups the receipt and its cancellation share, in reading order.
namespace pcnCFe {
namespace campos_detail {

template <auto Member, class G>
void ReadKept(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    group.*Member = TextOrDefault(AsText(leitor.rCampo(TpcnTipoCampo::tcStr, entry.Tag)), group.*Member, true);
}

template <auto Member, class G>
void ReadKeptCnpjCpf(TLeitor& leitor, const FieldEntry<G>&, G& group)
{
    group.*Member = TextOrDefault(leitor.rCampoCNPJCPF(), group.*Member, true);
}

template <auto Member, const auto& Codes, class G>
void ReadCodeWhenGiven(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    const std::u16string code = AsText(leitor.rCampo(TpcnTipoCampo::tcStr, entry.Tag));
    bool ok = false;
    if (!code.empty())
        group.*Member = CodeToEnum(ok, code, Codes);
}

template <auto Member, const auto& Codes, class G>
void ReadNumberCode(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    bool ok = false;
    group.*Member = CodeToEnum(ok, IntToText(AsInt32(leitor.rCampo(TpcnTipoCampo::tcInt, entry.Tag))), Codes);
}

template <auto Setter, class G>
void ReadDatePart(TLeitor& leitor, const FieldEntry<G>& entry, G& group)
{
    (group.*Setter)(AsDateTime(leitor.rCampo(entry.Kind, entry.Tag)));
}

template <auto Getter, class G>
std::u16string DatePartText(const G& group)
{
    return FieldText((group.*Getter)());
}

}  // namespace campos_detail

// Text that keeps the value already stored when the tag reads blank.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> KeptField(std::u16string_view tag)
{
    return {tag, TpcnTipoCampo::tcStr, &campos_detail::ReadKept<Member, G>, &field_detail::PlainText<Member, G>};
}

// The CNPJ, else the CPF, keeping the value already stored when both are blank.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> KeptCnpjCpfField()
{
    return {u"CNPJCPF", TpcnTipoCampo::tcStr, &campos_detail::ReadKeptCnpjCpf<Member, G>,
            &field_detail::PlainText<Member, G>};
}

// An enumeration read through its code table only when the tag holds text.
template <auto Member, const auto& Codes, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> GivenCodeField(std::u16string_view tag)
{
    using E = field_detail::TypeOf<Member>;
    return {tag, TpcnTipoCampo::tcStr, &campos_detail::ReadCodeWhenGiven<Member, Codes, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// An enumeration whose code is the decimal text of the tag's digits (0 when
// there are none).
template <auto Member, const auto& Codes, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> NumberCodeField(std::u16string_view tag)
{
    using E = field_detail::TypeOf<Member>;
    return {tag, TpcnTipoCampo::tcInt, &campos_detail::ReadNumberCode<Member, Codes, G>,
            &field_detail::CodeText<Member, &field_detail::ByTableToCode<Codes, E>, G>};
}

// The date or the time part of the issue date-time.
template <class G, auto Getter, auto Setter>
constexpr FieldEntry<G> DatePartField(std::u16string_view tag, TpcnTipoCampo kind)
{
    return {tag, kind, &campos_detail::ReadDatePart<Setter, G>, &campos_detail::DatePartText<Getter, G>};
}

template <class G>
constexpr FieldEntry<G> dEmiField()
{
    return DatePartField<G, &TDataHoraEmissao::dEmi, &TDataHoraEmissao::SetdEmi>(u"dEmi", TpcnTipoCampo::tcDatCFe);
}

template <class G>
constexpr FieldEntry<G> hEmiField()
{
    return DatePartField<G, &TDataHoraEmissao::hEmi, &TDataHoraEmissao::SethEmi>(u"hEmi", TpcnTipoCampo::tcHorCFe);
}

using enum TpcnTipoCampo;

// ide up to cDV; the receipt reads tpAmb between these and the rest.
inline constexpr auto CamposIdeEmissao = std::to_array<FieldEntry<TIdeSAT>>({
    Field<&TIdeSAT::cUF>(u"cUF"),
    Field<&TIdeSAT::cNF>(u"cNF"),
    Field<&TIdeSAT::modelo>(u"mod"),
    Field<&TIdeSAT::nserieSAT>(u"nserieSAT"),
    Field<&TIdeSAT::nCFe>(u"nCFe"),
    dEmiField<TIdeSAT>(),
    hEmiField<TIdeSAT>(),
    Field<&TIdeSAT::cDV>(u"cDV"),
});
inline constexpr auto CamposIdeCaixa = std::to_array<FieldEntry<TIdeSAT>>({
    Field<&TIdeSAT::CNPJ>(u"CNPJ", tcEsp),
    Field<&TIdeSAT::signAC>(u"signAC"),
    Field<&TIdeSAT::assinaturaQRCODE>(u"assinaturaQRCODE"),
    Field<&TIdeSAT::numeroCaixa>(u"numeroCaixa"),
});

inline constexpr auto CamposEnderEmit = std::to_array<FieldEntry<TenderEmit>>({
    Field<&TenderEmit::xLgr>(u"xLgr"),
    Field<&TenderEmit::nro>(u"nro"),
    Field<&TenderEmit::xCpl>(u"xCpl"),
    Field<&TenderEmit::xBairro>(u"xBairro"),
    Field<&TenderEmit::xMun>(u"xMun"),
    Field<&TenderEmit::CEP>(u"CEP"),
});

// xCampo is the group's attribute.
inline constexpr auto CamposObsFisco = std::to_array<FieldEntry<TobsFiscoCollectionItem>>({
    HandField<&TobsFiscoCollectionItem::xCampo>(u"xCampo"),
    Field<&TobsFiscoCollectionItem::xTexto>(u"xTexto"),
});

// An obsFisco group cut last: its attribute and its text.
inline void LerItemObsFisco(TLeitor& Leitor, TobsFiscoCollectionItem& Obs)
{
    Obs.xCampo = AsText(Leitor.rAtributo(u"xCampo"));
    ReadFields(Leitor, CamposObsFisco, Obs);
}

}  // namespace pcnCFe
