#pragma once

#include "fiscal/common/FieldTable.h"
#include "fiscal/common/FiscalUtilEncoding.h"

#include <string_view>

// What the NF-e and CT-e event tables read alike.

namespace field_detail {

template <auto Member, class G>
void ReadAutorEvento(TLeitor& leitor, const FieldEntry<G>&, G& infEvento)
{
    const std::string_view grupo = leitor.Grupo();
    leitor.SetGrupo(grupo.substr(0, grupo.find("<detEvento")));
    infEvento.*Member = leitor.rCampoCNPJCPF();
    leitor.SetGrupo(grupo);
}

}  // namespace field_detail

// Cuts the group tag at level nivel, as rExtrai does, and answers whether it
// was found with its end tag: the start tag alone, which a text without the
// end tag gives when it starts with it, is no event.
inline bool LerGrupoCompleto(TLeitor& leitor, int nivel, std::u16string_view tag)
{
    const std::string_view grupo = leitor.rExtrai(nivel, tag);
    return grupo.find("</" + TextToUtf8Bytes(tag)) != std::string_view::npos;
}

// The event's author, CNPJ or else CPF, read from the infEvento text before
// its details, which may name other parties by CNPJ.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> AutorEventoField(std::u16string_view tag)
{
    return CustomField<Member>(tag, TpcnTipoCampo::tcStr, &field_detail::ReadAutorEvento<Member, G>);
}
