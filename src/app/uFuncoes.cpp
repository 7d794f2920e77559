#include "app/uFuncoes.h"

QString ExtraiDigitos(const QString& Texto)
{
    QString digitos;
    for (const QChar c : Texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}
