#pragma once

#include "platform/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Points the folder common to all users at a temporary folder for one test.
class TPastaComumTemporaria {
public:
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
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline void GravaArquivo(const QString& nome, const QByteArray& conteudo)
{
    QFile arquivo(nome);
    if (arquivo.open(QIODevice::WriteOnly))
        arquivo.write(conteudo);
}

// Runs the event loop until the condition holds or the wait runs out.
template <class Condicao>
bool EsperaAte(Condicao condicao, int milissegundos = 5000)
{
    QDeadlineTimer prazo(milissegundos);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}
