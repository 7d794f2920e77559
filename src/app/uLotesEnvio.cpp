/*
 * Splits measured files, greedily and in their order, into message-sized batches, and sets aside
 * files too large to go even alone.
 */
#include "app/uLotesEnvio.h"

QStringList TLoteEnvio::Nomes() const
{
    QStringList nomes;
    nomes.reserve(qsizetype(Anexos.size()));
    for (const TAnexoLote& anexo : Anexos)
        nomes << anexo.Nome;
    return nomes;
}

qint64 TLoteEnvio::Limite() const
{
    return Anexos.size() > 1 ? Limites.Lote : Limites.Arquivo;
}

TLotesCortados CortaLotes(const std::vector<TAnexoLote>& Anexos, qint64 TamanhoBase, const TLimitesMensagem& Limites)
{
    TLotesCortados cortados;
    for (const TAnexoLote& anexo : Anexos) {
        const qint64 sozinho = TamanhoBase + anexo.TamanhoAnexo;
        if (sozinho > Limites.Arquivo) {
            cortados.Excedentes.push_back({anexo.Nome, anexo.Bytes, sozinho});
            continue;
        }
        // A new batch starts when there is none, when the last one holds TamanhoLote files, or
        // when this file would push its message past Limites.Lote. For example, with base 1 000
        // and Lote 10 000, a batch at 9 500 and a 600 attachment open a new batch at 1 600.
        if (cortados.Lotes.empty() || qsizetype(cortados.Lotes.back().Anexos.size()) == TamanhoLote ||
            cortados.Lotes.back().TamanhoMensagem + anexo.TamanhoAnexo > Limites.Lote)
            cortados.Lotes.push_back({{}, TamanhoBase, Limites});
        TLoteEnvio& lote = cortados.Lotes.back();
        lote.Anexos.push_back(anexo);
        lote.TamanhoMensagem += anexo.TamanhoAnexo;
    }
    return cortados;
}
