#pragma once

#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

// Draws one activity row as a panel: the kind picture, the title and, below it in
// bold, the message.
class TPainelAtividade : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Places inside a panel.
    static constexpr QSize Painel{460, 39};
    static constexpr QRect dbiStatus{2, 6, 23, 28};
    static constexpr QRect dbtArquivo{31, 6, 393, 14};
    static constexpr QRect dbtStatus{31, 20, 393, 14};

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether a point of a panel (panel coordinates) lies on its picture, title or message.
    static bool PontoClicavel(const QPoint& Ponto);
};
