#pragma once

#include <QString>

#include <vector>

// An entry of the release table.
struct TVersoesDisponiveis {
    QString NR_VERSAO_SEQUENCIAL;  // four digits
    QString NR_VERSAO_COMPLETA;    // VV_DDMMYYYY_HHMM
};

// The release the program is.
struct TVersaoAtualSistema {
    QString NR_VERSAO_SEQUENCIAL;
    QString NR_VERSAO_COMPLETA;
};

// The release text found for a sequential number.
struct TRetornaDadosVersoes {
    QString NR_VERSAO_COMPLETA;
};

// The program's table of its own releases, process-wide; the last entry is the
// running version.
class TAtualizaVersaoSistema {
public:
    TAtualizaVersaoSistema() = delete;

    // Builds the table anew (once, at start-up).
    static void fncAtualizaVersoesDisponiveis();
    // The last entry; empty texts while the table is empty.
    static TVersaoAtualSistema fncUltimaVersaoSistema();
    // The release text of the entry whose number equals NrVersao read as an integer
    // and written with four digits; "" when none. Raises EConvertError when NrVersao
    // is no integer and the table is not empty.
    static TRetornaDadosVersoes fncRetornaDadosVersoes(const QString& NrVersao);

    static const std::vector<TVersoesDisponiveis>& VersoesDisponiveis();
};
