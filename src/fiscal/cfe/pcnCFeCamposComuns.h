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

template <class G>
constexpr FieldEntry<G> dEmiField()
{
    return PropertyField<&TDataHoraEmissao::dEmi, &TDataHoraEmissao::SetdEmi, G>(u"dEmi", TpcnTipoCampo::tcDatCFe);
}

template <class G>
constexpr FieldEntry<G> hEmiField()
{
    return PropertyField<&TDataHoraEmissao::hEmi, &TDataHoraEmissao::SethEmi, G>(u"hEmi", TpcnTipoCampo::tcHorCFe);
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
