/*
 * Implements TveicProd::CombDescricao, which turns the fuel code kept as text in tpComb into the
 * matching labelled entry of a fixed table.
 */
#include "fiscal/nfe/pcnNFeItens.h"

#include <array>
#include <string_view>

#include "fiscal/common/FiscalUtilMath.h"

namespace pcnNFe {

std::u16string TveicProd::CombDescricao() const
{
    // Built once as a static constant, and each label begins with its own two-digit code.
    static constexpr auto descricoes = std::to_array<std::u16string_view>({
        u"01 - ALCOOL",
        u"02 - GASOLINA",
        u"03 - DIESEL",
        u"04 - GASOGENIO",
        u"05 - GAS METANO",
        u"06 - ELETRICO/FONTE INTERNA",
        u"07 - ELETRICO/FONTE EXTERNA",
        u"08 - GASOL/GAS NATURAL COMBUSTIVEL",
        u"09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
        u"10 - DIESEL/GAS NATURAL COMBUSTIVEL",
        u"11 - VIDE/CAMPO/OBSERVACAO",
        u"12 - ALCOOL/GAS NATURAL VEICULAR",
        u"13 - GASOLINA/GAS NATURAL VEICULAR",
        u"14 - DIESEL/GAS NATURAL VEICULAR",
        u"15 - GAS NATURAL VEICULAR",
        u"16 - ALCOOL/GASOLINA",
        u"17 - GASOLINA/ALCOOL/GAS NATURAL",
        u"18 - GASOLINA/ELETRICO",
    });
    // Codes 1 to 18 map to index code − 1, so "2" gives "02 - GASOLINA". Text that TryStrToInt
    // rejects, or a number outside that range such as 0 or 19, returns tpComb unchanged.
    std::int32_t codigo = 0;
    if (!TryStrToInt(tpComb, codigo) || codigo < 1 || codigo > static_cast<std::int32_t>(descricoes.size()))
        return tpComb;
    return std::u16string(descricoes[static_cast<std::size_t>(codigo) - 1]);
}

}  // namespace pcnNFe
