#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Most files in one message.
inline constexpr qsizetype TamanhoLote = 50;

// A recognised file with the bytes it holds and the bytes its attachment adds to a message.
struct TAnexoLote {
    QString Nome;
    qint64 Bytes = 0;
    qint64 TamanhoAnexo = 0;
};

// A file whose message alone would be larger than the server takes.
struct TArquivoExcedente {
    QString Nome;
    qint64 Bytes = 0;
    qint64 TamanhoMensagem = 0;
};

struct TLotesCortados {
    std::vector<QStringList> Lotes;
    std::vector<TArquivoExcedente> Excedentes;
};

// Cuts the files, in their order, into batches of at most TamanhoLote files
// whose message (TamanhoBase plus their attachments) is at most Limite bytes;
// a file too large for a message of its own is left out of every batch.
TLotesCortados CortaLotes(const std::vector<TAnexoLote>& Anexos, qint64 TamanhoBase, qint64 Limite);
