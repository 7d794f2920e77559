#include "windows/uRecursos.h"

// The resources live in a static library: nothing would pull them into the program
// without this reference. (Outside any namespace, as the macro requires.)
static void IniciaRecursos()
{
    Q_INIT_RESOURCE(RIRidezirodAr);
}

QPixmap ImagemRecurso(const QString& Nome)
{
    static const bool iniciados = (IniciaRecursos(), true);
    Q_UNUSED(iniciados);
    return QPixmap(QStringLiteral(":/imagens/") + Nome);
}
