#pragma once

#include "app/uTextoAnsi.h"

#include <QObject>
#include <QString>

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

private:
    TDadosConfiguracao dados_;
};
