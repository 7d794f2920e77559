/*
 * Builds the required-field dialog: a disabled grey header with two navy lines of instructions and
 * a warning picture, a one-column list of field descriptions, and a footer with "Corrigir" and
 * "Ignorar". AdicionaCampo appends a list row and the matching TCampoObrigatorio to campos_
 * together, so a row's top-level index is its index in campos_, which CampoSelecionado relies on.
 * Both buttons route through Fecha, and a double-click routes through "Corrigir"; Fecha focuses
 * the button before done, and done reads that focus to refuse closing by "Corrigir" while nothing
 * is selected.
 */
#include "windows/uCampoObrigatorio.h"

#include "windows/uFontes.h"
#include "windows/uFuncoesMensagem.h"
#include "windows/uRecursos.h"
#include "windows/uTratamentoExcecao.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString MensagemNenhumSelecionado =
    QString::fromUtf8("\"Prezado Cliente\"\rNenhum item da lista foi selecionado.");
const QColor CorPainelTopo(0xE8, 0xE8, 0xE8);
const QColor Marinho(0x00, 0x00, 0x80);
constexpr int AlturaTopo = 52;
constexpr int AlturaRodape = 41;

// Adds a 300x14 bold Tahoma label at x 48, right of the 32-pixel picture at x 8. The disabled
// colour is set to navy too, because the header panel is disabled and would otherwise draw the
// text grey.
QLabel* Linha(QWidget* pai, const QString& texto, int topo)
{
    auto* linha = new QLabel(texto, pai);
    linha->setGeometry(48, topo, 300, 14);
    linha->setFont(FonteTahoma(11, true));
    QPalette paleta = linha->palette();
    paleta.setColor(QPalette::WindowText, Marinho);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, Marinho);
    linha->setPalette(paleta);
    return linha;
}

}  // namespace

TfrmCampoObrigatorio::TfrmCampoObrigatorio(QWidget* parent)
    : TfrmPadrao(parent, BordaApenasMenuSistema), imagemCampo_(ImagemRecurso(QStringLiteral("campo.png")))
{
    setWindowTitle(QString::fromUtf8("Atenção"));
    setFixedSize(352, 341);
    setPosition(TPosicao::poOwnerFormCenter);
    CriaComponentes();
}

void TfrmCampoObrigatorio::CriaComponentes()
{
    auto* pnlTopo = new QFrame(this);
    pnlTopo->setObjectName(QStringLiteral("pnlTopo"));
    pnlTopo->setGeometry(0, 0, width(), AlturaTopo);
    pnlTopo->setAutoFillBackground(true);
    QPalette paleta = pnlTopo->palette();
    paleta.setColor(QPalette::Window, CorPainelTopo);
    paleta.setColor(QPalette::Disabled, QPalette::Window, CorPainelTopo);
    pnlTopo->setPalette(paleta);
    Linha(pnlTopo, QString::fromUtf8("Os campos abaixo são de preenchimento obrigatório. "), 11);
    Linha(pnlTopo, QString::fromUtf8("Clique duas vezes no campo desejado para corrigir."), 27);
    // A disabled panel takes no clicks or focus, so the header stays out of the way of the list
    // and buttons.
    pnlTopo->setEnabled(false);
    // Over the panel, not in it: the disabled panel would draw the picture greyed.
    auto* icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("imgTopo"));
    icone->setGeometry(QRect(pnlTopo->pos() + QPoint(8, 10), QSize(32, 32)));
    icone->setPixmap(ImagemRecurso(QStringLiteral("atencao.png")));

    lvCampos_ = new QTreeWidget(this);
    lvCampos_->setObjectName(QStringLiteral("lvCampos"));
    // The list fills what the header and footer leave: 341 - 52 - 41 = 248 pixels tall.
    lvCampos_->setGeometry(0, AlturaTopo, width(), height() - AlturaTopo - AlturaRodape);
    lvCampos_->setColumnCount(1);
    lvCampos_->setHeaderLabels({QString::fromUtf8("Descrição")});
    lvCampos_->header()->setSectionsClickable(false);
    lvCampos_->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvCampos_->setRootIsDecorated(false);
    lvCampos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvCampos_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCampos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(lvCampos_, &QTreeWidget::itemDoubleClicked, this,
            [this] { ExecutaProtegido([this] { lvCamposDblClick(); }); });

    auto* pnlRodape = new QFrame(this);
    pnlRodape->setObjectName(QStringLiteral("pnlRodape"));
    pnlRodape->setGeometry(0, height() - AlturaRodape, width(), AlturaRodape);
    const auto botao = [&](const char* nome, const QString& texto, int esquerda) {
        auto* b = new QPushButton(texto, pnlRodape);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(esquerda, 8, 80, 25);
        return b;
    };
    // Two 80-pixel buttons with an 8-pixel gap span x 92 to 260, leaving 92 pixels on each side of
    // the 352-pixel window, so the pair sits centred.
    btnCorrigir_ = botao("btnCorrigir", QStringLiteral("&Corrigir"), 92);
    btnIgnorar_ = botao("btnIgnorar", QStringLiteral("&Ignorar"), 180);
    // As the one default button, "Corrigir" is the button TfrmPadrao's Enter handling clicks when
    // the focus is not on a button.
    btnCorrigir_->setDefault(true);
    // Each button goes through Fecha rather than done directly, so its focus is set before done
    // looks at it.
    connect(btnCorrigir_, &QPushButton::clicked, this, [this] { Fecha(btnCorrigir_, mrOk); });
    connect(btnIgnorar_, &QPushButton::clicked, this, [this] { Fecha(btnIgnorar_, mrIgnore); });
}

void TfrmCampoObrigatorio::AdicionaCampo(const TCampoObrigatorio& Campo)
{
    // The row and the campos_ entry are appended together: row i always describes campos_[i].
    auto* item = new QTreeWidgetItem(lvCampos_, {Campo.Texto});
    item->setIcon(0, imagemCampo_);
    campos_.append(Campo);
}

QWidget* TfrmCampoObrigatorio::CampoSelecionado() const
{
    const QList<QTreeWidgetItem*> selecionados = lvCampos_->selectedItems();
    if (selecionados.isEmpty())
        return nullptr;
    // An index outside campos_ yields a default entry with a null Controle; Controle is a
    // QPointer, so a field deleted meanwhile also gives null.
    return campos_.value(lvCampos_->indexOfTopLevelItem(selecionados.front())).Controle;
}

void TfrmCampoObrigatorio::showEvent(QShowEvent* event)
{
    // The base handler runs first, positioning the window and clearing autoDefault, then the first
    // row is selected.
    TfrmPadrao::showEvent(event);
    FormShow();
}

void TfrmCampoObrigatorio::FormShow()
{
    // With at least one field the first row starts selected, so "Corrigir" works at once; an empty
    // list leaves nothing selected.
    if (lvCampos_->topLevelItemCount() > 0)
        lvCampos_->setCurrentItem(lvCampos_->topLevelItem(0));
}

void TfrmCampoObrigatorio::lvCamposDblClick()
{
    // Acts as "Corrigir" only when a row is selected.
    if (!lvCampos_->selectedItems().isEmpty())
        btnCorrigir_->click();
}

void TfrmCampoObrigatorio::Fecha(QPushButton* Botao, int Resultado)
{
    // The focus is set before done because done tells "Corrigir" from the other ways of closing by
    // the focused widget.
    Botao->setFocus();
    done(Resultado);
}

void TfrmCampoObrigatorio::done(int Resultado)
{
    // Any other close, through "Ignorar" or the close box, goes through; only "Corrigir" with no
    // selection shows the message and keeps the dialog open.
    if (lvCampos_->selectedItems().isEmpty() && focusWidget() == btnCorrigir_) {
        ExecutaProtegido([] { ExibeMensagem(MensagemNenhumSelecionado, MB_ICONINFORMATION); });
        return;
    }
    TfrmPadrao::done(Resultado);
}
