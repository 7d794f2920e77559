/*
 * Tests the main form TfrmPrincipal built over a TdmPrincipal. It covers where
 * PosicaoJanelaPrincipal puts the form, what the form shows and starts when built, and how
 * CarregaArquivoConfiguracao imports a configuration file into the program's ini. Stored values
 * are scrambled by EmbaralhaTexto with key 0. A TRegistroMensagens catches every message box, so
 * each test checks the box's text and flags instead of a dialog.
 */
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/uPrincipal.h"
#include "app/udmPrincipal.h"

#include "app/SuporteTestes.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

// Worked case: on a 1280x800 area at the origin, x = 1280 - 490 - 2 = 788 and y = 800 - 338 - 2 =
// 460. On the second screen, x = 1280 + 1920 - 490 - 2 = 2708 and y = 1080 - 338 - 2 = 740.
TEST(PosicaoJanelaPrincipal, BottomRightCornerOfTheWorkAreaTwoPixelsIn)
{
    const QSize janela(490, 338);
    const struct {
        QRect area;
        QPoint esperado;
    } casos[] = {
        {QRect(0, 0, 1280, 800), QPoint(788, 460)},
        {QRect(0, 30, 1280, 770), QPoint(788, 460)},   // panel at the top
        {QRect(0, 0, 1280, 760), QPoint(788, 420)},    // panel at the bottom
        {QRect(64, 0, 1216, 800), QPoint(788, 460)},   // panel on the left
        {QRect(1280, 0, 1920, 1080), QPoint(2708, 740)},  // a second screen on the right
    };
    for (const auto& caso : casos)
        EXPECT_EQ(PosicaoJanelaPrincipal(caso.area, janela), caso.esperado) << caso.area.x() << "," << caso.area.y();
}

namespace {

class PrincipalTest : public ::testing::Test {
protected:
    // Stores a value the way the program keeps it: scrambled with key 0.
    static void GravaPlano(const QString& chave, const QString& plano)
    {
        GravaConfiguracao(chave, EmbaralhaTexto(0, plano));
    }

    QString ArquivoTmi(const QByteArray& conteudo) const
    {
        // The file is written at the temporary root, so each call overwrites the previous
        // contents.
        const QString nome = pasta_.Raiz() + "/empresa.tmi";
        GravaArquivo(nome, conteudo);
        return nome;
    }

    // Members are built in declaration order, so the temporary folder exists before the message
    // registry and the data module are built, and it is destroyed after them.
    TPastaComumTemporaria pasta_;
    TRegistroMensagens registro_;
    TdmPrincipal dm_;
};

// A lone carriage return separates the two lines of the box's text.
const QString MensagemCarregados = QString::fromUtf8("\"Prezado Cliente\"\rDados de configuração carregados com sucesso!");
const QString MensagemInvalido = QString::fromUtf8("\"Prezado Cliente\"\rArquivo de configuração inválido! Verifique.");

}  // namespace

TEST_F(PrincipalTest, StartsHiddenWithTheConfigurationLoadedAndTheTimerRunning)
{
    // Key 04 is what the form shows, unscrambled, as the company name.
    GravaPlano("04", QString::fromUtf8("Padaria São João"));
    GravaConfiguracao("Path", "/dados/xml");
    TfrmPrincipal frm(dm_);
    EXPECT_FALSE(frm.isVisible());
    EXPECT_EQ(frm.windowTitle(), "RUVidevedavaroz");
    EXPECT_EQ(frm.size(), QSize(490, 338));
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(frm.RazaoSocialExibida(), QString::fromUtf8("Padaria São João"));
    EXPECT_EQ(frm.CaminhoExibido(), "/dados/xml");
    EXPECT_TRUE(frm.Temporizador().isActive());
    // The timer fires once a minute.
    EXPECT_EQ(frm.Temporizador().interval(), 60000);
    EXPECT_TRUE(registro_.Mensagens().empty());
}

TEST_F(PrincipalTest, ABadStoredValueGoesToTheErrorBoxAndTheTimerStillRuns)
{
    // An unscrambled value in key 01 fails its conversion while the form is being built. The error
    // goes to a single box and the rest of the handler is skipped.
    GravaConfiguracao("01", "ZZ");
    GravaPlano("04", "Empresa");
    TfrmPrincipal frm(dm_);
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, "'$ZZ' não é um valor inteiro válido");
    EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONERROR);
    EXPECT_EQ(frm.RazaoSocialExibida(), "") << "the rest of the creation handler does not run";
    EXPECT_TRUE(frm.Temporizador().isActive());
}

TEST_F(PrincipalTest, ShownAtTheBottomRightCornerOfTheWorkArea)
{
    TfrmPrincipal frm(dm_);
    frm.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(frm.pos(), PosicaoJanelaPrincipal(area, frm.size()));
    frm.hide();
    frm.move(0, 0);
    frm.show();
    EXPECT_EQ(frm.pos(), PosicaoJanelaPrincipal(area, frm.size())) << "placed again on every show";
}

TEST_F(PrincipalTest, AConfigurationFileWithoutKey03IsRefusedAndTheIniKeepsItsValues)
{
    GravaPlano("01", "conta antiga");
    GravaPlano("03", "cnpj antigo");
    GravaPlano("04", "Empresa Antiga");
    // A byte copy of the ini, kept to show that a refused file leaves the ini untouched.
    const QByteArray antes = ConteudoArquivo(pasta_.ArquivoIni());
    TfrmPrincipal frm(dm_);

    // Refused contents: key 03 missing, key 03 blank, key 03 alone, the keys under another
    // section, and bytes that are not an ini file at all.
    for (const QByteArray& conteudo : {QByteArray("[CONFIGURACAO]\n01=0011\n02=0011\n04=0011\n"),
                                       QByteArray("[CONFIGURACAO]\n01=0011\n03=   \n04=0011\n"),
                                       QByteArray("[CONFIGURACAO]\n03=0011\n"),
                                       QByteArray("[OUTRA]\n01=0011\n03=0011\n"),
                                       QByteArray("\x00\x01\x02 not an ini file", 20)}) {
        frm.CarregaArquivoConfiguracao(ArquivoTmi(conteudo));
        ASSERT_EQ(registro_.Mensagens().size(), 1u) << conteudo.toStdString();
        EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemInvalido);
        EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONINFORMATION);
        EXPECT_EQ(ConteudoArquivo(pasta_.ArquivoIni()), antes);
        EXPECT_EQ(frm.RazaoSocialExibida(), "Empresa Antiga");
        // Cleared so that each case is checked to raise exactly one box.
        registro_.Limpa();
    }
    // A file that does not exist gets the same refusal.
    frm.CarregaArquivoConfiguracao(pasta_.Raiz() + "/falta.tmi");
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemInvalido);
}

TEST_F(PrincipalTest, AValidConfigurationFileReplacesKeys01To04AndShowsTheCompanyAtOnce)
{
    GravaConfiguracao("Path", "/dados/xml");
    GravaPlano("02", "antigo");
    TfrmPrincipal frm(dm_);

    const QString v01 = EmbaralhaTexto(0, "conta 123");
    const QString v02 = EmbaralhaTexto(0, "dois");
    const QString v03 = EmbaralhaTexto(0, "12.345.678/0001-95");
    const QString v04 = EmbaralhaTexto(0, QString::fromUtf8("Nova Razão Social"));
    // The section name is matched in lowercase, spaces around the equals sign are accepted, a 03
    // in another section is ignored, and Path is not taken from the file.
    frm.CarregaArquivoConfiguracao(ArquivoTmi(("[Outra]\n03=ignorada\n[configuracao]\n01 = " + v01 + "\n02=" + v02 +
                                               "\n03=" + v03 + "\n04=" + v04 + "\nPath=/nao/importada\n")
                                                  .toUtf8()));
    ASSERT_EQ(registro_.Mensagens().size(), 1u);
    EXPECT_EQ(registro_.Mensagens()[0].Texto, MensagemCarregados);
    EXPECT_EQ(registro_.Mensagens()[0].Flags, MB_ICONINFORMATION);
    // The ini receives the values still scrambled, exactly as the file held them.
    EXPECT_EQ(LeConfiguracao("01"), v01);
    EXPECT_EQ(LeConfiguracao("02"), v02);
    EXPECT_EQ(LeConfiguracao("03"), v03);
    EXPECT_EQ(LeConfiguracao("04"), v04);
    EXPECT_EQ(LeConfiguracao("Path"), "/dados/xml");
    // Right after the import, the data module holds key 01 unscrambled.
    EXPECT_EQ(dm_.Dados().Valor01.Texto(), "conta 123");
    EXPECT_EQ(frm.RazaoSocialExibida(), QString::fromUtf8("Nova Razão Social"));
    EXPECT_EQ(frm.CaminhoExibido(), "/dados/xml");
}

TEST_F(PrincipalTest, AConfigurationFileWhoseValuesDoNotUnscrambleIsStoredAndRaises)
{
    TfrmPrincipal frm(dm_);
    // XYZ cannot be unscrambled. The values are written to the ini first, then the conversion
    // exception leaves the call without any box being shown.
    EXPECT_THROW(frm.CarregaArquivoConfiguracao(ArquivoTmi("[CONFIGURACAO]\n01=0011\n02=XYZ\n03=0011\n")),
                 EConversaoHexadecimal);
    EXPECT_EQ(LeConfiguracao("02"), "XYZ");
    EXPECT_TRUE(registro_.Mensagens().empty());
}
