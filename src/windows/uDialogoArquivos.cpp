/*
 * Wraps Qt's non-native file dialog: the constructor installs a proxy model that rewrites date and
 * size texts, makes the dialog modal to its owner and listens for the file model's folder loads.
 * Every load and every show re-fits the columns through AjustaLarguras. pastaLida_ turns true once
 * the dialog's current folder has been read, and alargado_ lets the window widen just once, after
 * that read and while visible.
 */
#include "windows/uDialogoArquivos.h"

#include "windows/uJanelaModal.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

// The order of QFileSystemModel's columns: name, size, type, date modified.
enum TColuna { ColunaNome, ColunaTamanho, ColunaTipo, ColunaData };

// The dialog's sizes and dates as the program's locale writes them: Qt's file model
// writes them in the system's.
class TModeloArquivos final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& Indice, int Papel) const override
    {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only display text changes; other roles, and the name and type columns, pass through to
        // the file model unchanged.
        if (Papel == Qt::DisplayRole && arquivos) {
            const QModelIndex origem = mapToSource(Indice);
            if (Indice.column() == ColunaData)
                return QLocale().toString(arquivos->lastModified(origem), QLocale::ShortFormat);
            // Folders keep the model's own size text.
            if (Indice.column() == ColunaTamanho && !arquivos->isDir(origem))
                return QLocale().formattedDataSize(arquivos->size(origem));
        }
        return QIdentityProxyModel::data(Indice, Papel);
    }
};

}  // namespace

TDialogoArquivos::TDialogoArquivos(QWidget* Dono, const QString& Titulo) : QFileDialog(Dono, Titulo)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setViewMode(QFileDialog::Detail);
    TornaModalDoDono(*this);
    auto* modelo = new TModeloArquivos(this);
    setProxyModel(modelo);
    if (auto* arquivos = qobject_cast<QFileSystemModel*>(modelo->sourceModel()))
        connect(arquivos, &QFileSystemModel::directoryLoaded, this, [this](const QString& Pasta) {
            // The OR keeps the flag set once it is true, so later loads of other folders don't
            // clear it.
            pastaLida_ = pastaLida_ || QDir(Pasta) == directory();
            AjustaLarguras();
        });
}

QString TDialogoArquivos::Escolhe()
{
    return exec() == QDialog::Accepted ? selectedFiles().value(0) : QString();
}

void TDialogoArquivos::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    AjustaLarguras();
}

void TDialogoArquivos::AjustaLarguras()
{
    // Qt's dialog widgets are found by their object names; when one is absent that part of the
    // fitting is skipped.
    auto* vista = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vista)
        return;
    // The name takes what the others leave.
    QHeaderView* cabecalho = vista->header();
    // With the last section no longer stretched, the name column alone takes the slack.
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionResizeMode(ColunaNome, QHeaderView::Stretch);
    for (int coluna = ColunaTamanho; coluna < cabecalho->count(); ++coluna)
        vista->resizeColumnToContents(coluna);
    // Columns are re-fitted on every call, but the window widens at most once.
    if (alargado_ || !pastaLida_ || !isVisible())
        return;
    alargado_ = true;
    const QAbstractItemView& linhas = *vista;
    // Shortfall = the name column's need minus the viewport plus the other columns. Example: name
    // needs 300, the others take 250, the viewport is 480, so falta = 300 - 480 + 250 = 70.
    int falta = std::max(linhas.sizeHintForColumn(ColunaNome), cabecalho->sectionSizeHint(ColunaNome)) -
                vista->viewport()->width();
    for (int coluna = ColunaTamanho; coluna < cabecalho->count(); ++coluna)
        falta += cabecalho->sectionSize(coluna);
    // The places on the left as wide as their names, too.
    auto* divisoria = findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* lugares = findChild<QListView*>(QStringLiteral("sidebar"));
    if (divisoria && lugares && divisoria->count() == 2) {
        const QAbstractItemView& nomes = *lugares;
        // The sidebar's need is its widest name plus both frame edges, less its viewport; that
        // width moves from the file pane to the sidebar and is added to falta so the file pane
        // gets it back.
        const int faltaLugares = nomes.sizeHintForColumn(0) + 2 * lugares->frameWidth() - lugares->viewport()->width();
        if (faltaLugares > 0) {
            QList<int> larguras = divisoria->sizes();
            larguras[0] += faltaLugares;
            larguras[1] -= faltaLugares;
            divisoria->setSizes(larguras);
            falta += faltaLugares;
        }
    }
    if (falta <= 0)
        return;
    // Wider by what is missing, still centred and inside the screen.
    const QRect area = screen()->availableGeometry();
    // The window grows by falta split between both sides: 70 gives 35 and 35, 71 gives 35 left and
    // 36 right, so the width grows by exactly falta.
    QRect lugar = geometry().adjusted(-falta / 2, 0, falta - falta / 2, 0);
    lugar.setWidth(std::min(lugar.width(), area.width()));
    // The left edge is clamped so the right edge, left + width - 1, stays inside the screen's
    // available area.
    lugar.moveLeft(std::clamp(lugar.left(), area.left(), area.right() - lugar.width() + 1));
    setGeometry(lugar);
}
