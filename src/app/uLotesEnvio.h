#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <limits>
#include <vector>

// Most files in one message.
inline constexpr qsizetype TamanhoLote = 50;

// A recognised file with the bytes it holds and the bytes its attachment adds to a message.
struct TAnexoLote {
    QString Nome;
    qint64 Bytes = 0;
    qint64 TamanhoAnexo = 0;
};

// The largest message sent: with several files, and with one file alone.
struct TLimitesMensagem {
    qint64 Lote = std::numeric_limits<qint64>::max();
    qint64 Arquivo = std::numeric_limits<qint64>::max();

    bool operator==(const TLimitesMensagem&) const = default;
};

// The files of one message, in order, and the bytes of that message; both
// measured once the batch is cut to a limit, else only the names.
struct TLoteEnvio {
    std::vector<TAnexoLote> Anexos;
    qint64 TamanhoMensagem = 0;
    TLimitesMensagem Limites;  // those it was cut to

    QStringList Nomes() const;
    // The largest message it was cut to: with several files or with one alone.
    qint64 Limite() const;
};

// A file whose message alone would be larger than the server takes.
struct TArquivoExcedente {
    QString Nome;
    qint64 Bytes = 0;
    qint64 TamanhoMensagem = 0;
};

struct TLotesCortados {
    std::deque<TLoteEnvio> Lotes;
    std::vector<TArquivoExcedente> Excedentes;
};

// Cuts the files, in their order, into batches of at most TamanhoLote files
// whose message (TamanhoBase plus their attachments) is at most Limites.Lote
// bytes, or Limites.Arquivo for a file alone; a file too large for a message of
// its own is left out of every batch.
TLotesCortados CortaLotes(const std::vector<TAnexoLote>& Anexos, qint64 TamanhoBase, const TLimitesMensagem& Limites);
