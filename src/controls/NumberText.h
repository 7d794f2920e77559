#pragma once

#include <QChar>
#include <QString>

// Texts of numbers as the edit control keeps them. Blanks are character 32 only.
QString TrimTrailingSpaces(const QString& Texto);
QString TrimLeadingSpaces(const QString& Texto);
QString TrimSpaces(const QString& Texto);
QString RemoveEveryChar(const QString& Texto, QChar Caractere);
// Every occurrence of Procura, scanning left to right; inserted text is not scanned
// again. An empty Procura leaves the text as it is.
QString ReplaceAllOccurrences(const QString& Texto, const QString& Procura, const QString& Troca);

// The separators of number texts: the process formats of the program.
struct TSeparadoresNumero {
    QChar Decimal = u',';
    QChar Milhar = u'.';
};

// Keeps a sign, digits and the separators, with either separator read as the decimal
// one; "" becomes "0" and "-" becomes "-0".
QString NormalizeNumberText(const QString& Texto, TSeparadoresNumero Separadores = {});

// Groups the integer part by thousands when Agrupa is on; sign, decimals and exponent
// stay as they are.
QString InsertThousandSeparators(const QString& Texto, bool Agrupa, TSeparadoresNumero Separadores = {});
