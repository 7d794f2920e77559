/*
 * Tests TEditPadrao, a line edit that can strip accents, accept only digits, group a decimal
 * number as it is typed, change colour while focused and offer help as a balloon or a bulb, along
 * with the application-wide tooltip balloons of TTMBalloonHint. The fixture opens a window with
 * two TEditPadrao fields and a plain QLineEdit that takes the focus first, so each test starts
 * with neither field focused and every Foca is a real change of focus. Typing and pasting go
 * through Digita, Cola and Tecla, and Foca waits through EsperaAte until the focus has really
 * moved.
 */
#include "controls/BalloonPanel.h"
#include "controls/BalloonWindow.h"
#include "controls/EditPadrao.h"
#include "controls/TMBalloonHint.h"

#include "controls/SuporteControles.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {

class EditPadraoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela_.resize(400, 200);
        campo_ = new TEditPadrao(&janela_);
        campo_->setGeometry(20, 30, 200, 21);
        outro_ = new TEditPadrao(&janela_);
        outro_->setGeometry(20, 80, 200, 21);
        auto* inicio = new QLineEdit(&janela_);
        inicio->setGeometry(20, 130, 200, 21);
        janela_.show();
        janela_.activateWindow();
        // Focus can be given only once the window is active, which happens asynchronously.
        ASSERT_TRUE(EsperaAte([this] { return janela_.isActiveWindow(); }));
        Foca(inicio);
    }

    // An ASSERT here returns only from Foca; a failed wait still fails the test, but the caller
    // goes on.
    void Foca(QWidget* controle)
    {
        controle->setFocus();
        ASSERT_TRUE(EsperaAte([controle] { return controle->hasFocus(); }));
    }

    // The Base role is the colour the field fills its background with.
    static QColor Fundo(const QWidget* controle) { return controle->palette().color(QPalette::Base); }

    QWidget janela_;
    TEditPadrao* campo_ = nullptr;
    TEditPadrao* outro_ = nullptr;
};

}  // namespace

TEST_F(EditPadraoTest, StartsAsTheSettingsSay)
{
    EXPECT_FALSE(campo_->FieldRequired());
    EXPECT_EQ(campo_->MessageRequired(), "");
    EXPECT_FALSE(campo_->Accent());
    EXPECT_FALSE(campo_->NumberOnly());
    EXPECT_TRUE(campo_->ChangeColor());
    EXPECT_EQ(campo_->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_FALSE(campo_->DataTypeFloat());
    EXPECT_EQ(campo_->DisplayFormatFloat(), "");
    EXPECT_FALSE(campo_->ShowBalloonAlways());
    EXPECT_EQ(campo_->JvBalloonHint().HeaderBalloonHint(), "\"Prezado Cliente\"");
}

TEST_F(EditPadraoTest, AccentsAreStrippedFromTypedAndPastedTextUnlessAccentIsOn)
{
    const QString acao = QString::fromUtf8("Ação");
    for (const bool acento : {false, true}) {
        campo_->clear();
        campo_->setAccent(acento);
        Foca(campo_);
        Digita(campo_, QString::fromUtf8("ç/Ã"));
        // Without Accent each accented letter becomes its base letter, ç to c and Ã to A, and the
        // slash passes unchanged.
        EXPECT_EQ(campo_->text(), acento ? QString::fromUtf8("ç/Ã") : "c/A");

        campo_->clear();
        QGuiApplication::clipboard()->setText(acao);
        Cola(campo_);
        EXPECT_EQ(campo_->text(), acento ? acao : "Acao");
        // The caret ends after the four pasted characters.
        EXPECT_EQ(campo_->cursorPosition(), 4);

        campo_->setText("ab");
        campo_->setCursorPosition(1);
        Cola(campo_);
        // Pasting at position 1 of ab puts the four letters between a and b; with accents kept the
        // caret follows the paste at 5, while a stripped paste rewrites the text and leaves the
        // caret at the end, 6.
        EXPECT_EQ(campo_->text(), acento ? QString::fromUtf8("aAçãob") : "aAcaob");
        EXPECT_EQ(campo_->cursorPosition(), acento ? 5 : 6) << "stripped: the caret goes to the end";
    }
    campo_->setAccent(false);
    campo_->setText(acao);
    EXPECT_EQ(campo_->text(), acao) << "text set by the program keeps its accents";
}

TEST_F(EditPadraoTest, ThePasteOfTheContextMenuStripsAccentsToo)
{
    campo_->clear();
    Foca(campo_);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("São Paulo"));
    bool colou = false;
    // The context menu runs its own event loop inside sendEvent, so this timer fires while the
    // menu is open; it triggers Paste and closes the popup so sendEvent can return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (QAction* acao : menu->actions())
                if (acao->text().startsWith("&Paste")) {
                    acao->trigger();
                    colou = true;
                }
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), campo_->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(campo_, &evento);
    ASSERT_TRUE(colou);
    EXPECT_EQ(campo_->text(), "Sao Paulo");
}

TEST_F(EditPadraoTest, NumberOnlyTakesDigitsAndBackspaceFromTheKeyboardButNotFromPastes)
{
    campo_->setNumberOnly(true);
    Foca(campo_);
    // Letters, the minus sign, the space and ç are dropped, leaving only 1, 2 and 3.
    Digita(campo_, QString::fromUtf8("1a-2 ç3"));
    EXPECT_EQ(campo_->text(), "123");
    // A key event carries its text, and Backspace's is the control character 8.
    Tecla(campo_, Qt::Key_Backspace, QString(QChar(8)));
    EXPECT_EQ(campo_->text(), "12");
    Tecla(campo_, Qt::Key_Left, QString());
    // Left moves the caret between 1 and 2, so the 9 lands there.
    Digita(campo_, "9");
    EXPECT_EQ(campo_->text(), "192") << "caret keys still work";
    QGuiApplication::clipboard()->setText("x-y");
    Cola(campo_);
    // A paste is not filtered: x-y goes in at the caret, after 19.
    EXPECT_EQ(campo_->text(), "19x-y2");
}

TEST_F(EditPadraoTest, TheFieldIsLightYellowWhileItHasTheFocus)
{
    // The default palette for this widget's class, which the field shows while it has no focus.
    const QColor janela = QApplication::palette(campo_).color(QPalette::Base);
    EXPECT_EQ(Fundo(campo_), janela);
    ASSERT_NE(janela, TEditPadrao::CorFoco);
    EXPECT_EQ(TEditPadrao::CorFoco, QColor("#FFFFDD"));
    Foca(campo_);
    EXPECT_EQ(Fundo(campo_), TEditPadrao::CorFoco);
    Foca(outro_);
    EXPECT_EQ(Fundo(campo_), janela);
    EXPECT_EQ(Fundo(outro_), TEditPadrao::CorFoco);

    // With ChangeColor off, focus leaves the background at the default colour.
    campo_->setChangeColor(false);
    Foca(campo_);
    EXPECT_EQ(Fundo(campo_), janela);
    Foca(outro_);
    EXPECT_EQ(Fundo(campo_), janela);
}

TEST_F(EditPadraoTest, DataTypeFloatKeepsTheNumberGroupedAsItIsTyped)
{
    campo_->setDataTypeFloat(true);
    campo_->setDisplayFormatFloat("#,##0.000");
    Foca(campo_);
    // The comma is the decimal mark and the dot groups thousands: 1234567,891 becomes
    // 1.234.567,891, thirteen characters, with the caret at their end.
    Digita(campo_, "1234567,891");
    EXPECT_EQ(campo_->text(), "1.234.567,891");
    EXPECT_EQ(campo_->cursorPosition(), 13);

    campo_->clear();
    EXPECT_EQ(campo_->text(), "") << "an empty field stays empty";
    Digita(campo_, "-");
    EXPECT_EQ(campo_->text(), "-") << "a lone minus sign stays";
    Digita(campo_, "1234");
    // Grouping also works after a leading minus: -1234 becomes -1.234.
    EXPECT_EQ(campo_->text(), "-1.234");

    // A digit typed in the middle: the caret stays after it.
    campo_->setText("1234");
    campo_->setCursorPosition(1);
    // Typing 9 after the 1 of 1234 gives 19234, grouped as 19.234; the caret lands at 2, just
    // after the 9, with the new dot counted.
    Digita(campo_, "9");
    EXPECT_EQ(campo_->text(), "19.234");
    EXPECT_EQ(campo_->cursorPosition(), 2);

    campo_->setDisplayFormatFloat("0.00");
    // With format 0.00 the dot and the x of 12.345,6x are both dropped, leaving 12345,6; unlike
    // accent stripping, setText is filtered here too.
    campo_->setText("12.345,6x");
    EXPECT_EQ(campo_->text(), "12345,6") << "no grouping without a comma in the format";
}

TEST_F(EditPadraoTest, WithoutABalloonComponentNeitherBalloonNorBulbShows)
{
    // The field's switch is on but no TTMBalloonHint is associated, so focusing shows nothing.
    campo_->JvBalloonHint().setShowBalloonHint(true);
    Foca(campo_);
    EXPECT_EQ(campo_->BalloonPanel(), nullptr);
    EXPECT_EQ(janela_.findChild<TBalloonPanel*>(), nullptr);
}

TEST_F(EditPadraoTest, TheHelpBalloonShowsOnFocusAndGoesOnExit)
{
    TTMBalloonHint balao;
    TTMIBalloonHint& ajuda = campo_->JvBalloonHint();
    ajuda.setAssociateBalloonHint(&balao);
    // Each line is trimmed at its ends and the lines are joined with a newline.
    ajuda.setDefaultMsgBalloonHint({"  Informe a pasta", "dos arquivos.  "});
    ajuda.setHeaderBalloonHint("Ajuda");
    ajuda.setIconKindBalloonHint(TIconKind::ikWarning);

    Foca(campo_);
    EXPECT_EQ(balao.Balloon(), nullptr) << "the field's own switch is off";
    // Leaving the field before the switch is turned on makes the next Foca a real focus-in.
    Foca(outro_);

    ajuda.setShowBalloonHint(true);
    Foca(campo_);
    ASSERT_NE(balao.Balloon(), nullptr);
    EXPECT_EQ(balao.Balloon()->Mensagem(), "Informe a pasta\ndos arquivos.");
    EXPECT_EQ(balao.Balloon()->Cabecalho(), "Ajuda");
    EXPECT_EQ(balao.Balloon()->Icone(), TIconKind::ikWarning);
    EXPECT_EQ(campo_->BalloonPanel(), nullptr);
    // Refreshing while the field is focused keeps the balloon open.
    campo_->RefreshBalloonHint();
    EXPECT_NE(balao.Balloon(), nullptr);
    Foca(outro_);
    EXPECT_EQ(balao.Balloon(), nullptr);
}

TEST_F(EditPadraoTest, WithTheComponentSwitchedOffABulbOffersTheHelp)
{
    TTMBalloonHint balao;
    // With the component's switch off, the field offers a bulb instead of opening the balloon.
    balao.setShowBalloonHint(false);
    TTMIBalloonHint& ajuda = campo_->JvBalloonHint();
    ajuda.setAssociateBalloonHint(&balao);
    ajuda.setShowBalloonHint(true);
    ajuda.setDefaultMsgBalloonHint({"Ajuda do campo"});

    Foca(campo_);
    EXPECT_EQ(balao.Balloon(), nullptr);
    TBalloonPanel* bulbo = campo_->BalloonPanel();
    ASSERT_NE(bulbo, nullptr);
    EXPECT_EQ(bulbo->objectName(), "BalloonPanel");
    EXPECT_EQ(bulbo->parentWidget(), &janela_);
    // The bulb sits at the field's left, x 20, and at y 30 + 18 = 48, 15 by 16 pixels, as a child
    // of the field's parent.
    EXPECT_EQ(bulbo->geometry(), QRect(20, 48, 15, 16)) << "18 pixels below the field's top";
    ASSERT_NE(bulbo->imgBalloon(), nullptr);
    EXPECT_EQ(bulbo->imgBalloon()->objectName(), "BalloonImage");
    EXPECT_EQ(bulbo->imgBalloon()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(bulbo->focusPolicy(), Qt::NoFocus);

    // A left-button release on the bulb's image opens the balloon, even with the component's
    // switch off.
    QMouseEvent soltura(QEvent::MouseButtonRelease, QPointF(5, 5), bulbo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bulbo->imgBalloon(), &soltura);
    ASSERT_NE(balao.Balloon(), nullptr);
    EXPECT_EQ(balao.Balloon()->Mensagem(), "Ajuda do campo");
    // Opened from the bulb, the balloon takes bpRightDown.
    EXPECT_EQ(balao.Balloon()->Posicao(), TBalloonPosition::bpRightDown);

    // Refreshing replaces the bulb rather than adding a second one.
    campo_->RefreshBalloonPanel();
    EXPECT_NE(campo_->BalloonPanel(), nullptr);
    EXPECT_EQ(janela_.findChildren<TBalloonPanel*>().size(), 1);
    // Leaving the field closes the balloon and removes the bulb from the window.
    Foca(outro_);
    EXPECT_EQ(balao.Balloon(), nullptr);
    EXPECT_EQ(campo_->BalloonPanel(), nullptr);
    EXPECT_TRUE(janela_.findChildren<TBalloonPanel*>().isEmpty());

    balao.setShowBalloonHint(false);
    campo_->setShowBalloonAlways(true);
    Foca(campo_);
    EXPECT_NE(balao.Balloon(), nullptr) << "shown always, whatever the component's switch";
}

TEST(TBalloonHint, EveryHintOfTheApplicationCanShowAsABalloon)
{
    TTMBalloonHint balao;
    balao.setDefaultHeader("\"Prezado Cliente\"");
    balao.setDefaultBalloonPosition(TBalloonPosition::bpLeftUp);
    QWidget janela;
    janela.setGeometry(300, 300, 200, 100);
    auto* botao = new QWidget(&janela);
    botao->setGeometry(50, 50, 60, 20);
    botao->setToolTip("Dica do botão");
    janela.show();

    // The tooltip request goes through the widget's event handling; sendEvent returns whether it
    // was accepted.
    const auto pedeDica = [&] {
        QHelpEvent dica(QEvent::ToolTip, QPoint(5, 5), botao->mapToGlobal(QPoint(5, 5)));
        return QApplication::sendEvent(botao, &dica);
    };
    pedeDica();
    EXPECT_EQ(balao.Balloon(), nullptr) << "off until asked for";

    balao.setUseBalloonAsApplicationHint(true);
    // With the option on, the balloon takes the tooltip and sendEvent returns true.
    EXPECT_TRUE(pedeDica());
    ASSERT_NE(balao.Balloon(), nullptr);
    EXPECT_EQ(balao.Balloon()->Mensagem(), "Dica do botão");
    EXPECT_EQ(balao.Balloon()->Cabecalho(), "\"Prezado Cliente\"");
    EXPECT_EQ(balao.Balloon()->Posicao(), TBalloonPosition::bpLeftUp);
    // A picture of the balloon is saved in the test build folder for a person to look at; nothing
    // checks it.
    const_cast<TBalloonWindow*>(balao.Balloon())->grab().save(QStringLiteral(TM_TEST_BINARY_DIR) + "/balao-offscreen.png");
    const QRect caixa = balao.Balloon()->geometry();
    // The expected stem point is the middle of the control's top edge, in global coordinates.
    const QPoint ponta = botao->mapToGlobal(QPoint(botao->width() / 2, 0));
    // bpLeftUp puts the window right above the control: its last row is one above the point, and
    // the point falls inside its width.
    EXPECT_EQ(caixa.bottom() + 1, ponta.y()) << "above the control";
    EXPECT_LT(caixa.left(), ponta.x());
    EXPECT_GT(caixa.right(), ponta.x());

    // Leaving the control closes a balloon shown as its hint.
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(botao, &saida);
    EXPECT_EQ(balao.Balloon(), nullptr);
}

TEST(TBalloonHint, ADisplayTimeClosesTheBalloonAndSoDoesAClick)
{
    TTMBalloonHint balao;
    QWidget controle;
    controle.setGeometry(100, 100, 100, 20);
    controle.show();
    // A display time of 50 closes the balloon by itself; the 0 below keeps it open until something
    // else closes it.
    balao.ActivateHint(&controle, "texto", "cabeçalho", TIconKind::ikInformation, 50);
    ASSERT_NE(balao.Balloon(), nullptr);
    EXPECT_TRUE(EsperaAte([&] { return balao.Balloon() == nullptr; }));

    balao.ActivateHint(&controle, "texto", "cabeçalho", TIconKind::ikNone, 0);
    ASSERT_NE(balao.Balloon(), nullptr);
    auto* janela = const_cast<TBalloonWindow*>(balao.Balloon());
    // A press inside the window closes it at once.
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(20, 20), janela->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(janela, &clique);
    EXPECT_EQ(balao.Balloon(), nullptr);
}
