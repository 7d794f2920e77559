#include "app/uReconhecimento.h"

#include "app/uArquivosPasta.h"
#include "fiscal/common/FiscalException.h"
#include "platform/WatchedFiles.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// A fault of the program met while reading a file: the file is not
// recognised, as for any error, but the fault is not hidden.
void RelataFalha(const std::filesystem::path& arquivo, const char* mensagem)
{
    const std::string linha = "RIRidezirodAr: falha interna ao ler " + arquivo.string() + ": " + mensagem + "\n";
    std::fputs(linha.c_str(), stderr);
    std::fflush(stderr);
}

// Empties a step's list; what it raises can wait for the step's next turn.
void Esvazia(const TPassoReconhecimento& passo)
{
    try {
        passo.Limpa();
    } catch (...) {
        // The next file's turn clears it again.
    }
}

// Loads the file in a step; false when the load failed, which leaves the
// step empty.
bool Carrega(const TPassoReconhecimento& passo, const std::filesystem::path& arquivo)
{
    try {
        passo.Limpa();
        passo.Carrega(arquivo);
        return true;
    } catch (const EListError& e) {
        RelataFalha(arquivo, e.what());
    } catch (const EFiscalException&) {
        // Not a file of this kind, or not readable.
    } catch (const std::exception& e) {
        RelataFalha(arquivo, e.what());
    } catch (...) {
        RelataFalha(arquivo, "exceção desconhecida");
    }
    Esvazia(passo);
    return false;
}

}  // namespace

bool TReconhecedor::ArquivoFiscalValido(const QString& Pasta, const QString& NomeArquivo) const
{
    const std::filesystem::path arquivo = CaminhoSistema(ArquivoNaPasta(Pasta, NomeArquivo));
    if (CheckFileReadiness(arquivo) != FileReadiness::Ready)
        return false;
    for (const TPassoReconhecimento& passo : passos_) {
        const bool carregado = Carrega(passo, arquivo);
        if (passo.Reconhecido())
            return true;
        if (carregado && !passo.RespostaAdiante)
            Esvazia(passo);
    }
    // A step whose answer a later one gives is emptied once all have answered.
    for (const TPassoReconhecimento& passo : passos_)
        if (passo.RespostaAdiante)
            Esvazia(passo);
    return false;
}
