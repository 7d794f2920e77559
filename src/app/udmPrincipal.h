#pragma once

#include "app/uRegistroAtividade.h"
#include "app/uTextoAnsi.h"
#include "app/uTiposDocumento.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>

// The configuration values held in memory, as CarregaDados last read them.
struct TDadosConfiguracao {
    TTextoAnsi<20> Valor01;   // account: its digits name the mail account
    TTextoAnsi<50> Valor02;   // read and kept
    TTextoAnsi<20> Valor03;   // the company's CNPJ
    TTextoAnsi<50> Valor04;   // the company name
    TTextoAnsi<250> Path;     // the watched folder
};

// The data module: the process-wide objects the windows and the cycle share.
class TdmPrincipal : public QObject {
    Q_OBJECT

public:
    explicit TdmPrincipal(QObject* parent = nullptr);

    // Reads the five keys of the program INI, unscrambles 01 to 04 and sets the values
    // in memory, in that order. An unscrambling error stops it at that value, leaving
    // it and the later ones as they were, and reaches the caller.
    void CarregaDados();

    const TDadosConfiguracao& Dados() const { return dados_; }

    // Adds a row before the current one, with the picture of its kind; it becomes current.
    void AdicionaRegistroAtividade(TTipoAtividade Tipo, const QString& Titulo, const QString& Mensagem, int Origem);

    // Deletes every row of one origin.
    void ExcluiRegistroAtividade(int Origem);

    TRegistroAtividade& cdsRegistroAtividade() { return registroAtividade_; }
    const TRegistroAtividade& cdsRegistroAtividade() const { return registroAtividade_; }

    // The holders of the fiscal documents the recogniser reads files into.
    THoldersFiscais& Holders() { return holders_; }

    // The 20x20 pictures of the activity kinds: 0 success, 1 warning, 2 error.
    const std::array<QImage, 3>& ImageList() const { return imageList_; }

private:
    TDadosConfiguracao dados_;
    std::array<QImage, 3> imageList_;
    TRegistroAtividade registroAtividade_;
    THoldersFiscais holders_;
};
