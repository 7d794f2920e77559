#pragma once

#include <QDateTime>
#include <QString>

// "dd/MM/yyyy hh:mm" (or "dd/MM/yyyy hh:mm:ss" with seconds), with the date and
// time separators of the process formats; hours 00 to 23.
QString FormataDataHora(const QDateTime& Momento, bool ComSegundos = false);
