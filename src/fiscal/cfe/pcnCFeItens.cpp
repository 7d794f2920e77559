/*
 * Cuts a receipt's det groups out of its text one at a time without copying the document. FResto
 * views what remains, and FAntes keeps the few characters left in front of the last cut group, so
 * a tag begun there and finished after it can still be found.
 */
#include "fiscal/cfe/pcnCFeItens.h"

#include "fiscal/common/TextSearch.h"

#include <algorithm>

namespace pcnCFe {

namespace {

constexpr std::string_view kInicioItem = "<det nItem=";
constexpr std::string_view kFimItem = "</det>";
constexpr std::size_t npos = std::string_view::npos;

}  // namespace

TItensCFe::TItensCFe(std::string_view Documento)
{
    const std::size_t inicio = FindBytes(Documento, kInicioItem);
    const std::size_t total = FindBytes(Documento, "<total");
    if (inicio != npos && total != npos && total > inicio)
        FResto = Documento.substr(inicio, total - inicio);
}

// The first occurrence of padrao in FAntes + FResto; FAntes holds none whole.
std::size_t TItensCFe::Busca(std::string_view padrao) const
{
    // Only the last len-1 characters of FAntes can start a match. No match in this join can start
    // in FResto's part, so a hit here always comes first.
    const std::size_t antes = std::min(FAntes.size(), padrao.size() - 1);
    const std::string juncao =
        FAntes.substr(FAntes.size() - antes) + std::string(FResto.substr(0, padrao.size() - 1));
    if (const std::size_t at = FindBytes(juncao, padrao); at != npos)
        return FAntes.size() - antes + at;
    const std::size_t at = FindBytes(FResto, padrao);
    return at == npos ? npos : FAntes.size() + at;
}

std::string_view TItensCFe::Trecho(std::size_t inicio, std::size_t fim, std::string& buffer) const
{
    const std::size_t deResto = std::max(inicio, FAntes.size()) - FAntes.size();
    const std::string_view resto = fim > FAntes.size() ? FResto.substr(deResto, fim - FAntes.size() - deResto)
                                                       : std::string_view();
    if (inicio >= FAntes.size())
        return resto;
    buffer.assign(FAntes, inicio, fim - inicio).append(resto);
    return buffer;
}

std::string_view TItensCFe::Proximo()
{
    const std::size_t inicio = Busca(kInicioItem);
    const std::size_t fimTag = Busca(kFimItem);
    // A "</det>" before the next start ends the cutting for good.
    if (inicio == npos || fimTag == npos || fimTag < inicio) {
        FResto = {};
        FAntes.clear();
        return {};
    }
    const std::size_t fim = fimTag + kFimItem.size();
    const std::string_view item = Trecho(inicio, fim, FItem);
    std::string buffer;
    // Keeps up to 10 characters before the group, one less than the length of "<det nItem=". They
    // go through a local buffer because FItem holds the returned item.
    std::string antes(Trecho(std::max(inicio, kInicioItem.size() - 1) - (kInicioItem.size() - 1), inicio, buffer));
    // fim lies past FAntes, since FAntes holds no whole "</det>".
    FResto.remove_prefix(fim - FAntes.size());
    FAntes = std::move(antes);
    return item;
}

}  // namespace pcnCFe
