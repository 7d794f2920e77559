/*
 * Finds event-type descriptions in a family's table by linear search, where the first entry with
 * the type wins. It also reads the state number from the start of an access key.
 */
#include "fiscal/common/EventoDescricao.h"

#include "fiscal/common/FiscalUtilMath.h"

namespace {

const TDescricaoEvento* Descricao(std::span<const TDescricaoEvento> tabela, TpcnTpEvento tipo)
{
    for (const TDescricaoEvento& descricao : tabela)
        if (descricao.Tipo == tipo)
            return &descricao;
    return nullptr;
}

}  // namespace

std::u16string DescricaoCurta(std::span<const TDescricaoEvento> tabela, TpcnTpEvento tipo)
{
    const TDescricaoEvento* descricao = Descricao(tabela, tipo);
    return std::u16string(descricao ? descricao->Curta : u"");
}

std::u16string DescricaoLonga(std::span<const TDescricaoEvento> tabela, TpcnTpEvento tipo)
{
    const TDescricaoEvento* descricao = Descricao(tabela, tipo);
    return std::u16string(descricao ? descricao->Longa : u"Não Definido");
}

std::int32_t UFDaChave(std::u16string_view chave)
{
    std::int32_t uf = 0;
    // A key shorter than two characters is converted as it stands, and a failed conversion gives
    // 0.
    return TryStrToInt(chave.substr(0, 2), uf) ? uf : 0;
}
