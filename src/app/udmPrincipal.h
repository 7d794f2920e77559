#pragma once

#include "app/uRegistroAtividade.h"
#include "app/uTextoAnsi.h"
#include "app/uTiposDocumento.h"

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

// Origins of activity rows: the "*.tmi" file is missing, the parameters are
// missing, a dispatch sent files.
inline constexpr int OrigemArquivoTmi = 2;
inline constexpr int OrigemParametros = 3;
inline constexpr int OrigemEnvio = 99;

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

    // Imports a provider's "*.tmi" configuration file: keys 01 to 04 of section
    // "CONFIGURACAO" replace those of the program INI when 01 and 03 are present;
    // the values are then read again and the rows asking for the file go. False,
    // changing nothing, when 01 or 03 is missing.
    bool CarregaArquivoConfiguracao(const QString& NomeArquivo);

    // Adds a row before the current one; it becomes current.
    void AdicionaRegistroAtividade(TTipoAtividade Tipo, const QString& Titulo, const QString& Mensagem, int Origem);

    // Deletes every row of one origin.
    void ExcluiRegistroAtividade(int Origem);

    TRegistroAtividade& cdsRegistroAtividade() { return registroAtividade_; }
    const TRegistroAtividade& cdsRegistroAtividade() const { return registroAtividade_; }

    // The holders of the fiscal documents the recogniser reads files into.
    THoldersFiscais& Holders() { return holders_; }

private:
    TDadosConfiguracao dados_;
    TRegistroAtividade registroAtividade_;
    THoldersFiscais holders_;
};
