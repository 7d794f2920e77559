/*
 * Removes every CR LF pair from an NF-e's item groups text, copying only when at least one pair is
 * present.
 */
#include "fiscal/nfe/NFeSegmentosItens.h"

#include "fiscal/common/ItemGroups.h"
#include "fiscal/common/TextSearch.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kQuebra = "\r\n";

}  // namespace

std::string_view TextoItensNFe(std::string_view documento, std::string& semQuebras)
{
    const std::string_view texto = ItemGroupsText(documento);
    std::size_t quebra = FindBytes(texto, kQuebra);
    if (quebra == npos)
        return texto;
    // Each "\r\n" is dropped; the stretches between are copied whole.
    semQuebras.clear();
    semQuebras.reserve(texto.size());
    std::size_t copiado = 0;
    // The search resumes two bytes past each pair, so "\r\n\r\n" loses both pairs, while a lone CR
    // or LF stays in the text.
    for (; quebra != npos; quebra = FindBytes(texto, kQuebra, quebra + 2)) {
        semQuebras.append(texto, copiado, quebra - copiado);
        copiado = quebra + 2;
    }
    semQuebras.append(texto, copiado);
    return semQuebras;
}
