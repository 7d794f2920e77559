/*
 * Tests TfrmPadrao's keys and stored settings on a window with three line edits, a memo and a
 * button in creation order. Return and Enter, also with Shift, move the focus forward; Esc moves
 * it back. The window handles these keys before the focused control and never closes on them. A
 * focused button, or else the default button, answers Enter; Ctrl+Return is left to the control.
 * The last tests check the title, the fixed size and the fonts.
 */
#include "windows/uFontes.h"
#include "windows/uFrmPadrao.h"

#include "app/SuporteTestes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Tab order follows creation order: campos[0..2], then memo, then botao; cliquesBotao counts
// clicks.
class TJanelaTeste : public TfrmPadrao {
public:
    TJanelaTeste()
    {
        for (int i = 0; i < 3; ++i) {
            campos[i] = new QLineEdit(this);
            campos[i]->setGeometry(10, 10 + 30 * i, 200, 21);
        }
        memo = new QPlainTextEdit(this);
        memo->setGeometry(10, 100, 200, 60);
        botao = new QPushButton("Botão", this);
        botao->setGeometry(10, 170, 90, 27);
        connect(botao, &QPushButton::clicked, this, [this] { ++cliquesBotao; });
    }

    QLineEdit* campos[3];
    QPlainTextEdit* memo;
    QPushButton* botao;
    int cliquesBotao = 0;
};

class FrmPadraoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela_.show();
        janela_.activateWindow();
        ASSERT_TRUE(EsperaAte([this] { return janela_.isActiveWindow(); }));
        janela_.campos[0]->setFocus();
        ASSERT_TRUE(EsperaAte([this] { return QApplication::focusWidget() == janela_.campos[0]; }));
    }

    static void Tecla(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        // Gives the event the character a real key produces: 27 for Escape and 13 for every other
        // key.
        const QString texto = tecla == Qt::Key_Escape ? QString(QChar(27)) : QString(QChar(13));
        QKeyEvent evento(QEvent::KeyPress, tecla, modificadores, texto);
        // sendEvent is synchronous, so the focus can be checked right after the call.
        QApplication::sendEvent(QApplication::focusWidget(), &evento);
    }

    TJanelaTeste janela_;
};

}  // namespace

TEST_F(FrmPadraoTest, EnterMovesToTheNextControlAndEscToThePreviousOne)
{
    Tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela_.campos[1]);
    Tecla(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), janela_.campos[2]);
    // Shift does not reverse the direction: campos[2] moves forward to memo.
    Tecla(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), janela_.memo);
    Tecla(Qt::Key_Return);
    // An empty memo shows the window took Return before the memo could insert a line break.
    EXPECT_EQ(janela_.memo->toPlainText(), "") << "the window sees the key before the control";
    EXPECT_EQ(QApplication::focusWidget(), janela_.botao);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), janela_.memo);
    // Two more presses: memo to campos[2], then campos[2] to campos[1].
    Tecla(Qt::Key_Escape);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), janela_.campos[1]);

    EXPECT_TRUE(janela_.isVisible()) << "neither key closes the window";
    EXPECT_EQ(janela_.result(), 0);
    EXPECT_EQ(janela_.cliquesBotao, 0);
}

TEST_F(FrmPadraoTest, AFocusedButtonOrTheDefaultButtonAnswersEnter)
{
    janela_.botao->setFocus();
    Tecla(Qt::Key_Return);
    EXPECT_EQ(janela_.cliquesBotao, 1);
    EXPECT_EQ(QApplication::focusWidget(), janela_.botao);

    // With a default button, Return in a line edit clicks it and the focus stays in the line edit.
    janela_.botao->setDefault(true);
    janela_.campos[2]->setFocus();
    Tecla(Qt::Key_Return);
    EXPECT_EQ(janela_.cliquesBotao, 2);
    EXPECT_EQ(QApplication::focusWidget(), janela_.campos[2]);
    EXPECT_TRUE(janela_.isVisible());
}

TEST_F(FrmPadraoTest, EnterWithControlIsLeftToTheControl)
{
    janela_.memo->setFocus();
    // Ctrl+Return keeps the focus in the memo instead of moving on.
    Tecla(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), janela_.memo);
}

TEST(FrmPadrao, StoredSettings)
{
    TfrmPadrao janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Form Padrão"));
    EXPECT_EQ(janela.size(), QSize(645, 309));
    EXPECT_EQ(janela.minimumSize(), janela.maximumSize()) << "fixed border";
    EXPECT_EQ(janela.font().pixelSize(), 11);
    EXPECT_EQ(janela.font().families().value(0), "Tahoma");
}

TEST(Fontes, TahomaAndCalibriAreDrawnWithTheirMetricCompatibleStandIns)
{
    // Skips unless both fonts are present, since the family checks depend on which files resolve
    // each name.
    if (!QFile::exists("/usr/share/wine/fonts/tahoma.ttf") || QFontDatabase::families().indexOf("Carlito") < 0)
        GTEST_SKIP() << "fonts-wine or fonts-crosextra-carlito is not installed";
    TfrmPadrao janela;
    EXPECT_EQ(QFontInfo(janela.font()).family(), "Tahoma");
    EXPECT_TRUE(QFontInfo(FonteTahoma(11, true)).bold());
    EXPECT_EQ(QFontInfo(FonteCalibri(13)).family(), "Carlito");
}
