/*
 * A list view over TRegistroAtividade that draws each row with a TPainelAtividade delegate. The
 * current row is kept in step both ways: the selection model's currentChanged calls DefineAtual,
 * and the record's AtualMudou calls MostraAtual. A left-button release on a clickable spot of a
 * panel emits PainelClicado with the row.
 */
#include "windows/uGradeAtividade.h"

#include "app/uRegistroAtividade.h"
#include "windows/uPainelAtividade.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

// A 17-pixel scroll bar: with it the 460-pixel panels fill the grid's 477 pixels.
class TBarraRolagem : public QScrollBar {
public:
    explicit TBarraRolagem(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}
    // Only the width is fixed at 17; the height keeps the default hint.
    QSize sizeHint() const override { return {17, QScrollBar::sizeHint().height()}; }
};

}  // namespace

TGradeAtividade::TGradeAtividade(TRegistroAtividade& Registro, QWidget* parent)
    : QListView(parent), registro_(Registro)
{
    setModel(&registro_);
    setItemDelegate(new TPainelAtividade(this));
    // With uniform sizes the view takes every row's size from one, matching the fixed-size panels.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new TBarraRolagem(this));
    setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, QColor(0xEE, 0xEE, 0xEE));
    setPalette(paleta);

    connect(&registro_, &TRegistroAtividade::AtualMudou, this, &TGradeAtividade::MostraAtual);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual) { registro_.DefineAtual(atual.isValid() ? atual.row() : -1); });
}

void TGradeAtividade::MostraAtual(int linha)
{
    // The check breaks the loop: setting the index emits currentChanged, DefineAtual may raise
    // AtualMudou again, and the rows now match.
    if (linha != currentIndex().row())
        setCurrentIndex(registro_.index(linha));
}

void TGradeAtividade::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the view's own click handling is done before PainelClicado
    // goes out.
    QListView::mouseReleaseEvent(event);
    const QPoint ponto = event->position().toPoint();
    const QModelIndex linha = indexAt(ponto);
    if (event->button() == Qt::LeftButton && linha.isValid() &&
        TPainelAtividade::PontoClicavel(ponto - visualRect(linha).topLeft()))
        emit PainelClicado(linha.row());
}
