#pragma once

#include "fiscal/common/pcnConversaoEvento.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What the NF-e and CT-e event models share: the descriptions of event types,
// one table per family, and the state in an access key.

struct TDescricaoEvento {
    TpcnTpEvento Tipo;
    std::u16string_view Curta;
    std::u16string_view Longa;
};

// A type whose long description is its short one.
constexpr TDescricaoEvento DescricaoIgual(TpcnTpEvento tipo, std::u16string_view descricao)
{
    return {tipo, descricao, descricao};
}

// The short description of a type; "" for a type the table lacks.
std::u16string DescricaoCurta(std::span<const TDescricaoEvento> tabela, TpcnTpEvento tipo);
// The long description of a type; "Não Definido" for a type the table lacks.
std::u16string DescricaoLonga(std::span<const TDescricaoEvento> tabela, TpcnTpEvento tipo);

// The first two characters of an access key as a number; 0 when they are none.
std::int32_t UFDaChave(std::u16string_view chave);
