/*
 * Tests the release table, the label formatters and the About window. The first tests call
 * TAtualizaVersaoSistema's static functions and the pure formatters TextoVersao, TextoAtualizacao
 * and TextoCompilacao directly. The fixture builds a temporary common folder, a message recorder,
 * the data module and a log. The last test opens the About window through the main window's menu
 * action and inspects it inside a callback handed to AoAbrir beforehand. respondida then confirms
 * that the callback ran.
 */
#include "app/uAtualizaVersaoSistema.h"
#include "windows/uPrincipal.h"
#include "app/uFuncoesLog.h"
#include "app/udmPrincipal.h"
#include "fiscal/common/FiscalException.h"
#include "windows/uVersao.h"

#include "windows/BandejaFalsa.h"
#include "app/SuporteTestes.h"
#include "support/SuporteJanelas.h"
#include "windows/RegistroMensagens.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

TEST(TAtualizaVersaoSistema, TheTableHoldsTheEighteenReleasesInOrder)
{
    // The second call is what the size assertion guards: the count must still be 18 after it.
    TAtualizaVersaoSistema::fncAtualizaVersoesDisponiveis();
    TAtualizaVersaoSistema::fncAtualizaVersoesDisponiveis();
    const auto& tabela = TAtualizaVersaoSistema::VersoesDisponiveis();
    ASSERT_EQ(tabela.size(), 18u) << "built anew, not appended to";
    // Sequential numbers are positions from 1, padded to four digits: index 0 holds "0001" and
    // index 17 holds "0018".
    for (std::size_t i = 0; i < tabela.size(); ++i)
        EXPECT_EQ(tabela[i].NR_VERSAO_SEQUENCIAL, QString::number(i + 1).rightJustified(4, u'0'));
    EXPECT_EQ(tabela[0].NR_VERSAO_COMPLETA, "01_27112017_1700");
    EXPECT_EQ(tabela[11].NR_VERSAO_COMPLETA, "04_10032020_1700");
    const TVersaoAtualSistema atual = TAtualizaVersaoSistema::fncUltimaVersaoSistema();
    EXPECT_EQ(atual.NR_VERSAO_SEQUENCIAL, "0018");
    EXPECT_EQ(atual.NR_VERSAO_COMPLETA, "07_15042024_1000");
}

TEST(TAtualizaVersaoSistema, ReleaseTextOfASequentialNumber)
{
    TAtualizaVersaoSistema::fncAtualizaVersoesDisponiveis();
    // Lookup accepts numbers with or without leading zeros. Integers outside 1..18, including zero
    // and negatives, give an empty release text rather than an error.
    const struct {
        const char* numero;
        const char* versao;
    } casos[] = {{"13", "05_10052022_1700"}, {"0013", "05_10052022_1700"}, {"1", "01_27112017_1700"},
                 {"18", "07_15042024_1000"}, {"19", ""},                  {"0", ""},
                 {"-13", ""}};
    for (const auto& caso : casos)
        EXPECT_EQ(TAtualizaVersaoSistema::fncRetornaDadosVersoes(caso.numero).NR_VERSAO_COMPLETA, caso.versao)
            << caso.numero;
    // Only text that is not an integer raises EConvertError, and the empty string counts as such.
    for (const char* naoInteiro : {"", "treze", "13a", "1.3"})
        EXPECT_THROW(TAtualizaVersaoSistema::fncRetornaDadosVersoes(naoInteiro), EConvertError) << naoInteiro;
}

TEST(TfrmVersao, LabelsOfAReleaseTextAndOfAFileTime)
{
    // As these cases show, the version label is the first two characters and the year at positions
    // 7 to 10. The update label rearranges the date and time parts: "07_15042024_1000" becomes
    // "07/2024" and "15/04/2024 10:00".
    EXPECT_EQ(TextoVersao("07_15042024_1000"), "07/2024");
    EXPECT_EQ(TextoAtualizacao("07_15042024_1000"), "15/04/2024 10:00");
    EXPECT_EQ(TextoVersao("01_27112017_1700"), "01/2017");
    EXPECT_EQ(TextoAtualizacao("01_27112017_1700"), "27/11/2017 17:00");
    EXPECT_EQ(TextoVersao("07_15"), "07/") << "a short text is cut, never read past its end";
    // An empty text yields only the separators, so missing parts come out empty instead of
    // failing.
    EXPECT_EQ(TextoAtualizacao(""), "// :");
    EXPECT_EQ(TextoCompilacao(QDateTime(QDate(2024, 3, 5), QTime(7, 9, 59))), "05/03/2024 07:09")
        << "minutes, not the month, after the hour";
    EXPECT_EQ(TextoCompilacao(QDateTime(QDate(2024, 12, 31), QTime(23, 58))), "31/12/2024 23:58");
    // A null QDateTime gives an empty label.
    EXPECT_EQ(TextoCompilacao(QDateTime()), "");
}

namespace {

// Member order matters. log_ is built from pasta_'s program folder, so pasta_ must come first. The
// recorder is in place before the data module, so any box raised later lands in registro_.
class VersaoTest : public ::testing::Test {
protected:
    TPastaComumTemporaria pasta_;
    TRegistroMensagens registro_;
    TdmPrincipal dm_;
    const TArquivoLog log_{pasta_.PastaPrograma()};
};

// A missing label gives a "(no name)" marker instead of a null dereference, so the comparison
// fails with a readable value.
QString Texto(const QWidget& janela, const char* rotulo)
{
    const auto* controle = janela.findChild<QLabel*>(rotulo);
    return controle ? controle->text() : QString("(no %1)").arg(rotulo);
}

}  // namespace

TEST_F(VersaoTest, SobreShowsTheVersionItsReleaseAndTheProgramFilesDateWithTheTimerOff)
{
    TfrmPrincipal frm(dm_, log_, std::make_unique<TBandejaFalsa>());
    // The checks below expect the main window to be visible both while the About window is open
    // and after it closes.
    frm.TrayIconClick();
    bool respondida = false;
    // Registered before the menu action fires. The callback receives the About window while it is
    // open.
    AoAbrir<TfrmVersao>([&](TfrmVersao& sobre) {
        respondida = true;
        EXPECT_EQ(sobre.windowTitle(), "Sobre...");
        EXPECT_EQ(sobre.size(), QSize(352, 241));
        EXPECT_EQ(sobre.minimumSize(), sobre.maximumSize());
        EXPECT_FALSE(sobre.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(sobre.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // The window is centred on the primary screen's available area even though it is parented
        // to the main window.
        EXPECT_EQ(sobre.frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
        EXPECT_EQ(sobre.parentWidget(), &frm);
        EXPECT_EQ(Texto(sobre, "lblVersao"), "07/2024");
        EXPECT_EQ(Texto(sobre, "lblAtualizacao"), "15/04/2024 10:00");
        // The compile label is the executable's last-modified time, in the same dd/MM/yyyy hh:mm
        // form that TextoCompilacao produces.
        EXPECT_EQ(Texto(sobre, "lblCompilacao"),
                  QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toString("dd/MM/yyyy hh:mm"));
        EXPECT_EQ(Texto(sobre, "lblTituloVersao"), QString::fromUtf8("Versão        :"));
        EXPECT_EQ(sobre.findChild<QLabel*>("lblVersao")->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        EXPECT_FALSE(frm.Temporizador().isActive()) << "the timer is off while the window is open";
        EXPECT_TRUE(frm.isVisible()) << "the main window keeps its state";

        // Fixed geometries of the frames, images and group boxes, looked up by object name.
        // ASSERT_NE leaves the callback before a missing control could be dereferenced.
        const struct {
            const char* nome;
            QRect lugar;
        } casos[] = {{"bvlImagem", QRect(5, 6, 135, 229)},        {"imgLateral", QRect(7, 6, 130, 226)},
                     {"bvlTMConverter", QRect(144, 6, 200, 63)},  {"imgSobre", QRect(146, 8, 195, 58)},
                     {"gpbInfoSistema", QRect(144, 73, 200, 57)}, {"gpbInfoTecnicas", QRect(144, 136, 200, 47)}};
        for (const auto& caso : casos) {
            const auto* controle = sobre.findChild<QWidget*>(caso.nome);
            ASSERT_NE(controle, nullptr) << caso.nome;
            EXPECT_EQ(controle->geometry(), caso.lugar) << caso.nome;
        }
        // Each image label's pixmap must match the label's size exactly.
        for (const char* imagem : {"imgLateral", "imgSobre"})
            EXPECT_EQ(sobre.findChild<QLabel*>(imagem)->pixmap().size(), sobre.findChild<QLabel*>(imagem)->size())
                << imagem;
        EXPECT_EQ(sobre.findChild<QGroupBox*>("gpbInfoSistema")->title(), QString::fromUtf8("Informações do Sistema"));
        EXPECT_TRUE(sobre.findChild<QGroupBox*>("gpbInfoSistema")->font().bold());
        EXPECT_FALSE(sobre.findChild<QLabel*>("lblVersao")->font().bold());

        // A screenshot is saved in the test build folder. reject then closes the window, so the
        // checks after trigger see the state after closing.
        sobre.grab().save(QStringLiteral(TM_TEST_BINARY_DIR) + "/sobre-offscreen.png");
        sobre.reject();
    });
    frm.pmiSobre()->trigger();
    EXPECT_TRUE(respondida);
    EXPECT_TRUE(frm.Temporizador().isActive()) << "on again after the window closed";
    EXPECT_TRUE(frm.isVisible());
    EXPECT_TRUE(frm.findChildren<TfrmVersao*>().isEmpty()) << "the window is freed";
    // No message box was raised at any point of the test.
    EXPECT_TRUE(registro_.Mensagens().empty());
}
