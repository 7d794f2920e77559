#pragma once

#include <QDateTime>
#include <QString>

// "Cl-MM-YYYY.log" for the month of Momento.
QString NomeArquivoLog(const QDateTime& Momento);

// The monthly log of a folder (the program's folder in the agent).
class TArquivoLog {
public:
    // Creates the folder with its parents when missing.
    explicit TArquivoLog(QString Pasta);

    // Appends one line to the log of Agora's month ("Cl-MM-YYYY.log"): "dd/MM/yyyy
    // hh:mm: " + Texto when ComDataHora, otherwise Texto alone. Never raises: a
    // line that cannot be written is lost and the caller goes on. A folder removed
    // since is made again.
    void AcrescentaLinhaLog(const QString& Texto, bool ComDataHora, const QDateTime& Agora) const;

    const QString& Pasta() const { return pasta_; }

private:
    QString pasta_;
};
