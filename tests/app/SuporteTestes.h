#pragma once

#include "app/uFuncoesMensagem.h"
#include "platform/ScopedEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <vector>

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

// Records every message box instead of showing it.
class TRegistroMensagens {
public:
    struct TMensagem {
        QString Titulo;
        QString Texto;
        int Flags;
    };

    TRegistroMensagens()
        : anterior_(DefineExibidorMensagem([this](const QString& titulo, const QString& texto, int flags) {
              mensagens_.push_back({titulo, texto, flags});
              return IDOK;
          }))
    {
    }
    TRegistroMensagens(const TRegistroMensagens&) = delete;
    TRegistroMensagens& operator=(const TRegistroMensagens&) = delete;
    ~TRegistroMensagens() { DefineExibidorMensagem(anterior_); }

    const std::vector<TMensagem>& Mensagens() const { return mensagens_; }
    void Limpa() { mensagens_.clear(); }

private:
    std::vector<TMensagem> mensagens_;
    TExibidorMensagem anterior_;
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
