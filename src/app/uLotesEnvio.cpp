#include "app/uLotesEnvio.h"

TLotesCortados CortaLotes(const std::vector<TAnexoLote>& Anexos, qint64 TamanhoBase, qint64 Limite)
{
    TLotesCortados cortados;
    qint64 tamanho = 0;  // of the last batch's message
    for (const TAnexoLote& anexo : Anexos) {
        if (TamanhoBase + anexo.TamanhoAnexo > Limite) {
            cortados.Excedentes.push_back({anexo.Nome, anexo.Bytes, TamanhoBase + anexo.TamanhoAnexo});
            continue;
        }
        if (cortados.Lotes.empty() || cortados.Lotes.back().size() == TamanhoLote ||
            tamanho + anexo.TamanhoAnexo > Limite) {
            cortados.Lotes.emplace_back();
            tamanho = TamanhoBase;
        }
        cortados.Lotes.back() << anexo.Nome;
        tamanho += anexo.TamanhoAnexo;
    }
    return cortados;
}
