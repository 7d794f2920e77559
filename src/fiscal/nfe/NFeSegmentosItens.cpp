#include "fiscal/nfe/NFeSegmentosItens.h"

#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>

namespace {

constexpr std::size_t npos = std::u16string_view::npos;
constexpr std::u16string_view kInicioItem = u"<det nItem=";
constexpr std::u16string_view kFimItem = u"</det>";

}  // namespace

TSegmentosItens::TSegmentosItens(std::u16string_view documento)
{
    const std::size_t inicio = documento.find(kInicioItem);
    const std::size_t total = documento.find(u"<total");
    if (inicio == npos || total == npos || total <= inicio)
        return;
    const std::u16string_view itens = documento.substr(inicio, total - inicio);
    // Each "\r\n" is dropped; the stretches between are copied whole.
    Texto.reserve(itens.size());
    std::size_t copiado = 0;
    for (std::size_t cr = FindChar(itens, u'\r'); cr != npos; cr = FindChar(itens, u'\r', cr + 1)) {
        if (cr + 1 < itens.size() && itens[cr + 1] == u'\n') {
            Texto.append(itens, copiado, cr - copiado);
            copiado = cr + 2;
        }
    }
    Texto.append(itens, copiado);
}

std::size_t TSegmentosItens::Encontrar(std::u16string_view padrao) const
{
    // A match that starts in the gaps crosses into the uncut part.
    const std::size_t cauda = std::min(Lacunas.size(), padrao.size() - 1);
    if (cauda > 0) {
        const std::u16string juncao = Lacunas.substr(Lacunas.size() - cauda) +
                                      Texto.substr(Inicio, padrao.size() - 1);
        const std::size_t at = juncao.find(padrao);
        if (at != npos && at < cauda)
            return Lacunas.size() - cauda + at;
    }
    const std::size_t at = Texto.find(padrao, Inicio);
    return at == npos ? npos : Lacunas.size() + (at - Inicio);
}

bool TSegmentosItens::Proximo(std::u16string& segmento)
{
    const std::size_t inicio = Encontrar(kInicioItem);
    const std::size_t fim = Encontrar(kFimItem);
    if (inicio == npos || fim == npos || fim < inicio)
        return false;
    // The end pattern never lies wholly in the gaps, so the segment ends in the uncut part.
    const std::size_t depois = Inicio + (fim + kFimItem.size() - Lacunas.size());
    if (inicio < Lacunas.size()) {
        segmento = Lacunas.substr(inicio) + Texto.substr(Inicio, depois - Inicio);
        Lacunas.resize(inicio);
    } else {
        const std::size_t inicioTexto = Inicio + (inicio - Lacunas.size());
        segmento = Texto.substr(inicioTexto, depois - inicioTexto);
        Lacunas.append(Texto, Inicio, inicioTexto - Inicio);
    }
    Inicio = depois;
    return true;
}
