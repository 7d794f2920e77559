/*
 * Keeps the activity rows in a vector and serves their fields through the TCampo roles. It also
 * tracks a current row, and AtualMudou announces it whenever DefineAtual changes it.
 */
#include "app/uRegistroAtividade.h"

int TRegistroAtividade::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

QVariant TRegistroAtividade::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const TLinha& linha = linhas_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TP_ATIVIDADE: return static_cast<int>(linha.tipo);
    case DS_TITULO: return linha.titulo;
    case DS_MENSAGEM: return linha.mensagem;
    case NR_ORIGEM: return linha.origem;
    default: return {};
    }
}

void TRegistroAtividade::Insere(TTipoAtividade Tipo, const QString& Titulo, const QString& Mensagem, int Origem)
{
    // With rows [A, B] and current row 0, C goes in at 0, giving [C, A, B]; an empty list has
    // current row -1, so the row goes in at 0.
    const int linha = std::max(atual_, 0);
    beginInsertRows(QModelIndex(), linha, linha);
    linhas_.insert(linhas_.begin() + linha, TLinha{Tipo, Titulo.left(TamanhoTexto), Mensagem.left(TamanhoTexto), Origem});
    endInsertRows();
    // The reset makes DefineAtual signal even when the index stays the same but now names a new
    // row.
    atual_ = -1;
    DefineAtual(linha);
}

void TRegistroAtividade::ExcluiOrigem(int Origem)
{
    // No events are processed in between: nothing can change the list under the walk.
    for (int linha = rowCount() - 1; linha >= 0; --linha) {
        if (linhas_[static_cast<std::size_t>(linha)].origem != Origem)
            continue;
        beginRemoveRows(QModelIndex(), linha, linha);
        linhas_.erase(linhas_.begin() + linha);
        // Those told of the removal read the current row: it must still exist.
        if (atual_ > linha || atual_ >= rowCount())
            --atual_;
        endRemoveRows();
    }
    atual_ = -1;
    Primeiro();
}

void TRegistroAtividade::DefineAtual(int Linha)
{
    // -1 is accepted only for an empty list.
    if (Linha < -1 || Linha >= rowCount() || (Linha == -1 && rowCount() > 0))
        return;
    if (Linha == atual_)
        return;
    atual_ = Linha;
    emit AtualMudou(atual_);
}
