#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>

// The full name of a file of a folder: the folder text as given, a "/" when it
// does not end in one, and the bare name.
QString ArquivoNaPasta(const QString& Pasta, const QString& Nome);

// A file name as the file system takes it.
std::filesystem::path CaminhoSistema(const QString& Nome);

// The names (no folder) of the entries of Mascara's folder that match its
// pattern ("/dados/xml/*.xml"), ignoring letter case: files of every kind and
// folders too, except names that begin with ".". Sorted without regard to
// letter case, with the Brazilian collation.
QStringList ListaArquivos(const QString& Mascara);

// Whether the file Nome of Pasta is a regular file modified later than 5
// seconds before Inicio, the start of a cycle.
bool ArquivoRecente(const QString& Pasta, const QString& Nome, std::filesystem::file_time_type Inicio);

// Moves the files Nomes of Pasta into the subfolder Subpasta, replacing files
// of the same name there, except those recent for a cycle that began at
// Inicio: what the cycle examined is not what would move. A missing subfolder
// is created with its parents before the first file moves, and the move then
// waits four times EsperaCriacao, the events processed throughout; a subfolder
// that cannot be created is not waited for. Returns how many files moved.
// A move is a rename within the folder's file system, nothing more: it is
// atomic, so after a crash each file is in one folder or the other, never
// lost; a move the crash kept off the disk leaves a sent file in the watched
// folder, to be mailed again by a later cycle.
int MoveParaSubpasta(const QString& Pasta, const QString& Subpasta, const QStringList& Nomes,
                     std::filesystem::file_time_type Inicio, std::chrono::milliseconds EsperaCriacao);
