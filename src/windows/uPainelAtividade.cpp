/*
 * Paints each activity row at the fixed panel rectangles declared in the header. The kind, title
 * and message come from the model's roles. PontoClicavel reuses the same rectangles to decide
 * which points of a panel react to clicks.
 */
#include "windows/uPainelAtividade.h"

#include "app/uRegistroAtividade.h"
#include "windows/uFontes.h"
#include "windows/uImagensAtividade.h"

#include <QPainter>

namespace {

const QColor CorSelecionado(0xDC, 0xE6, 0xF2);
const QColor CorMensagem(81, 81, 81);

// Turns carriage returns and line feeds into spaces, then elides the end so that the text fits one
// line of the rectangle's width.
void Texto(QPainter& painter, const QRect& lugar, const QString& texto)
{
    QString linha = texto;
    linha.replace(u'\r', u' ').replace(u'\n', u' ');
    painter.drawText(lugar, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(linha, Qt::ElideRight, lugar.width()));
}

}  // namespace

void TPainelAtividade::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // Moving the origin to the row's corner lets the fixed panel rectangles be used unchanged for
    // every row.
    painter->translate(option.rect.topLeft());
    if (option.state & QStyle::State_Selected)
        painter->fillRect(QRect(QPoint(0, 0), option.rect.size()), CorSelecionado);

    const QImage& imagem =
        ImagemAtividade(static_cast<TTipoAtividade>(index.data(TRegistroAtividade::TP_ATIVIDADE).toInt()));
    if (!imagem.isNull()) {
        // The target rectangle is no larger than the 23x28 status box. A 20x20 picture keeps its
        // size and is centred in the box.
        QRect lugar(QPoint(0, 0), imagem.size().boundedTo(dbiStatus.size()));
        lugar.moveCenter(dbiStatus.center());
        painter->drawImage(lugar, imagem);
    }
    painter->setFont(FonteCalibri(11));
    painter->setPen(option.palette.color(QPalette::Text));
    Texto(*painter, dbtArquivo, index.data(TRegistroAtividade::DS_TITULO).toString());
    painter->setFont(FonteCalibri(11, true));
    painter->setPen(CorMensagem);
    Texto(*painter, dbtStatus, index.data(TRegistroAtividade::DS_MENSAGEM).toString());
    // Undoes the translation, font and pen set above, so the next row starts from the painter's
    // earlier state.
    painter->restore();
}

QSize TPainelAtividade::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row has the same fixed size, whatever its text.
    return Painel;
}

bool TPainelAtividade::PontoClicavel(const QPoint& Ponto)
{
    return dbiStatus.contains(Ponto) || dbtArquivo.contains(Ponto) || dbtStatus.contains(Ponto);
}
