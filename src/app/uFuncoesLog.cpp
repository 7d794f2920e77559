/*
 * Names the monthly log file and appends lines to it. The file is opened again for each line, so
 * the month of Agora alone picks which file receives it.
 */
#include "app/uFuncoesLog.h"

#include "app/uFormatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

QString NomeArquivoLog(const QDateTime& Momento)
{
    const QDate data = Momento.date();
    // Month 3 of year 2024 gives Cl-03-2024.log.
    return QStringLiteral("Cl-") + QString::number(data.month()).rightJustified(2, u'0') + u'-' +
           QString::number(data.year()).rightJustified(4, u'0') + QStringLiteral(".log");
}

TArquivoLog::TArquivoLog(QString Pasta) : pasta_(std::move(Pasta))
{
    QDir().mkpath(pasta_);
}

void TArquivoLog::AcrescentaLinhaLog(const QString& Texto, bool ComDataHora, const QDateTime& Agora) const
{
    try {
        QFile arquivo(pasta_ + u'/' + NomeArquivoLog(Agora));
        // Only a regular file: opening a FIFO would wait for a reader for good.
        if (arquivo.exists() && !QFileInfo(arquivo).isFile())
            return;
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
            // After a failed open, the folder is made again only when it is missing. If the folder
            // exists, the failure lies elsewhere and the line is dropped.
            if (QFileInfo::exists(pasta_) || !QDir().mkpath(pasta_) ||
                !arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
                return;
        }
        const QString linha = (ComDataHora ? FormataDataHora(Agora) + QStringLiteral(": ") : QString()) + Texto;
        arquivo.write((linha + QStringLiteral("\r\n")).toUtf8());
    } catch (...) {
        // Logging never interrupts its caller.
    }
}
