/*
 * Tests the "Parâmetros" window as opened from the main window's tray menu, using a TBandejaFalsa
 * tray, a TPastaComumTemporaria folder holding the ini file, and the messages recorded in
 * registro_. Each test opens the window through Parametros, which installs an AoAbrir answer
 * before triggering the action. This is needed because the modal window runs its own event loop
 * until it closes; the answer checks the window and then closes it. Once the trigger returns,
 * Parametros checks that the main window's timer is back on, that the main window stays hidden,
 * and that the dialog object is gone. Configuration is read and written through GravaConfiguracao
 * and LeConfiguracao, and compared with the ini file's bytes.
 */
#include "app/uFuncoesConfiguracao.h"
#include "windows/uPrincipal.h"
#include "app/uFuncoesLog.h"
#include "app/udmPrincipal.h"
#include "controls/EditPadrao.h"
#include "windows/uCadParametros.h"

#include "windows/BandejaFalsa.h"
#include "app/SuporteTestes.h"
#include "support/Teclado.h"
#include "support/SuporteJanelas.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Compared whole, including the quoted first part and the '\r' break.
const QString MensagemNaoEncontrado =
    QString::fromUtf8("\"Prezado Cliente\"\rDiretório informado não encontrado. Verifique.");

class CadParametrosTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmPrincipal> Cria()
    {
        // A tray click is made on each new main window before any test step.
        auto frm = std::make_unique<TfrmPrincipal>(dm_, log_, std::make_unique<TBandejaFalsa>());
        frm->TrayIconClick();
        return frm;
    }

    // Opens "Parâmetros", lets Resposta act on the window and waits until it closes.
    void Parametros(TfrmPrincipal& frm, std::function<void(TfrmCadParametros&)> Resposta)
    {
        // Stays false if AoAbrir never found the window, which the check after the trigger
        // catches.
        bool respondida = false;
        AoAbrir<TfrmCadParametros>([&](TfrmCadParametros& janela) {
            respondida = true;
            // These checks run while the window is open, inside its modal loop.
            EXPECT_FALSE(frm.Temporizador().isActive()) << "the timer is off while the window is open";
            EXPECT_FALSE(frm.isVisible()) << "the main window hides";
            Resposta(janela);
        });
        // The trigger returns only after the modal window has closed, so every check below sees
        // the state after closing.
        frm.pmiParametros()->trigger();
        EXPECT_TRUE(respondida);
        EXPECT_TRUE(frm.Temporizador().isActive()) << "on again, whatever happened";
        EXPECT_FALSE(frm.isVisible()) << "the main window stays hidden";
        // findChildren searches the whole tree, so a TfrmCadParametros left anywhere under the
        // main window fails this.
        EXPECT_TRUE(frm.findChildren<TfrmCadParametros*>().isEmpty()) << "the window is freed";
    }

    // Types a folder and confirms; the window stays open when it is refused.
    static void Confirma(TfrmCadParametros& janela, const QString& pasta)
    {
        // setText keeps accents, unlike typing or pasting, as the test of the stored "Notas Ação"
        // folder shows.
        janela.edtPasta()->setText(pasta);
        janela.btbtnConfirmar()->click();
    }

    QStringList Titulos() const
    {
        // The Titulo of each row of the activity log, in row order.
        QStringList titulos;
        for (int i = 0; i < dm_.cdsRegistroAtividade().rowCount(); ++i)
            titulos << dm_.cdsRegistroAtividade().Titulo(i);
        return titulos;
    }

    // The main window's label showing the stored folder, found by its object name.
    static QString Caminho(const TfrmPrincipal& frm) { return frm.findChild<QLabel*>("lblCaminho")->text(); }

    TPastaComumTemporaria pasta_;
    TRegistroMensagens registro_;
    TdmPrincipal dm_;
    // Brace-initialized from pasta_, so it must stay declared after pasta_ in this class.
    const TArquivoLog log_{pasta_.PastaPrograma()};
};

}  // namespace

TEST_F(CadParametrosTest, TheWindowOpensCentredWithItsLayoutAndTheStoredFolder)
{
    // Stored before the main window is made, so the window opens on it.
    GravaConfiguracao("Path", QString::fromUtf8("/dados/notas fiscais/São Paulo"));
    const auto frm = Cria();
    Parametros(*frm, [&](TfrmCadParametros& janela) {
        EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Cadastro - Parâmetros"));
        EXPECT_EQ(janela.size(), QSize(578, 106));
        // Minimum and maximum size are equal, so the window cannot be resized.
        EXPECT_EQ(janela.minimumSize(), janela.maximumSize());
        // Centred on the primary screen's available area, not on its parent.
        EXPECT_EQ(janela.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        EXPECT_FALSE(janela.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << "only the close box";
        EXPECT_TRUE(janela.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Window-modal rather than application-modal, so only its parent chain is blocked.
        EXPECT_EQ(janela.windowModality(), Qt::WindowModal) << "the tray icon stays live";
        EXPECT_EQ(janela.parentWidget(), frm.get());
        EXPECT_EQ(janela.edtPasta()->text(), QString::fromUtf8("/dados/notas fiscais/São Paulo"))
            << "the stored text, accents kept";

        // The expected geometry of each named control, relative to its parent widget as
        // QWidget::geometry gives it.
        const struct {
            const char* nome;
            QRect lugar;
        } casos[] = {{"gpbNomeEmpresarial", QRect(8, 7, 561, 48)}, {"edtPasta", QRect(10, 16, 512, 21)},
                     {"btnPasta", QRect(528, 13, 27, 27)},         {"pnlRodape", QRect(0, 63, 578, 43)},
                     {"btbtnConfirmar", QRect(188, 8, 100, 27)},   {"btbtnCancelar", QRect(290, 8, 100, 27)}};
        for (const auto& caso : casos) {
            const auto* controle = janela.findChild<QWidget*>(caso.nome);
            ASSERT_NE(controle, nullptr) << caso.nome;
            EXPECT_EQ(controle->geometry(), caso.lugar) << caso.nome;
        }
        EXPECT_EQ(janela.findChild<QGroupBox*>("gpbNomeEmpresarial")->title(), "Pasta");
        EXPECT_EQ(janela.btbtnConfirmar()->text(), "&Confirmar");
        EXPECT_EQ(janela.btbtnCancelar()->text(), "Ca&ncelar");
        EXPECT_TRUE(janela.btbtnConfirmar()->font().bold());
        EXPECT_FALSE(janela.btbtnConfirmar()->icon().isNull());
        EXPECT_FALSE(janela.btnPasta()->icon().isNull());
        // Clicks still reach the picker button; only Tab skips it.
        EXPECT_FALSE(janela.btnPasta()->focusPolicy() & Qt::TabFocus) << "not a tab stop";
        TEditPadrao* campo = janela.edtPasta();
        EXPECT_FALSE(campo->FieldRequired());
        EXPECT_FALSE(campo->Accent());
        EXPECT_FALSE(campo->NumberOnly());
        EXPECT_TRUE(campo->ChangeColor());
        EXPECT_FALSE(campo->JvBalloonHint().ShowBalloonHint());
        EXPECT_EQ(campo->JvBalloonHint().AssociateBalloonHint(), nullptr);

        // Enter and Esc move the focus and close nothing.
        EXPECT_TRUE(EsperaAte([&] { return campo->hasFocus(); }));
        // Return on the edit moves the focus to Confirmar instead of confirming.
        Tecla(campo, Qt::Key_Return, "\r");
        EXPECT_EQ(QApplication::focusWidget(), janela.btbtnConfirmar());
        // Esc from Confirmar moves the focus back to the edit and does not close the window.
        Tecla(janela.btbtnConfirmar(), Qt::Key_Escape, QString(QChar(27)));
        EXPECT_EQ(QApplication::focusWidget(), campo);
        EXPECT_TRUE(janela.isVisible());

        // Saves a picture of the window in the build folder; nothing compares it.
        janela.grab().save(QStringLiteral(TM_TEST_BINARY_DIR) + "/parametros-offscreen.png");
        janela.btbtnCancelar()->click();
    });
    // Checked after the window closed: cancelling left the stored folder unchanged.
    EXPECT_EQ(LeConfiguracao("Path"), QString::fromUtf8("/dados/notas fiscais/São Paulo")) << "cancel stores nothing";
}

TEST_F(CadParametrosTest, AFolderThatDoesNotExistIsRefusedAndNothingIsStored)
{
    GravaConfiguracao("Path", "/dados/antes");
    // All of the ini file's bytes are kept, so a change to any key would show.
    const QByteArray antes = ConteudoArquivo(pasta_.ArquivoIni());
    const auto frm = Cria();
    Parametros(*frm, [&](TfrmCadParametros& janela) {
        const QString arquivo = pasta_.Raiz() + "/um-arquivo";
        GravaArquivo(arquivo, "x");
        // Two refusals: a path that does not exist and a path naming a regular file, both with the
        // same message.
        for (const QString& falta : {pasta_.Raiz() + "/nao-existe", arquivo}) {
            Confirma(janela, falta);
            // Exactly one message per attempt. Limpa clears the record, so the next attempt counts
            // from zero.
            ASSERT_EQ(registro_.Mensagens().size(), 1u) << falta.toStdString();
            EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemNaoEncontrado);
            EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONINFORMATION);
            EXPECT_TRUE(janela.isVisible()) << "the window stays open";
            // After a refusal, the focus returns to the folder edit.
            EXPECT_EQ(janela.focusWidget(), janela.edtPasta());
            EXPECT_EQ(ConteudoArquivo(pasta_.ArquivoIni()), antes);
            registro_.Limpa();
        }
        // reject closes the window the way the close box does, storing nothing.
        janela.reject();  // the close box
    });
    EXPECT_EQ(Caminho(*frm), "/dados/antes");
    EXPECT_EQ(ConteudoArquivo(pasta_.ArquivoIni()), antes);
}

TEST_F(CadParametrosTest, AnExistingFolderIsStoredTrimmedAndShownAndItsRowGoes)
{
    const auto frm = Cria();
    // With no folder stored, the activity log starts with a "Parâmetros" row ahead of "Arquivo
    // TMI".
    ASSERT_EQ(Titulos(), QStringList({QString::fromUtf8("Parâmetros"), "Arquivo TMI"}));
    const QString pasta = pasta_.Raiz() + QString::fromUtf8("/Notas Ação");
    ASSERT_TRUE(QDir().mkpath(pasta));

    // Leading and trailing spaces are trimmed before the existence check and before storing.
    Parametros(*frm, [&](TfrmCadParametros& janela) { Confirma(janela, "  " + pasta + " "); });
    EXPECT_TRUE(registro_.Mensagens().empty());
    EXPECT_EQ(LeConfiguracao("Path"), pasta) << "the name the existence check used";
    EXPECT_EQ(dm_.Dados().Path.Texto(), pasta);
    EXPECT_EQ(Caminho(*frm), pasta);
    // Once a valid folder is stored, the "Parâmetros" row is removed.
    EXPECT_EQ(Titulos(), QStringList({"Arquivo TMI"}));

    // A blank folder is accepted: stored empty, and the row comes back.
    Parametros(*frm, [&](TfrmCadParametros& janela) {
        EXPECT_EQ(janela.edtPasta()->text(), pasta);
        // Spaces alone trim to an empty folder, which is stored instead of refused.
        Confirma(janela, "   ");
    });
    EXPECT_EQ(LeConfiguracao("Path"), "");
    EXPECT_EQ(Caminho(*frm), "");
    EXPECT_EQ(Titulos(), QStringList({QString::fromUtf8("Parâmetros"), "Arquivo TMI"}));
    EXPECT_EQ(dm_.cdsRegistroAtividade().Origem(0), 3);
    EXPECT_EQ(dm_.cdsRegistroAtividade().Mensagem(0), QString::fromUtf8("Parâmetros de configuração não definidos."));
    // The row is added back only once, so the log has the same two rows it started with.
    EXPECT_EQ(dm_.cdsRegistroAtividade().rowCount(), 2) << "one row, not two";
}

TEST_F(CadParametrosTest, TheFolderFieldStripsAccentsFromTypingAndPastesButNotFromThePicker)
{
    const auto frm = Cria();
    Parametros(*frm, [&](TfrmCadParametros& janela) {
        TEditPadrao* campo = janela.edtPasta();
        ASSERT_TRUE(EsperaAte([&] { return campo->hasFocus(); }));
        // Each accented letter arrives as a key event carrying its text, and the edit keeps it
        // unaccented, so "Ação" becomes "Acao".
        Digita(campo, QString::fromUtf8("Ação"));
        EXPECT_EQ(campo->text(), "Acao");
        campo->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("Ação"));
        Cola(campo);
        EXPECT_EQ(campo->text(), "Acao");
        // The cursor ends after the four pasted characters.
        EXPECT_EQ(campo->cursorPosition(), 4);

        // setText is cut to the limit too: 300 characters leave 250.
        campo->setText(QString(300, u'x'));
        EXPECT_EQ(campo->text().size(), 250) << "no folder longer than the configuration keeps";
        campo->setCursorPosition(250);
        // At the limit, one more typed key is ignored.
        Digita(campo, "y");
        EXPECT_EQ(campo->text(), QString(250, u'x')) << "a 251st character cannot be entered";

        const QString escolhida = pasta_.Raiz() + QString::fromUtf8("/Pasta Ação");
        QWidget* donoDoSeletor = nullptr;
        // Replaces the folder dialog with a function that returns a fixed path and records the
        // parent it was given.
        janela.DefineEscolhaPasta([&](QWidget* dono) {
            donoDoSeletor = dono;
            return escolhida;
        });
        // The focus is moved away first, so the check below shows that picking a folder moves it
        // to the edit.
        janela.btbtnCancelar()->setFocus();
        janela.btnPasta()->click();
        EXPECT_EQ(donoDoSeletor, &janela);
        EXPECT_EQ(campo->text(), escolhida) << "a picked folder keeps its accents";
        EXPECT_EQ(janela.focusWidget(), campo);

        // An empty string from the picker counts as cancelled and leaves the text as it was.
        janela.DefineEscolhaPasta([](QWidget*) { return QString(); });
        janela.btnPasta()->click();
        EXPECT_EQ(campo->text(), escolhida) << "a cancelled picker changes nothing";
        janela.btbtnCancelar()->click();
    });
    // Path was never stored, so it reads back empty.
    EXPECT_EQ(LeConfiguracao("Path"), "");
}

TEST_F(CadParametrosTest, AnIniThatCannotBeWrittenGoesToTheErrorBoxAndTheWindowStaysOpen)
{
    const auto frm = Cria();
    Parametros(*frm, [&](TfrmCadParametros& janela) {
        // Putting a folder where the ini file goes makes writing the file fail.
        QFile::remove(pasta_.ArquivoIni());
        ASSERT_TRUE(QDir().mkpath(pasta_.ArquivoIni()));  // a folder where the file goes
        // The chosen folder exists, so the failure can only come from writing the ini file.
        Confirma(janela, pasta_.Raiz());
        ASSERT_EQ(registro_.Mensagens().size(), 1u);
        // The failure is shown with an error icon, unlike the information icon for a missing
        // folder.
        EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONERROR);
        EXPECT_TRUE(janela.isVisible());
        janela.btbtnCancelar()->click();
    });
    // No folder is shown on the main window after the failed store.
    EXPECT_EQ(Caminho(*frm), "");
}
