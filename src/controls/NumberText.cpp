/*
 * Cleans number texts for the edit field. NormalizeNumberText trims blanks, removes the thousands
 * separator and turns any other '.' or ',' into the decimal separator. It then keeps only signs,
 * digits and separators. InsertThousandSeparators regroups the integer part of the result. The
 * trimming helpers treat only character 32 as a blank.
 */
#include "controls/NumberText.h"

QString TrimTrailingSpaces(const QString& Texto)
{
    qsizetype fim = Texto.size();
    while (fim > 0 && Texto[fim - 1] == u' ')
        --fim;
    return Texto.left(fim);
}

QString TrimLeadingSpaces(const QString& Texto)
{
    qsizetype inicio = 0;
    while (inicio < Texto.size() && Texto[inicio] == u' ')
        ++inicio;
    return Texto.mid(inicio);
}

QString TrimSpaces(const QString& Texto)
{
    return TrimLeadingSpaces(TrimTrailingSpaces(Texto));
}

QString RemoveEveryChar(const QString& Texto, QChar Caractere)
{
    QString resultado = Texto;
    return resultado.remove(Caractere);
}

QString ReplaceAllOccurrences(const QString& Texto, const QString& Procura, const QString& Troca)
{
    if (Procura.isEmpty())
        return Texto;
    QString resultado;
    qsizetype inicio = 0;
    // The search restarts after each match in Texto, so matches never overlap: in "aaa", replacing
    // "aa" with "x" gives "xa".
    for (qsizetype achado = Texto.indexOf(Procura); achado >= 0; achado = Texto.indexOf(Procura, inicio)) {
        resultado += QStringView(Texto).mid(inicio, achado - inicio);
        resultado += Troca;
        inicio = achado + Procura.size();
    }
    resultado += QStringView(Texto).mid(inicio);
    return resultado;
}

QString NormalizeNumberText(const QString& Texto, TSeparadoresNumero Separadores)
{
    const QChar decimal = Separadores.Decimal;
    const QChar milhar = Separadores.Milhar;
    QString texto = TrimSpaces(Texto);
    // If the two separators were equal, removing the thousands one would also erase the decimal.
    if (decimal != milhar)
        texto = RemoveEveryChar(texto, milhar);
    // With ',' as decimal and '.' as thousands, neither replacement fires, and "1.234,5" has
    // already become "1234,5".
    if (decimal != u'.' && milhar != u'.')
        texto = ReplaceAllOccurrences(texto, QStringLiteral("."), decimal);
    if (decimal != u',' && milhar != u',')
        texto = ReplaceAllOccurrences(texto, QStringLiteral(","), decimal);
    QString resultado;
    for (QChar c : std::as_const(texto))
        if (c == u'+' || c == u'-' || (c >= u'0' && c <= u'9') || c == decimal || c == milhar)
            resultado += c;
    if (resultado.isEmpty())
        return QStringLiteral("0");
    if (resultado == u"-")
        return QStringLiteral("-0");
    return resultado;
}

QString InsertThousandSeparators(const QString& Texto, bool Agrupa, TSeparadoresNumero Separadores)
{
    QString sinal;
    QStringView resto(Texto);
    if (!resto.isEmpty() && (resto.front() == u'+' || resto.front() == u'-')) {
        sinal = resto.front();
        resto = resto.mid(1);
    }
    qsizetype fimInteiro = resto.size();
    for (qsizetype i = 0; i < resto.size(); ++i)
        if (resto[i] == Separadores.Decimal || resto[i] == u'E' || resto[i] == u'e') {
            fimInteiro = i;
            break;
        }
    const QStringView inteiro = resto.left(fimInteiro);
    QString agrupado;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        const qsizetype restantes = inteiro.size() - i;
        // A separator goes before each digit that leaves a multiple of three digits: "1234567"
        // becomes "1.234.567".
        if (Agrupa && i > 0 && restantes % 3 == 0)
            agrupado += Separadores.Milhar;
        agrupado += inteiro[i];
    }
    return sinal + agrupado + resto.mid(fimInteiro).toString();
}
