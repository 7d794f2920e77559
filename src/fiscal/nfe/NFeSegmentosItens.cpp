#include "fiscal/nfe/NFeSegmentosItens.h"

#include "fiscal/common/TextSearch.h"

#include <algorithm>

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kInicioItem = "<det nItem=";
constexpr std::string_view kFimItem = "</det>";
constexpr std::string_view kQuebra = "\r\n";

}  // namespace

TSegmentosItens::TSegmentosItens(std::string_view documento)
{
    const std::size_t inicio = FindBytes(documento, kInicioItem);
    const std::size_t total = FindBytes(documento, "<total");
    if (inicio == npos || total == npos || total <= inicio)
        return;
    Texto = documento.substr(inicio, total - inicio);
    std::size_t quebra = FindBytes(Texto, kQuebra);
    if (quebra == npos)
        return;
    // Each "\r\n" is dropped; the stretches between are copied whole.
    SemQuebras.reserve(Texto.size());
    std::size_t copiado = 0;
    for (; quebra != npos; quebra = FindBytes(Texto, kQuebra, quebra + 2)) {
        SemQuebras.append(Texto, copiado, quebra - copiado);
        copiado = quebra + 2;
    }
    SemQuebras.append(Texto, copiado);
    Texto = SemQuebras;
}

std::size_t TSegmentosItens::Encontrar(std::string_view padrao) const
{
    // A match that starts in the gaps crosses into the uncut part.
    const std::size_t cauda = std::min(Lacunas.size(), padrao.size() - 1);
    const std::string_view resto = Texto.substr(Inicio);
    for (std::size_t at = Lacunas.size() - cauda; at < Lacunas.size(); ++at) {
        const std::size_t naLacuna = Lacunas.size() - at;
        if (std::string_view(Lacunas).substr(at) == padrao.substr(0, naLacuna) &&
            resto.starts_with(padrao.substr(naLacuna)))
            return at;
    }
    const std::size_t at = FindBytes(resto, padrao);
    return at == npos ? npos : Lacunas.size() + at;
}

std::optional<std::string_view> TSegmentosItens::Proximo()
{
    const std::size_t inicio = Encontrar(kInicioItem);
    const std::size_t fim = Encontrar(kFimItem);
    if (inicio == npos || fim == npos || fim < inicio)
        return std::nullopt;
    // The end pattern never lies wholly in the gaps, so the segment ends in the uncut part.
    const std::size_t depois = Inicio + (fim + kFimItem.size() - Lacunas.size());
    std::string_view segmento;
    if (inicio < Lacunas.size()) {
        Juncao.assign(Lacunas, inicio).append(Texto.substr(Inicio, depois - Inicio));
        Lacunas.resize(inicio);
        segmento = Juncao;
    } else {
        const std::size_t inicioTexto = Inicio + (inicio - Lacunas.size());
        segmento = Texto.substr(inicioTexto, depois - inicioTexto);
        Lacunas.append(Texto.substr(Inicio, inicioTexto - Inicio));
    }
    Inicio = depois;
    return segmento;
}
