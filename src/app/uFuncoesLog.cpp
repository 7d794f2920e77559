#include "app/uFuncoesLog.h"

#include "app/uFormatos.h"
#include "app/uFuncoesConfiguracao.h"

#include <QFile>
#include <QFileInfo>

QString NomeArquivoLog(const QDateTime& Momento)
{
    const QDate data = Momento.date();
    return QStringLiteral("Cl-") + QString::number(data.month()).rightJustified(2, u'0') + u'-' +
           QString::number(data.year()).rightJustified(4, u'0') + QStringLiteral(".log");
}

void AcrescentaLinhaLog(const QString& Texto, bool ComDataHora)
{
    AcrescentaLinhaLog(Texto, ComDataHora, QDateTime::currentDateTime());
}

void AcrescentaLinhaLog(const QString& Texto, bool ComDataHora, const QDateTime& Agora)
{
    try {
        QFile arquivo(PastaPrograma() + u'/' + NomeArquivoLog(Agora));
        // Only a regular file: opening a FIFO would wait for a reader for good.
        if (arquivo.exists() && !QFileInfo(arquivo).isFile())
            return;
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        const QString linha = (ComDataHora ? FormataDataHora(Agora) + QStringLiteral(": ") : QString()) + Texto;
        arquivo.write((linha + QStringLiteral("\r\n")).toUtf8());
    } catch (...) {
        // Logging never interrupts its caller.
    }
}
