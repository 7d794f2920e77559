/*
 * Builds the day-first date and time text from the process's date and time separators, padding
 * every field with zeros so each part keeps a fixed width.
 */
#include "app/uFormatos.h"

#include "fiscal/common/FormatSettings.h"

namespace {

QString DoisDigitos(int valor)
{
    return QString::number(valor).rightJustified(2, u'0');
}

}  // namespace

QString FormataDataHora(const QDateTime& Momento, bool ComSegundos)
{
    const TFormatSettings& formatos = FormatSettings();
    const QChar data(formatos.DateSeparator);
    const QChar hora(formatos.TimeSeparator);
    const QDate d = Momento.date();
    const QTime t = Momento.time();
    // The year is padded to four places, so year 5 gives 0005; hour 9 and minute 5 give 09:05.
    QString texto = DoisDigitos(d.day()) + data + DoisDigitos(d.month()) + data +
                    QString::number(d.year()).rightJustified(4, u'0') + u' ' + DoisDigitos(t.hour()) + hora +
                    DoisDigitos(t.minute());
    if (ComSegundos)
        texto += hora + DoisDigitos(t.second());
    return texto;
}
