/*
 * Tests the required-field check on a window whose blank required fields sit at top level, inside
 * a group box and on tab pages. ListaCamposObrigatorios is expected to return them in tab order
 * and to skip the field on a disabled tab. ValidaCamposObrigatorios opens the TfrmCampoObrigatorio
 * dialog, and each test drives that dialog from an AoAbrir callback registered before the call.
 * TRegistroMensagens captures message boxes so their text and icon flags can be checked. The
 * fixture shows and activates the form before every test.
 */
#include "windows/uFrmPadrao.h"
#include "controls/EditPadrao.h"
#include "windows/uCampoObrigatorio.h"
#include "windows/uFuncoesCampoObrigatorio.h"
#include "windows/uRecursos.h"

#include "app/SuporteTestes.h"
#include "support/Teclado.h"
#include "support/SuporteJanelas.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Info message expected when Corrigir is pressed with nothing selected; "\r" separates its lines.
const QString MensagemNenhumSelecionado =
    QString::fromUtf8("\"Prezado Cliente\"\rNenhum item da lista foi selecionado.");

// A window with required fields in nested containers and on tab pages, created in an
// order other than their tab order.
class TFormulario : public TfrmPadrao {
public:
    // Fields are created in a different order from their tab order: page B before page A, and
    // "depois" before "antes" in the group. A listing that followed creation or child order
    // instead of tab order would therefore fail the expected order.
    TFormulario()
    {
        auto* grupo = new QGroupBox("Grupo", this);
        grupo->setGeometry(10, 80, 300, 80);
        abas = new QTabWidget(this);
        abas->setGeometry(10, 170, 300, 100);
        auto* paginaA = new QWidget;
        auto* paginaB = new QWidget;
        auto* paginaC = new QWidget;
        abas->addTab(paginaA, "A");
        abas->addTab(paginaB, "B");
        abas->addTab(paginaC, "C");

        naPaginaB = Campo(paginaB, "na página B", 10);
        naPaginaA = Campo(paginaA, "na página A", 10);
        noGrupoDepois = Campo(grupo, "no grupo, depois", 45);
        noGrupoAntes = Campo(grupo, "no grupo, antes", 20);
        primeiro = Campo(this, "primeiro", 10);
        preenchido = Campo(this, "preenchido", 40);
        preenchido->setText("valor");
        naoObrigatorio = Campo(this, "", 60);
        naoObrigatorio->setFieldRequired(false);
        // Tab C is disabled only after its field exists, so the field is required and blank yet
        // must not be listed.
        naPaginaDesabilitada = Campo(paginaC, "na página desabilitada", 10);
        abas->setTabEnabled(2, false);

        // The tab widget sits in the chain between the group fields and the page fields; it is not
        // itself a required field.
        QWidget* ordem[] = {primeiro,  preenchido, naoObrigatorio, noGrupoAntes,        noGrupoDepois,
                            abas,      naPaginaA,  naPaginaB,      naPaginaDesabilitada};
        // Nine entries give eight pairs; stopping at i + 1 keeps ordem[i + 1] in range.
        for (std::size_t i = 0; i + 1 < std::size(ordem); ++i)
            setTabOrder(ordem[i], ordem[i + 1]);
    }

    // Builds a required edit 200×21 at x = 10, y = topo inside pai, with descricao as the text the
    // dialog lists.
    static TEditPadrao* Campo(QWidget* pai, const QString& descricao, int topo)
    {
        auto* campo = new TEditPadrao(pai);
        campo->setGeometry(10, topo, 200, 21);
        campo->setFieldRequired(true);
        campo->setMessageRequired(descricao);
        // Three spaces, not empty text, so the tests show that whitespace-only text counts as
        // blank.
        campo->setText("   ");
        return campo;
    }

    QTabWidget* abas;
    TEditPadrao* primeiro;
    TEditPadrao* preenchido;
    TEditPadrao* naoObrigatorio;
    TEditPadrao* noGrupoAntes;
    TEditPadrao* noGrupoDepois;
    TEditPadrao* naPaginaA;
    TEditPadrao* naPaginaB;
    TEditPadrao* naPaginaDesabilitada;
};

// registro_ is declared first, so it is built before the form and destroyed after it.
class CampoObrigatorioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.show();
        form_.activateWindow();
        // The focus checks later in each test need the form to be the active window.
        ASSERT_TRUE(EsperaAte([this] { return form_.isActiveWindow(); }));
    }

    // Reads column 0 of each top-level row of the dialog's list, top to bottom.
    static QStringList Itens(const TfrmCampoObrigatorio& dialogo)
    {
        QStringList itens;
        for (int i = 0; i < dialogo.lvCampos()->topLevelItemCount(); ++i)
            itens << dialogo.lvCampos()->topLevelItem(i)->text(0);
        return itens;
    }

    TRegistroMensagens registro_;
    TFormulario form_;
};

// Leaves out preenchido, which has text, naoObrigatorio, which is not required, and the field on
// the disabled tab.
const QStringList EmOrdemDeTabulacao = {"primeiro", "no grupo, antes", "no grupo, depois", QString::fromUtf8("na página A"),
                                        QString::fromUtf8("na página B")};

}  // namespace

TEST_F(CampoObrigatorioTest, BlankRequiredFieldsAreListedInTabOrder)
{
    EXPECT_TRUE(CampoObrigatorioVazio(form_.primeiro)) << "blanks only";
    EXPECT_FALSE(CampoObrigatorioVazio(form_.preenchido));
    EXPECT_FALSE(CampoObrigatorioVazio(form_.naoObrigatorio));
    EXPECT_FALSE(CampoObrigatorioVazio(form_.abas));
    EXPECT_EQ(DescricaoCampoObrigatorio(form_.primeiro), "primeiro");
    EXPECT_EQ(DescricaoCampoObrigatorio(form_.abas), "");

    // QList::value returns a default item past the end, so a short list fails the comparison
    // instead of crashing.
    const QList<TCampoObrigatorio> lista = ListaCamposObrigatorios(&form_);
    QStringList textos;
    for (const TCampoObrigatorio& item : lista)
        textos << item.Texto;
    EXPECT_EQ(textos, EmOrdemDeTabulacao) << "the field on the disabled page is left out";
    EXPECT_EQ(lista.value(0).Controle, form_.primeiro);
    EXPECT_EQ(lista.value(4).Controle, form_.naPaginaB);
}

TEST_F(CampoObrigatorioTest, CorrigirPutsTheFocusOnTheChosenFieldAndItsPage)
{
    bool respondido = false;
    // The callback runs while the dialog is open; respondido proves it actually ran.
    AoAbrir<TfrmCampoObrigatorio>([&](TfrmCampoObrigatorio& dialogo) {
        respondido = true;
        EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8("Atenção"));
        EXPECT_EQ(dialogo.size(), QSize(352, 341));
        EXPECT_EQ(dialogo.frameGeometry().center(), form_.frameGeometry().center()) << "centred on its owner";
        EXPECT_EQ(Itens(dialogo), EmOrdemDeTabulacao);
        EXPECT_EQ(dialogo.lvCampos()->headerItem()->text(0), QString::fromUtf8("Descrição"));
        EXPECT_FALSE(dialogo.lvCampos()->header()->sectionsClickable());
        EXPECT_FALSE(dialogo.lvCampos()->topLevelItem(0)->icon(0).isNull());
        EXPECT_EQ(dialogo.lvCampos()->currentItem(), dialogo.lvCampos()->topLevelItem(0)) << "first item selected";
        QStringList linhas;
        for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
            if (!rotulo->text().isEmpty())
                linhas << rotulo->text();
        EXPECT_EQ(linhas, QStringList({QString::fromUtf8("Os campos abaixo são de preenchimento obrigatório. "),
                                       "Clique duas vezes no campo desejado para corrigir."}));
        dialogo.grab().save(QStringLiteral(TM_TEST_BINARY_DIR) + "/campo-obrigatorio-offscreen.png");

        // Row 4 is "na página B", so Corrigir must also switch the tab widget to index 1 before
        // focusing the field.
        dialogo.lvCampos()->setCurrentItem(dialogo.lvCampos()->topLevelItem(4));
        Tecla(dialogo.lvCampos(), Qt::Key_Return, "\r");  // Enter presses "Corrigir"
    });
    // Still false after Corrigir: the check reports the blanks even when the user chose one to
    // fix.
    EXPECT_FALSE(ValidaCamposObrigatorios(&form_));
    EXPECT_TRUE(respondido);
    EXPECT_EQ(form_.abas->currentIndex(), 1);
    EXPECT_EQ(form_.focusWidget(), form_.naPaginaB);
    EXPECT_TRUE(registro_.Mensagens().empty());
}

TEST_F(CampoObrigatorioTest, ADoubleClickOnAnItemPressesCorrigir)
{
    AoAbrir<TfrmCampoObrigatorio>([&](TfrmCampoObrigatorio& dialogo) {
        // Row 1 is "no grupo, antes", which is the field expected to hold the focus afterwards.
        QTreeWidgetItem* item = dialogo.lvCampos()->topLevelItem(1);
        dialogo.lvCampos()->setCurrentItem(item);
        emit dialogo.lvCampos()->itemDoubleClicked(item, 0);
        EXPECT_EQ(dialogo.focusWidget(), dialogo.btnCorrigir());
    });
    EXPECT_FALSE(ValidaCamposObrigatorios(&form_));
    EXPECT_EQ(form_.focusWidget(), form_.noGrupoAntes);
}

TEST_F(CampoObrigatorioTest, CorrigirWithNothingSelectedIsRefusedAndIgnorarCloses)
{
    // The focus is set first, so the nullptr check at the end shows that Ignorar left the window
    // without a focused control.
    form_.primeiro->setFocus();
    AoAbrir<TfrmCampoObrigatorio>([&](TfrmCampoObrigatorio& dialogo) {
        dialogo.lvCampos()->clearSelection();
        dialogo.btnCorrigir()->click();
        // An ASSERT inside the lambda only leaves the lambda; the outer checks still run.
        ASSERT_EQ(registro_.Mensagens().size(), 1u);
        EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemNenhumSelecionado);
        EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONINFORMATION);
        EXPECT_TRUE(dialogo.isVisible()) << "the dialog stays open";
        dialogo.btnIgnorar()->click();
        EXPECT_EQ(dialogo.result(), TfrmCampoObrigatorio::mrIgnore);
    });
    EXPECT_FALSE(ValidaCamposObrigatorios(&form_)) << "still refused";
    EXPECT_EQ(form_.focusWidget(), nullptr) << "the window was left without an active control";
    EXPECT_EQ(registro_.Mensagens().size(), 1u);
}

TEST_F(CampoObrigatorioTest, ADisabledChosenFieldGetsTheWarningInstead)
{
    // The first row stays selected by default, so Corrigir targets a field that cannot take the
    // focus.
    form_.primeiro->setEnabled(false);
    AoAbrir<TfrmCampoObrigatorio>([&](TfrmCampoObrigatorio& dialogo) { dialogo.btnCorrigir()->click(); });
    EXPECT_FALSE(ValidaCamposObrigatorios(&form_));
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto,
              QString::fromUtf8("\"Prezado Cliente\"\rO campo não está habilitado, provavelmente seu preenchimento "
                                "é\rautomático. Posicione o cursor no 1º Item do formulário e percorra\ros campos "
                                "pressionando <ENTER>."));
    EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONWARNING);
}

TEST_F(CampoObrigatorioTest, TheWarningPictureOnTheDisabledPanelKeepsItsColours)
{
    AoAbrir<TfrmCampoObrigatorio>([&](TfrmCampoObrigatorio& dialogo) {
        // The top panel is disabled, yet its picture must keep its colours.
        EXPECT_FALSE(dialogo.findChild<QWidget*>("pnlTopo")->isEnabled());
        // The picture over the panel's colour, as the dialog should show it.
        QImage esperada(32, 32, QImage::Format_RGB32);
        esperada.fill(QColor(0xE8, 0xE8, 0xE8));
        QPainter(&esperada).drawPixmap(0, 0, ImagemRecurso("atencao.png"));
        // Both images are in RGB32, so a format difference alone cannot fail the equality.
        const QImage vista = dialogo.grab(QRect(8, 10, 32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(vista, esperada) << "not greyed";
        dialogo.btnIgnorar()->click();
    });
    EXPECT_FALSE(ValidaCamposObrigatorios(&form_));
}

TEST_F(CampoObrigatorioTest, NothingBlankMeansNoDialog)
{
    // No AoAbrir is registered here: the check must return true without the dialog opening.
    for (TEditPadrao* campo : form_.findChildren<TEditPadrao*>())
        campo->setText("x");
    EXPECT_TRUE(ValidaCamposObrigatorios(&form_));
    form_.naPaginaDesabilitada->clear();
    EXPECT_TRUE(ValidaCamposObrigatorios(&form_)) << "a field on a disabled page does not block";
}
