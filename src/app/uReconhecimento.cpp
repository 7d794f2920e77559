#include "app/uReconhecimento.h"

#include "app/uArquivosPasta.h"
#include "fiscal/nfe/NFeHolder.h"
#include "platform/WatchedFiles.h"

namespace {

bool Reconhece(const TPassoReconhecimento& passo, const std::filesystem::path& arquivo)
{
    try {
        passo.Limpa();
        return passo.Carrega(arquivo);
    } catch (...) {
        try {
            passo.Limpa();
        } catch (...) {
            // The next file's turn clears it again.
        }
        return false;
    }
}

}  // namespace

bool TReconhecedor::ArquivoFiscalValido(const QString& Pasta, const QString& NomeArquivo) const
{
    const std::filesystem::path arquivo = CaminhoSistema(ArquivoNaPasta(Pasta, NomeArquivo));
    if (CheckFileReadiness(arquivo) != FileReadiness::Ready)
        return false;
    for (const TPassoReconhecimento& passo : passos_)
        if (Reconhece(passo, arquivo))
            return true;
    return false;
}

std::vector<TPassoReconhecimento> PassosReconhecimento(TNFeHolder& NFe)
{
    TNotasFiscais& notasFiscais = NFe.NotasFiscais();
    return {
        {[&notasFiscais] { notasFiscais.Clear(); },
         [&notasFiscais](const std::filesystem::path& arquivo) {
             notasFiscais.LoadFromFile(arquivo);
             return notasFiscais.Count() > 0;
         }},
    };
}
