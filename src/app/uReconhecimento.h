#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

// One step of the recogniser, over one kind's list or model: Limpa empties
// it, Carrega loads a file into it (either may raise), and Reconhecido says,
// after the load or after its failure, whether the file is recognised.
// RespostaAdiante marks a step whose answer a later step gives from what it
// loaded.
struct TPassoReconhecimento {
    std::function<void()> Limpa;
    std::function<void(const std::filesystem::path&)> Carrega;
    std::function<bool()> Reconhecido;
    bool RespostaAdiante = false;
};

// The recogniser: asks the kinds in their order whether a file of the watched
// folder is theirs; the first that says yes ends it.
class TReconhecedor {
public:
    explicit TReconhecedor(std::vector<TPassoReconhecimento> Passos) : passos_(std::move(Passos)) {}

    // True when a step recognises Pasta + "/" + NomeArquivo. A file that is not
    // ready to be read (not a regular file, too large, being written) is no
    // step's. Every exception of a step is swallowed: its list is emptied
    // again and the next step is asked. A step that does not recognise the
    // file is emptied as soon as its answer is given, so that a large file
    // is held by one step at a time. An exception that says nothing of the
    // file but of a fault of the program (any but the fiscal library's input
    // and file errors) is also written to standard error with the file's name.
    bool ArquivoFiscalValido(const QString& Pasta, const QString& NomeArquivo) const;

private:
    std::vector<TPassoReconhecimento> passos_;
};
