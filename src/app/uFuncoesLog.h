#pragma once

#include <QDateTime>
#include <QString>

// Appends one line to the log of the current month ("Cl-MM-YYYY.log" in the program's
// folder): "dd/MM/yyyy hh:mm: " + Texto when ComDataHora, otherwise Texto alone.
// Never raises: a line that cannot be written is lost and the caller goes on.
void AcrescentaLinhaLog(const QString& Texto, bool ComDataHora);

// The same at a given moment, which names the file and dates the line.
void AcrescentaLinhaLog(const QString& Texto, bool ComDataHora, const QDateTime& Agora);

// "Cl-MM-YYYY.log" for the month of Momento.
QString NomeArquivoLog(const QDateTime& Momento);
