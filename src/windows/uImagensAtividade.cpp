/*
 * Loads the three activity pictures on first use and maps each activity kind to one of them.
 */
#include "windows/uImagensAtividade.h"

#include "windows/uRecursos.h"

const std::array<QImage, 3>& ImagensAtividade()
{
    // The static is built on the first call only, and every later call returns the same array.
    static const std::array<QImage, 3> imagens = [] {
        std::array<QImage, 3> lista;
        for (std::size_t i = 0; i < lista.size(); ++i)
            lista[i] = ImagemRecurso(QStringLiteral("tipo-%1.png").arg(i)).toImage();
        return lista;
    }();
    return imagens;
}

const QImage& ImagemAtividade(TTipoAtividade Tipo)
{
    switch (Tipo) {
    case TTipoAtividade::tpSuccess: return ImagensAtividade()[0];
    case TTipoAtividade::tpWarning: return ImagensAtividade()[1];
    default: return ImagensAtividade()[2];
    }
}
