/*
 * Tests the main window TfrmPrincipal, built over a data module, a log file and a TBandejaFalsa
 * tray. The fixture keeps the configuration INI in a temporary common folder and writes it before
 * Cria, because the window reads it while being created. It also replaces the open-file dialog
 * with a lambda that counts calls and returns a chosen path. Tests then drive the window through
 * its tray handlers, menu actions and synthetic mouse events. They check the activity rows in the
 * data module, the memo, the recorded message boxes and the timer.
 */
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/uFuncoesLog.h"
#include "app/udmPrincipal.h"
#include "windows/uCadParametros.h"
#include "windows/uDialogoArquivos.h"
#include "windows/uImagensAtividade.h"
#include "windows/uPrincipal.h"
#include "windows/uRecursos.h"
#include "windows/uTratamentoExcecao.h"

#include "app/SuporteTestes.h"
#include "support/SuporteJanelas.h"
#include "windows/BandejaFalsa.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Worked case: in a 1280x800 area the 490x338 window goes to x = 1280 - 490 - 2 = 788 and y = 800
// - 338 - 2 = 460. The second screen gives 1280 + 1920 - 490 - 2 = 2708 and 1080 - 338 - 2 = 740.
// When the area is smaller than the window, the window is placed at the area's top-left corner.
TEST(PosicaoJanelaPrincipal, BottomRightCornerOfTheWorkAreaTwoPixelsIn)
{
    const QSize janela(490, 338);
    const struct {
        QRect area;
        QPoint esperado;
    } casos[] = {
        {QRect(0, 0, 1280, 800), QPoint(788, 460)},
        {QRect(0, 30, 1280, 770), QPoint(788, 460)},      // panel at the top
        {QRect(0, 0, 1280, 760), QPoint(788, 420)},       // panel at the bottom
        {QRect(64, 0, 1216, 800), QPoint(788, 460)},      // panel on the left
        {QRect(1280, 0, 1920, 1080), QPoint(2708, 740)},  // a second screen on the right
        {QRect(0, 24, 480, 320), QPoint(0, 24)},          // a work area smaller than the window
    };
    for (const auto& caso : casos)
        EXPECT_EQ(PosicaoJanelaPrincipal(caso.area, janela), caso.esperado) << caso.area.x() << "," << caso.area.y();
}

namespace {

// Texts as the window passes them to the message box, with \r as the line break.
const QString MensagemCarregados = QString::fromUtf8("\"Prezado Cliente\"\rDados de configuração carregados com sucesso!");
const QString MensagemInvalido = QString::fromUtf8("\"Prezado Cliente\"\rArquivo de configuração inválido! Verifique.");

// Points of a row's panel.
namespace TPainelPontos {
// Offsets from a row's top-left corner: on the image, on the title line, on the message line, and
// at x 440, to the right of both texts.
const QPoint Imagem(10, 15);
const QPoint Titulo(40, 10);
const QPoint Mensagem(40, 26);
const QPoint ForaDosTextos(440, 10);
}  // namespace TPainelPontos

// The window of a tray icon as Qt docks it in the desktop's tray: a top-level window of
// the program. It counts the presses it gets.
class TIconeBandeja : public QWidget {
public:
    // A frameless tool window, placed and shown at once, so it has a window handle that QTest can
    // click while a modal window is open.
    TIconeBandeja() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setGeometry(700, 570, 22, 22);
        show();
    }

    int cliques = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++cliques; }
};

class PrincipalTest : public ::testing::Test {
protected:
    // Scrambles with key 0 before storing, as the window expects for keys 01 to 04.
    static void GravaPlano(const QString& chave, const QString& plano)
    {
        GravaConfiguracao(chave, EmbaralhaTexto(0, plano));
    }

    // Sets every value the window checks, so creating the window adds no error row; Path is stored
    // plain.
    static void ConfiguracaoCompleta()
    {
        GravaPlano("01", "conta 123");
        GravaPlano("03", "12.345.678/0001-95");
        GravaPlano("04", "Empresa");
        GravaConfiguracao("Path", "/dados/xml");
    }

    std::unique_ptr<TfrmPrincipal> Cria()
    {
        auto bandeja = std::make_unique<TBandejaFalsa>();
        bandeja_ = bandeja.get();
        auto frm = std::make_unique<TfrmPrincipal>(dm_, log_, std::move(bandeja));
        // Each time the window would ask for a file, the count grows and arquivoEscolhido_ is
        // returned, so a test picks the file by setting it before triggering the command.
        frm->DefineOpenDialog([this] {
            ++dialogos_;
            return arquivoEscolhido_;
        });
        return frm;
    }

    QString ArquivoTmi(const QByteArray& conteudo) const
    {
        // Always the same name, so each call overwrites the previous file.
        const QString nome = pasta_.Raiz() + "/empresa.tmi";
        GravaArquivo(nome, conteudo);
        return nome;
    }

    template <class Controle = QWidget>
    static Controle* Componente(const TfrmPrincipal& frm, const char* nome)
    {
        // Looks the control up by object name; when it is absent, the expectation records a
        // failure with the name and null is returned.
        auto* controle = frm.findChild<Controle*>(nome);
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }

    static QString Texto(const TfrmPrincipal& frm, const char* rotulo) { return Componente<QLabel>(frm, rotulo)->text(); }

    QStringList Titulos() const
    {
        QStringList titulos;
        for (int i = 0; i < dm_.cdsRegistroAtividade().rowCount(); ++i)
            titulos << dm_.cdsRegistroAtividade().Titulo(i);
        return titulos;
    }

    // A click on a point of a row's panel in the activity grid.
    static void ClicaPainel(const TfrmPrincipal& frm, int linha, QPoint ponto)
    {
        auto* grade = Componente<QListView>(frm, "dbgArquivos");
        // The offset is added to the row's rectangle in viewport coordinates, the same space the
        // events below use.
        const QPoint local = grade->visualRect(grade->model()->index(linha, 0)).topLeft() + ponto;
        const QPoint global = grade->viewport()->mapToGlobal(local);
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The press carries the left button as held and the release carries none, as a real
            // click does.
            QMouseEvent evento(tipo, local, global, Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grade->viewport(), &evento);
        }
    }

    TPastaComumTemporaria pasta_;
    // Built after pasta_, whose program folder it uses.
    const TArquivoLog log_{pasta_.PastaPrograma()};
    TRegistroMensagens registro_;
    TdmPrincipal dm_;
    // Set by Cria; it points into the window's tray and is valid only while that window lives.
    TBandejaFalsa* bandeja_ = nullptr;
    int dialogos_ = 0;
    QString arquivoEscolhido_;
};

}  // namespace

TEST_F(PrincipalTest, StartsHiddenWithTheConfigurationLoadedTheTrayIconShownAndTheTimerRunning)
{
    ConfiguracaoCompleta();
    // Overwrites 04 with accented text, to check that it survives scrambling and reaches the label
    // intact.
    GravaPlano("04", QString::fromUtf8("Padaria São João"));
    const auto frm = Cria();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(frm->windowTitle(), "RUVidevedavaroz");
    EXPECT_EQ(frm->size(), QSize(490, 338));
    EXPECT_TRUE(frm->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(frm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(frm->windowFlags().testFlag(Qt::Tool)) << "no taskbar button";
    EXPECT_EQ(Texto(*frm, "lblRazaoSocialCliente"), QString::fromUtf8("Padaria São João"));
    EXPECT_EQ(Texto(*frm, "lblCaminho"), "/dados/xml");
    EXPECT_EQ(dm_.cdsRegistroAtividade().rowCount(), 0) << "nothing is missing";
    EXPECT_TRUE(frm->Temporizador().isActive());
    // One cycle per minute.
    EXPECT_EQ(frm->Temporizador().interval(), 60000);
    EXPECT_TRUE(registro_.Mensagens().empty());

    EXPECT_EQ(bandeja_->vezesMostrada, 1);
    EXPECT_EQ(bandeja_->dica, "RIRidezirodAr");
    EXPECT_EQ(frm->IndiceIconeBandeja(), 12);
    // Compared at 16 px against the resting resource image, index 12.
    EXPECT_EQ(bandeja_->icone.pixmap(16).toImage(), ImagemRecurso("bandeja-12.png").toImage());
    ASSERT_NE(bandeja_->menu, nullptr);
    QStringList itens;
    for (const QAction* acao : bandeja_->menu->actions())
        itens << (acao->isSeparator() ? QString("-") : acao->text());
    EXPECT_EQ(itens, QStringList({QString::fromUtf8("Parâmetros"), "-", QString::fromUtf8("Carregar arquivo configuração"),
                                  "-", "Sobre"}));
    for (const QAction* acao : {frm->pmiParametros(), frm->pmiCarregarArquivo(), frm->pmiSobre()})
        EXPECT_FALSE(acao->icon().isNull()) << acao->text().toStdString();

    // Every hint of the application shows as a balloon.
    EXPECT_EQ(frm->BalloonHint().DefaultBalloonPosition(), TBalloonPosition::bpLeftUp);
    EXPECT_EQ(frm->BalloonHint().DefaultHeader(), "\"Prezado Cliente\"");
    EXPECT_TRUE(frm->BalloonHint().UseBalloonAsApplicationHint());
    EXPECT_TRUE(frm->BalloonHint().ShowBalloonHint());
}

TEST_F(PrincipalTest, AnEmptyConfigurationWritesTheTwoErrorRowsParametersAbove)
{
    // With nothing configured, the window adds the Parâmetros row (origin 3) above the Arquivo TMI
    // row (origin 2); both use the error picture, and the memo shows the first, current row.
    const auto frm = Cria();
    EXPECT_EQ(Titulos(), QStringList({QString::fromUtf8("Parâmetros"), "Arquivo TMI"}));
    const TRegistroAtividade& registro = dm_.cdsRegistroAtividade();
    EXPECT_EQ(registro.Origem(0), 3);
    EXPECT_EQ(registro.Mensagem(0), QString::fromUtf8("Parâmetros de configuração não definidos."));
    EXPECT_EQ(registro.Origem(1), 2);
    EXPECT_EQ(registro.Mensagem(1), QString::fromUtf8("Informe o diretório dos arquivo de configuração (.TMI)"));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ImagemAtividade(registro.Tipo(i)), ImagensAtividade()[2]);
    EXPECT_EQ(Componente<QPlainTextEdit>(*frm, "dbmMensagem")->toPlainText(),
              QString::fromUtf8("Parâmetros de configuração não definidos."));
}

TEST_F(PrincipalTest, EachMissingValueHasItsRow)
{
    const struct {
        const char* falta;
        QStringList titulos;
    } casos[] = {{"01", {"Arquivo TMI"}}, {"03", {"Arquivo TMI"}}, {"Path", {QString::fromUtf8("Parâmetros")}}};
    for (const auto& caso : casos) {
        ConfiguracaoCompleta();
        // Blank values count as missing: spaces are scrambled for 01 and 03 and stored plain for
        // Path. A blank 01 or 03 gives only the Arquivo TMI row, and a blank Path gives only the
        // Parâmetros row.
        GravaConfiguracao(caso.falta, caso.falta == QString("Path") ? "   " : EmbaralhaTexto(0, "  "));
        // dm_ outlives each iteration's window, so the rows left by the previous window are
        // removed by their origins, 2 and 3, before the next window is made.
        dm_.ExcluiRegistroAtividade(2);
        dm_.ExcluiRegistroAtividade(3);
        const auto frm = Cria();
        EXPECT_EQ(Titulos(), caso.titulos) << caso.falta;
    }
}

TEST_F(PrincipalTest, ABadStoredValueGoesToTheErrorBoxAndTheTimerStillRuns)
{
    // A stored value that does not unscramble: the error stops the creation handler early, so no
    // label is filled and no row is added.
    GravaConfiguracao("01", "ZZ");
    GravaPlano("04", "Empresa");
    const auto frm = Cria();
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, QString::fromUtf8("'$ZZ' não é um valor inteiro válido"));
    EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONERROR);
    EXPECT_EQ(Texto(*frm, "lblRazaoSocialCliente"), "") << "the rest of the creation handler does not run";
    EXPECT_EQ(dm_.cdsRegistroAtividade().rowCount(), 0);
    EXPECT_TRUE(frm->Temporizador().isActive());
}

TEST_F(PrincipalTest, ComponentsSitWhereTheLayoutPutsThem)
{
    const auto frm = Cria();
    const struct {
        const char* nome;
        QRect lugar;
    } casos[] = {
        {"imgIcone", QRect(8, 8, 32, 32)},          {"lblRazaoSocialCliente", QRect(47, 8, 400, 15)},
        {"lblCaminho", QRect(47, 24, 400, 15)},     {"imgFecharInativo", QRect(454, 8, 30, 30)},
        {"imgFecharAtivo", QRect(454, 8, 30, 30)},  {"dbgArquivos", QRect(7, 51, 477, 195)},
        {"dbmMensagem", QRect(7, 250, 477, 51)},    {"GifAguarde", QRect(459, 311, 25, 25)},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Componente(*frm, caso.nome)->geometry(), caso.lugar) << caso.nome;
    EXPECT_EQ(Componente<QLabel>(*frm, "lblRazaoSocialCliente")->font().pixelSize(), 13);
    EXPECT_TRUE(Componente<QLabel>(*frm, "lblRazaoSocialCliente")->font().bold());
    EXPECT_EQ(Componente(*frm, "dbgArquivos")->focusPolicy(), Qt::ClickFocus) << "not a tab stop";
    EXPECT_TRUE(Componente<QPlainTextEdit>(*frm, "dbmMensagem")->isReadOnly());

    // Shown first, so the row rectangles and the visibility are real.
    frm->TrayIconClick();
    auto* grade = Componente<QListView>(*frm, "dbgArquivos");
    EXPECT_EQ(grade->viewport()->height() / grade->visualRect(grade->model()->index(0, 0)).height(), 5)
        << "five rows visible";
    EXPECT_EQ(grade->visualRect(grade->model()->index(0, 0)).size(), QSize(460, 39));
    EXPECT_FALSE(Componente(*frm, "imgFecharAtivo")->isVisible());
    EXPECT_FALSE(Componente(*frm, "GifAguarde")->isVisible());
}

TEST_F(PrincipalTest, ClickingARowRunsTheCommandThatFixesIt)
{
    const auto frm = Cria();
    // A success row with origin 99 is added on top of the two error rows from the empty
    // configuration, giving the origin order 99, 3, 2.
    dm_.AdicionaRegistroAtividade(TTipoAtividade::tpSuccess, "enviado", "Envio realizado", 99);
    frm->TrayIconClick();
    ASSERT_EQ(dm_.cdsRegistroAtividade().Origem(0), 99);
    ASSERT_EQ(dm_.cdsRegistroAtividade().Origem(1), 3);
    ASSERT_EQ(dm_.cdsRegistroAtividade().Origem(2), 2);
    int parametros = 0;
    // Counts triggers of the parameters action, to show that a row click goes through that action.
    QObject::connect(frm->pmiParametros(), &QAction::triggered, [&] { ++parametros; });

    // A click on the title of the origin 2 row opens the file dialog and makes that row current.
    ClicaPainel(*frm, 2, TPainelPontos::Titulo);
    EXPECT_EQ(dialogos_, 1) << "the configuration-file dialog";
    EXPECT_EQ(dm_.cdsRegistroAtividade().Atual(), 2);
    bool parametrosAbertos = false;
    // Registered before the click, which returns only after the parameters window is cancelled.
    AoAbrir<TfrmCadParametros>([&](TfrmCadParametros& janela) {
        parametrosAbertos = true;
        janela.btbtnCancelar()->click();
    });
    // A click on the image of the origin 3 row runs the parameters command.
    ClicaPainel(*frm, 1, TPainelPontos::Imagem);
    EXPECT_EQ(parametros, 1) << "the parameters command";
    EXPECT_TRUE(parametrosAbertos);
    frm->TrayIconClick();
    ClicaPainel(*frm, 0, TPainelPontos::Mensagem);
    // Neither click runs a command: the message line of the origin 99 row and a point to the right
    // of the texts on the origin 2 row both leave the counts at one.
    ClicaPainel(*frm, 2, TPainelPontos::ForaDosTextos);
    EXPECT_EQ(dialogos_, 1);
    EXPECT_EQ(parametros, 1);
    // The last click made row 2 current, and the memo follows it.
    EXPECT_EQ(Componente<QPlainTextEdit>(*frm, "dbmMensagem")->toPlainText(),
              QString::fromUtf8("Informe o diretório dos arquivo de configuração (.TMI)"))
        << "the memo shows the current row";
    EXPECT_TRUE(registro_.Mensagens().empty()) << "the dialog was cancelled";
}

TEST_F(PrincipalTest, TrayClicksToggleTheWindowAtTheBottomRightCorner)
{
    const auto frm = Cria();
    // Row 1 is made current beforehand; showing the window resets it to row 0 and gives the grid
    // focus.
    dm_.cdsRegistroAtividade().DefineAtual(1);
    frm->TrayIconClick();
    ASSERT_TRUE(frm->isVisible());
    EXPECT_EQ(frm->pos(), PosicaoJanelaPrincipal(QGuiApplication::primaryScreen()->availableGeometry(), frm->size()));
    EXPECT_EQ(dm_.cdsRegistroAtividade().Atual(), 0) << "the first row is current";
    EXPECT_EQ(Componente<QListView>(*frm, "dbgArquivos")->currentIndex().row(), 0);
    EXPECT_TRUE(EsperaAte([&] { return QApplication::focusWidget() == Componente(*frm, "dbgArquivos"); }));

    frm->TrayIconClick();
    EXPECT_FALSE(frm->isVisible());
    // Moved away while hidden, so the next show must place the window again.
    frm->move(0, 0);
    frm->TrayIconClick();
    EXPECT_EQ(frm->pos(), PosicaoJanelaPrincipal(QGuiApplication::primaryScreen()->availableGeometry(), frm->size()))
        << "placed again on every show";
}

TEST_F(PrincipalTest, WithAnEmptyListNoControlIsActive)
{
    ConfiguracaoCompleta();
    const auto frm = Cria();
    frm->TrayIconClick();
    ASSERT_TRUE(frm->isVisible());
    // With a complete configuration the list is empty, and nothing takes focus.
    EXPECT_EQ(frm->focusWidget(), nullptr);
}

TEST_F(PrincipalTest, ABalloonClickNeverShowsAndHidesTheWindowInOneGo)
{
    const auto frm = Cria();
    // A click on the icon while a balloon shows: the tray reports a balloon click, then the icon click.
    frm->TrayIconClick();
    frm->TrayIconBalloonClick();
    EXPECT_TRUE(frm->isVisible()) << "a balloon click while the window shows changes nothing";
    frm->TrayIconClick();
    EXPECT_FALSE(frm->isVisible()) << "the icon click hides the window";

    frm->TrayIconBalloonClick();
    EXPECT_TRUE(frm->isVisible()) << "a balloon click shows the hidden window";
    frm->TrayIconClick();
    EXPECT_TRUE(frm->isVisible()) << "the icon click that comes with it leaves it shown";
    // Once pending events are processed, an icon click is no longer paired with the balloon click
    // before it, and it hides the window again.
    QCoreApplication::processEvents();
    frm->TrayIconClick();
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(PrincipalTest, WhileACommandsWindowIsOpenTheTrayBringsItBackAndTheTimerRunsOnlyWhenItIsDown)
{
    const auto frm = Cria();
    // A top-level window like the one the tray docks, to check that it still takes clicks while
    // the parameters window is modal.
    TIconeBandeja icone;

    bool aberta = false;
    AoAbrir<TfrmCadParametros>([&](TfrmCadParametros& janela) {
        aberta = true;
        // While the command window is open, the timer is stopped and the tray has no menu.
        EXPECT_FALSE(frm->Temporizador().isActive());
        EXPECT_EQ(bandeja_->menu, nullptr) << "a right click brings the window back too";
        QTest::mouseClick(icone.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(icone.cliques, 1) << "the tray icon is not blocked by the modal window";

        const std::function<void()> cliques[] = {[&] { emit bandeja_->Click(); },
                                                 [&] { emit bandeja_->BalloonClick(); }};
        for (const auto& clique : cliques) {
            // Minimizing leaves nothing on screen, so the timer resumes; either tray signal then
            // restores the window and stops the timer again, without showing the main window.
            janela.setWindowState(Qt::WindowMinimized);
            EXPECT_TRUE(EsperaAte([&] { return frm->Temporizador().isActive(); })) << "nothing on screen: cycles go on";
            clique();
            EXPECT_FALSE(janela.isMinimized());
            EXPECT_TRUE(EsperaAte([&] { return !frm->Temporizador().isActive(); }));
            EXPECT_FALSE(frm->isVisible()) << "the main window stays hidden";
        }
        janela.setWindowState(Qt::WindowMinimized);
        // About is triggered while the parameters window is minimized: the open window is restored
        // and stays the active modal one.
        frm->pmiSobre()->trigger();
        EXPECT_FALSE(janela.isMinimized()) << "another command brings the open window back instead";
        EXPECT_EQ(QApplication::activeModalWidget(), &janela);
        janela.btbtnCancelar()->click();
    });
    // Runs the parameters window modally; the callback above runs inside it, and after the cancel
    // the timer runs again and the menu is back.
    frm->pmiParametros()->trigger();
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(frm->Temporizador().isActive());
    EXPECT_NE(bandeja_->menu, nullptr);
}

TEST(CriaOpenDialog, ANameTypedWithoutExtensionOpensTheTmiFile)
{
    QTemporaryDir pasta;
    GravaArquivo(pasta.filePath("config.tmi"), "[CONFIGURACAO]\n");
    // A file named exactly "config" also exists, so the test shows that the default suffix wins
    // over it.
    GravaArquivo(pasta.filePath("config"), "sem extensão");
    const auto dialogo = CriaOpenDialog(nullptr);
    EXPECT_EQ(dialogo->windowTitle(), QString::fromUtf8("Informe o arquivo de configuração"));
    EXPECT_EQ(dialogo->nameFilters(), QStringList({"Arquivo TMI (*.tmi *.TMI)"}));
    EXPECT_EQ(dialogo->defaultSuffix(), "tmi");
    dialogo->setDirectory(pasta.path());
    dialogo->show();
    // fileNameEdit and buttonBox are the object names of the widgets in Qt's own file dialog,
    // which the returned dialog uses.
    auto* nome = dialogo->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nome, nullptr);
    nome->setText("config");
    auto* botoes = dialogo->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(botoes, nullptr);
    botoes->button(QDialogButtonBox::Open)->click();
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(dialogo->selectedFiles(), QStringList({pasta.filePath("config.tmi")}));
}

TEST_F(PrincipalTest, TheCloseButtonLightsUpAndHidesTheWindow)
{
    const auto frm = Cria();
    frm->TrayIconClick();
    auto* inativo = Componente(*frm, "imgFecharInativo");
    auto* ativo = Componente(*frm, "imgFecharAtivo");
    // Entering the inactive image swaps it for the active one; leaving the active image swaps them
    // back.
    QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), inativo->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(inativo, &entrada);
    EXPECT_TRUE(ativo->isVisible());
    EXPECT_FALSE(inativo->isVisible());
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(ativo, &saida);
    EXPECT_FALSE(ativo->isVisible());
    EXPECT_TRUE(inativo->isVisible());

    QApplication::sendEvent(inativo, &entrada);
    // A release inside the 30x30 active image hides the window.
    QMouseEvent soltura(QEvent::MouseButtonRelease, QPointF(15, 15), ativo->mapToGlobal(QPointF(15, 15)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ativo, &soltura);
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(PrincipalTest, IndicatorsAnimateDuringACycleAndRestAfterIt)
{
    const auto frm = Cria();
    frm->TrayIconClick();
    auto* aguarde = Componente(*frm, "GifAguarde");
    // Starting the indicators shows the waiting image and animates the tray icon away from index
    // 12; stopping them hides the image and puts icon 12 back.
    frm->IniciaIndicadoresAtividade();
    EXPECT_TRUE(aguarde->isVisible());
    EXPECT_TRUE(EsperaAte([&] { return frm->IndiceIconeBandeja() != 12; }));
    frm->ParaIndicadoresAtividade();
    EXPECT_FALSE(aguarde->isVisible());
    EXPECT_EQ(frm->IndiceIconeBandeja(), 12);
    EXPECT_EQ(bandeja_->icone.pixmap(16).toImage(), ImagemRecurso("bandeja-12.png").toImage());
}

TEST_F(PrincipalTest, TheBalloonHasItsTitleAndTimeOutAndNeedsATray)
{
    const auto frm = Cria();
    frm->MostraBalao("Envio de documento(s) realizado com sucesso (3).");
    ASSERT_EQ(bandeja_->baloes.size(), 1u);
    EXPECT_EQ(bandeja_->baloes[0].Titulo, QString::fromUtf8("Tamarel Soluções Corporativas"));
    EXPECT_EQ(bandeja_->baloes[0].Texto, "Envio de documento(s) realizado com sucesso (3).");
    EXPECT_EQ(bandeja_->baloes[0].TempoMs, 120000);
    // With no tray available, the balloon is dropped and nothing is recorded.
    bandeja_->disponivel = false;
    frm->MostraBalao("sem bandeja");
    EXPECT_EQ(bandeja_->baloes.size(), 1u);
}

TEST_F(PrincipalTest, AConfigurationFileWithoutKey03IsRefusedAndTheIniKeepsItsValues)
{
    GravaPlano("01", "conta antiga");
    GravaPlano("03", "cnpj antigo");
    GravaPlano("04", "Empresa Antiga");
    const QByteArray antes = ConteudoArquivo(pasta_.ArquivoIni());
    const auto frm = Cria();

    // Each content is refused: 03 missing, 03 blank, 01 missing, the values in another section,
    // and bytes that are no INI at all.
    for (const QByteArray& conteudo : {QByteArray("[CONFIGURACAO]\n01=0011\n02=0011\n04=0011\n"),
                                       QByteArray("[CONFIGURACAO]\n01=0011\n03=   \n04=0011\n"),
                                       QByteArray("[CONFIGURACAO]\n03=0011\n"),
                                       QByteArray("[OUTRA]\n01=0011\n03=0011\n"),
                                       QByteArray("\x00\x01\x02 not an ini file", 20)}) {
        arquivoEscolhido_ = ArquivoTmi(conteudo);
        frm->pmiCarregarArquivo()->trigger();
        ASSERT_EQ(registro_.Mensagens().size(), 1u) << conteudo.toStdString();
        EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemInvalido);
        EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONINFORMATION);
        // A refused file leaves the INI byte for byte as it was and the label on the old company.
        EXPECT_EQ(ConteudoArquivo(pasta_.ArquivoIni()), antes);
        EXPECT_EQ(Texto(*frm, "lblRazaoSocialCliente"), "Empresa Antiga");
        // Cleared so that each case is checked on its own single box.
        registro_.Limpa();
    }
    // A path with no file behind it is refused with the same message.
    frm->CarregaArquivoConfiguracao(pasta_.Raiz() + "/falta.tmi");
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemInvalido);
}

TEST_F(PrincipalTest, AValidConfigurationFileReplacesKeys01To04ShowsTheCompanyAndRemovesItsRow)
{
    // A stored 02 alone does not satisfy the check, so both error rows are still made.
    GravaPlano("02", "antigo");
    const auto frm = Cria();
    ASSERT_EQ(Titulos(), QStringList({QString::fromUtf8("Parâmetros"), "Arquivo TMI"}));

    const QString v01 = EmbaralhaTexto(0, "conta 123");
    const QString v02 = EmbaralhaTexto(0, "dois");
    const QString v03 = EmbaralhaTexto(0, "12.345.678/0001-95");
    const QString v04 = EmbaralhaTexto(0, QString::fromUtf8("Nova Razão Social"));
    // The section is found whatever its case, spaces around "=" are allowed, the 03 of another
    // section is ignored, and Path from the file is not imported.
    frm->CarregaArquivoConfiguracao(ArquivoTmi(("[Outra]\n03=ignorada\n[configuracao]\n01 = " + v01 + "\n02=" + v02 +
                                                "\n03=" + v03 + "\n04=" + v04 + "\nPath=/nao/importada\n")
                                                   .toUtf8()));
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemCarregados);
    EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONINFORMATION);
    // Values are stored as read, still scrambled, while the data module holds 01 unscrambled.
    EXPECT_EQ(LeConfiguracao("01"), v01);
    EXPECT_EQ(LeConfiguracao("02"), v02);
    EXPECT_EQ(LeConfiguracao("03"), v03);
    EXPECT_EQ(LeConfiguracao("04"), v04);
    EXPECT_EQ(LeConfiguracao("Path"), "");
    EXPECT_EQ(dm_.Dados().Valor01.Texto(), "conta 123");
    EXPECT_EQ(Texto(*frm, "lblRazaoSocialCliente"), QString::fromUtf8("Nova Razão Social"));
    EXPECT_EQ(Titulos(), QStringList({QString::fromUtf8("Parâmetros")})) << "the parameters row stays";
}

TEST_F(PrincipalTest, AConfigurationFileWhoseValuesDoNotUnscrambleIsStoredAndGoesToTheErrorBox)
{
    const auto frm = Cria();
    // 02 holds a value that does not unscramble.
    arquivoEscolhido_ = ArquivoTmi("[CONFIGURACAO]\n01=0011\n02=XYZ\n03=0011\n");
    frm->pmiCarregarArquivo()->trigger();
    // The value is stored before the failure, and the import stops there, so the two error rows
    // stay.
    EXPECT_EQ(LeConfiguracao("02"), "XYZ");
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, QString::fromUtf8("'$XY' não é um valor inteiro válido"));
    EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONERROR);
    EXPECT_EQ(dm_.cdsRegistroAtividade().rowCount(), 2) << "the rest of the import does not run";
}

TEST_F(PrincipalTest, GrabOfTheWindowWithThreeRowsDuringACycle)
{
    const auto frm = Cria();
    dm_.AdicionaRegistroAtividade(TTipoAtividade::tpSuccess, "15/04/2024 10:05:12 - 12.345.678/0001-95 - Empresa",
                                  "Envio de documento(s) realizado com sucesso (120).", 99);
    frm->TrayIconClick();
    frm->IniciaIndicadoresAtividade();
    const QImage imagem = frm->grab().toImage();
    // The grab is 490x338 times the device pixel ratio, and it is saved so the window can be
    // looked at mid-cycle.
    EXPECT_EQ(imagem.size(), QSize(490, 338) * imagem.devicePixelRatio());
    imagem.save(QStringLiteral(TM_TEST_BINARY_DIR) + "/janela-principal-offscreen.png");
}

TEST_F(PrincipalTest, DeletingRowsKeepsTheCurrentRowAndTheMemoInStep)
{
    // Only the "Arquivo TMI" row: a valid import empties the list.
    GravaConfiguracao("Path", "/dados/xml");
    const auto frm = Cria();
    ASSERT_EQ(Titulos(), QStringList({"Arquivo TMI"}));
    // A file with only 01 and 03 is valid; it removes the last row, which leaves no current row
    // (-1) and an empty memo.
    frm->CarregaArquivoConfiguracao(ArquivoTmi(
        ("[CONFIGURACAO]\n01=" + EmbaralhaTexto(0, "conta") + "\n03=" + EmbaralhaTexto(0, "cnpj") + "\n").toUtf8()));
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemCarregados);
    EXPECT_EQ(dm_.cdsRegistroAtividade().rowCount(), 0);
    EXPECT_EQ(dm_.cdsRegistroAtividade().Atual(), -1);
    EXPECT_EQ(Componente<QPlainTextEdit>(*frm, "dbmMensagem")->toPlainText(), "");

    // The current first row deleted while the grid shows the list: the row below moves up.
    registro_.Limpa();
    dm_.AdicionaRegistroAtividade(TTipoAtividade::tpError, "Arquivo TMI", "tmi", 2);
    dm_.AdicionaRegistroAtividade(TTipoAtividade::tpError, QString::fromUtf8("Parâmetros"), "parametros", 3);
    frm->TrayIconClick();
    // Run through ExecutaProtegido, so an exception from the deletion would show as a recorded
    // box; none is expected.
    ExecutaProtegido([this] { dm_.ExcluiRegistroAtividade(3); });
    EXPECT_TRUE(registro_.Mensagens().empty());
    EXPECT_EQ(Titulos(), QStringList({"Arquivo TMI"}));
    // The deleted row was current at 0; the row below moves up and becomes current in both the
    // model and the grid, and the memo shows its message.
    EXPECT_EQ(dm_.cdsRegistroAtividade().Atual(), 0);
    EXPECT_EQ(Componente<QListView>(*frm, "dbgArquivos")->currentIndex().row(), 0);
    EXPECT_EQ(Componente<QPlainTextEdit>(*frm, "dbmMensagem")->toPlainText(), "tmi");
}
