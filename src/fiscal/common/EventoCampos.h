#pragma once

#include "fiscal/common/FieldTable.h"

#include <string_view>

// What the NF-e and CT-e event tables read alike.

namespace field_detail {

template <auto Member, class G>
void ReadAutorEvento(TLeitor& leitor, const FieldEntry<G>&, G& infEvento)
{
    const std::u16string_view grupo = leitor.Grupo();
    leitor.SetGrupo(grupo.substr(0, grupo.find(u"<detEvento")));
    infEvento.*Member = leitor.rCampoCNPJCPF();
    leitor.SetGrupo(grupo);
}

}  // namespace field_detail

// The event's author, CNPJ or else CPF, read from the infEvento text before
// its details, which may name other parties by CNPJ.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> AutorEventoField(std::u16string_view tag)
{
    return CustomField<Member>(tag, TpcnTipoCampo::tcStr, &field_detail::ReadAutorEvento<Member, G>);
}
