/*
 * Gives a test its own folder common to all users, and reads or writes a whole file through Qt.
 */
#pragma once

#include "platform/ScopedEnvironment.h"
#include "support/EsperaAte.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Points the folder common to all users at a temporary folder for one test.
class TPastaComumTemporaria {
public:
    // raiz_ is declared before programData_, so it is built first and its path exists when
    // PROGRAMDATA is set to it.
    TPastaComumTemporaria() : programData_("PROGRAMDATA", raiz_.path().toUtf8()) {}

    QString Raiz() const { return raiz_.path(); }
    QString PastaPrograma() const { return raiz_.path() + "/Tamarel Zizadidezuv/TMConverter"; }
    QString ArquivoIni() const { return PastaPrograma() + "/RIRidezirodAr.ini"; }

private:
    QTemporaryDir raiz_;
    ScopedEnvironment programData_;
};

inline QByteArray ConteudoArquivo(const QString& nome)
{
    QFile arquivo(nome);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline void GravaArquivo(const QString& nome, const QByteArray& conteudo)
{
    QFile arquivo(nome);
    if (arquivo.open(QIODevice::WriteOnly))
        arquivo.write(conteudo);
}

