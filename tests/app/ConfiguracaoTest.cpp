/*
 * Tests the configuration store and its loading: single keys read from and written to the
 * program's INI file under the common data folder, and TdmPrincipal::CarregaDados, which reads the
 * scrambled keys, unscrambles them, cuts each value to its capacity and keeps it in the code page.
 * Path is the one key stored in plain text and trimmed instead of unscrambled. Loading goes value
 * by value, so a fault leaves the values already read updated and the later ones unchanged.
 */
#include "app/uFuncoesConfiguracao.h"
#include "app/uFuncoesEmbaralha.h"
#include "app/udmPrincipal.h"
#include "platform/IniFile.h"

#include "app/SuporteTestes.h"

#include <gtest/gtest.h>

#include <QDir>

TEST(Configuracao, KeysLiveInTheProgramIniUnderTheCommonDataFolder)
{
    TPastaComumTemporaria pasta;
    // A key that was never written reads as empty, not as an error.
    EXPECT_EQ(LeConfiguracao("01"), "");
    EXPECT_EQ(ArquivoConfiguracao(), pasta.ArquivoIni());

    GravaConfiguracao("Path", "/dados/notas");
    GravaConfiguracao("01", "0A1B");
    // One CONFIGURACAO section, the keys in the order they were first written, each line ending in
    // a bare line feed.
    EXPECT_EQ(ConteudoArquivo(pasta.ArquivoIni()), "[CONFIGURACAO]\nPath=/dados/notas\n01=0A1B\n");

    ASSERT_TRUE(QDir(pasta.Raiz() + "/Tamarel Zizadidezuv").removeRecursively());
    // After the folder is removed a read still returns empty.
    EXPECT_EQ(LeConfiguracao("path"), "");
    GravaConfiguracao("04", "X");
    EXPECT_EQ(LeConfiguracao("04"), "X") << "a write makes the folder again";
}

TEST(Configuracao, ARefusedWriteRaises)
{
    TPastaComumTemporaria pasta;
    GravaArquivo(pasta.Raiz() + "/arquivo", "");
    // The common data folder now resolves to a regular file; reading still gives empty, while
    // writing throws.
    ScopedEnvironment programData("PROGRAMDATA", (pasta.Raiz() + "/arquivo").toUtf8());
    EXPECT_EQ(LeConfiguracao("01"), "");
    EXPECT_THROW(GravaConfiguracao("01", "0A1B"), EIniFileException);
}

namespace {

class CarregaDadosTest : public ::testing::Test {
protected:
    static void Grava(const QString& chave, const QString& plano)
    {
        // Keys other than Path hold scrambled text, so test values are scrambled the way the
        // program writes them.
        GravaConfiguracao(chave, EmbaralhaTexto(0, plano));
    }

    TPastaComumTemporaria pasta_;
    TdmPrincipal dm_;
};

}  // namespace

TEST_F(CarregaDadosTest, ValuesAreUnscrambledCutToTheirCapacityAndHeldInTheCodePage)
{
    Grava("01", "1234567890123456789012345");
    Grava("02", QString(60, u'b'));
    Grava("03", "12.345.678/0001-95 XYZ");
    Grava("04", QString::fromUtf8("Ação & Cia \u0080\u0081 Ltda"));
    GravaConfiguracao("Path", QString::fromUtf8("  /dados/Ω/ç/") + QString(300, u'p'));
    dm_.CarregaDados();
    const TDadosConfiguracao& d = dm_.Dados();
    // Capacities: 25 digits cut to 20, 60 letters to 50, the 22-character CNPJ text to 20 (ending
    // in "95 X"), and Path to 250.
    EXPECT_EQ(d.Valor01.Texto(), "12345678901234567890");
    EXPECT_EQ(d.Valor02.Texto(), QString(50, u'b'));
    EXPECT_EQ(d.Valor03.Texto(), "12.345.678/0001-95 X");
    // U+0080 and Ω have no place in the code page and become '?', while U+0081 is kept.
    EXPECT_EQ(d.Valor04.Texto(), QString::fromUtf8("Ação & Cia ?\u0081 Ltda")) << "the code page has no U+0080";
    EXPECT_EQ(d.Path.Texto(), (QString::fromUtf8("/dados/?/ç/") + QString(300, u'p')).left(250))
        << "read trimmed, not unscrambled";
}

TEST_F(CarregaDadosTest, MissingKeysGiveEmptyValues)
{
    Grava("01", "conta");
    dm_.CarregaDados();
    // Writing an empty value clears the key, and the reload gives an empty Valor01; Path, never
    // written, is empty too.
    GravaConfiguracao("01", "");
    dm_.CarregaDados();
    EXPECT_EQ(dm_.Dados().Valor01.Texto(), "");
    EXPECT_EQ(dm_.Dados().Path.Texto(), "");
}

TEST_F(CarregaDadosTest, AnUnscramblingErrorStopsAtThatValueLeavingTheLaterOnes)
{
    Grava("01", "antigo 1");
    Grava("02", "antigo 2");
    Grava("03", "antigo 3");
    GravaConfiguracao("Path", "/antigo");
    dm_.CarregaDados();

    Grava("01", "novo 1");
    // "0G" is not valid hexadecimal, so unscrambling 02 throws.
    GravaConfiguracao("02", "0G");
    Grava("03", "novo 3");
    GravaConfiguracao("Path", "/novo");
    EXPECT_THROW(dm_.CarregaDados(), EConversaoHexadecimal);
    // Valor01 was read before the fault and holds the new value; 02, 03 and Path keep what the
    // first load gave.
    EXPECT_EQ(dm_.Dados().Valor01.Texto(), "novo 1");
    EXPECT_EQ(dm_.Dados().Valor02.Texto(), "antigo 2");
    EXPECT_EQ(dm_.Dados().Valor03.Texto(), "antigo 3");
    EXPECT_EQ(dm_.Dados().Path.Texto(), "/antigo");
}
