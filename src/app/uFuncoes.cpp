/*
 * Hands the text to KeepDigits as UTF-16 and converts the result back, keeping only the digits.
 */
#include "app/uFuncoes.h"

#include "fiscal/common/FiscalUtilStrings.h"

QString ExtraiDigitos(const QString& Texto)
{
    return QString::fromStdU16String(KeepDigits(Texto.toStdU16String()));
}
