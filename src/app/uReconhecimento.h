#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

class TNFeHolder;

// One kind of fiscal document the recogniser asks about: Limpa empties the
// kind's list or model, Carrega loads a file into it and says whether the file
// holds a document of that kind. Either may raise.
struct TPassoReconhecimento {
    std::function<void()> Limpa;
    std::function<bool(const std::filesystem::path&)> Carrega;
};

// The recogniser: asks the kinds in their order whether a file of the watched
// folder is theirs; the first that says yes ends it.
class TReconhecedor {
public:
    explicit TReconhecedor(std::vector<TPassoReconhecimento> Passos) : passos_(std::move(Passos)) {}

    // True when a step recognises Pasta + "/" + NomeArquivo. A file that is not
    // ready to be read (not a regular file, too large, being written) is no
    // step's. Every exception of a step is swallowed: its list is emptied again
    // and the next step is asked.
    bool ArquivoFiscalValido(const QString& Pasta, const QString& NomeArquivo) const;

private:
    std::vector<TPassoReconhecimento> passos_;
};

// The steps in their fixed order, over the holders of the data module: NF-e,
// then (as their loaders come) NF-e events, CT-e, CT-e events, CF-e and CF-e
// cancellations. The holders must outlive the steps.
std::vector<TPassoReconhecimento> PassosReconhecimento(TNFeHolder& NFe);
