#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <vector>

// Kind of an activity row; the windows show it as its picture.
enum class TTipoAtividade : std::uint8_t { tpSuccess, tpWarning, tpError };

// The in-memory activity list (never saved): one row per activity with its kind,
// title, message and origin, and a current row. A new row goes in before the current
// one and becomes current, so rows added one after another show newest first.
class TRegistroAtividade : public QAbstractListModel {
    Q_OBJECT

public:
    // The row's fields, as item roles.
    enum TCampo {
        TP_ATIVIDADE = Qt::UserRole,  // the kind's ordinal
        DS_TITULO,
        DS_MENSAGEM,
        NR_ORIGEM,
    };
    // Titles and messages are cut to this many characters.
    static constexpr int TamanhoTexto = 250;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void Insere(TTipoAtividade Tipo, const QString& Titulo, const QString& Mensagem, int Origem);

    // Deletes every row of the origin; the first row is current afterwards.
    void ExcluiOrigem(int Origem);

    // The current row, or -1 when the list is empty.
    int Atual() const { return atual_; }
    void DefineAtual(int Linha);
    void Primeiro() { DefineAtual(linhas_.empty() ? -1 : 0); }

    QString Titulo(int Linha) const { return linhas_.at(static_cast<std::size_t>(Linha)).titulo; }
    QString Mensagem(int Linha) const { return linhas_.at(static_cast<std::size_t>(Linha)).mensagem; }
    int Origem(int Linha) const { return linhas_.at(static_cast<std::size_t>(Linha)).origem; }
    TTipoAtividade Tipo(int Linha) const { return linhas_.at(static_cast<std::size_t>(Linha)).tipo; }

signals:
    void AtualMudou(int Linha);

private:
    struct TLinha {
        TTipoAtividade tipo;
        QString titulo;
        QString mensagem;
        int origem;
    };

    std::vector<TLinha> linhas_;
    int atual_ = -1;
};
