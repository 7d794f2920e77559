#pragma once

#include "app/uReconhecimento.h"
#include "app/uTiposDocumento.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/TextFile.h"
#include "support/Corpus.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What a recogniser's step made of a file.
struct TResultado {
    bool Reconhecido = false;
    std::optional<std::string> Falha;  // an exception that is no input error
};

// A step run as the recogniser runs it, with faults of the program kept.
inline TResultado Executa(const TPassoReconhecimento& passo, const std::filesystem::path& arquivo)
{
    TResultado resultado;
    try {
        passo.Limpa();
        passo.Carrega(arquivo);
    } catch (const EListError& e) {
        resultado.Falha = e.what();
    } catch (const EFiscalException&) {
        passo.Limpa();
    } catch (const std::exception& e) {
        resultado.Falha = e.what();
    } catch (...) {
        resultado.Falha = "unknown exception";
    }
    resultado.Reconhecido = !resultado.Falha && passo.Reconhecido();
    return resultado;
}

// The folders of sample files: one per kind, in the recogniser's order, then
// the corpus folders of files of no kind.
inline std::vector<std::string> PastasAmostra()
{
    std::vector<std::string> pastas;
    for (const TTipoDocumento& tipo : TiposDocumento())
        pastas.emplace_back(tipo.Nome);
    const std::size_t tipos = pastas.size();
    if (std::filesystem::is_directory(corpus::kFolder))
        for (const auto& entrada : std::filesystem::directory_iterator(corpus::kFolder))
            if (entrada.is_directory() && std::find(pastas.begin(), pastas.end(), entrada.path().filename().string()) == pastas.end())
                pastas.push_back(entrada.path().filename().string());
    std::sort(pastas.begin() + static_cast<std::ptrdiff_t>(tipos), pastas.end());
    return pastas;
}

// The sample files of a folder: the corpus's, then the test fixtures' of the
// same name.
inline std::vector<std::filesystem::path> ArquivosAmostra(const std::string& pasta)
{
    std::vector<std::filesystem::path> arquivos;
    for (const std::filesystem::path& raiz : {corpus::kFolder, std::filesystem::path(TM_TEST_DATA_DIR)})
        if (std::filesystem::is_directory(raiz / pasta))
            for (const std::filesystem::path& arquivo : corpus::XmlFiles(raiz / pasta))
                arquivos.push_back(arquivo);
    return arquivos;
}
