// Bytes as a file of the watched folder, through every step of the
// recogniser, as the cycle runs them: each load ends as a result or a fiscal
// error. The holders live on from input to input, as in the agent.
#include "app/uTiposDocumento.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

std::filesystem::path ArquivoTemporario()
{
    const std::filesystem::path pasta =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return pasta / ("fuzz_reconhecimento-" + std::to_string(getpid()) + ".xml");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static THoldersFiscais holders;
    static const std::vector<TPassoReconhecimento> passos = PassosReconhecimento(holders);
    static const std::filesystem::path arquivo = ArquivoTemporario();

    std::ofstream(arquivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const TPassoReconhecimento& passo : passos) {
        const bool lido = ReadsOrRaisesAFiscalError([&] {
            passo.Limpa();
            passo.Carrega(arquivo);
        });
        if (!lido)
            passo.Limpa();
        passo.Reconhecido();
    }
    std::filesystem::remove(arquivo);
    return 0;
}
