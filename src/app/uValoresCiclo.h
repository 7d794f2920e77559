#pragma once

#include <QString>

#include <filesystem>

struct TDadosConfiguracao;

// The configuration values a verification cycle works with, copied when it
// starts: a folder or an account changed from the tray menu meanwhile waits for
// the next cycle.
struct TValoresCiclo {
    QString Conta;        // the digits of value 01: the mail account and its password
    QString Valor03;      // the company's CNPJ; its digits are the subject of the messages
    QString Valor04;      // the company name
    QString Path;         // the watched folder, as stored
    // When the values were copied, by the cycle's clock. A file modified later than 5 seconds before
    // it is neither read, mailed nor moved in this cycle: it was still being
    // written, or was written again after the cycle examined it.
    std::filesystem::file_time_type Inicio;

    static TValoresCiclo De(const TDadosConfiguracao& Dados, std::filesystem::file_time_type Inicio);

    // A cycle runs only when the account and the CNPJ hold digits and a folder is set.
    bool Completos() const;
};
