/*
 * Checks the text scrambler in both directions. Mode 0, or a given seed, writes the seed as an
 * upper-case hexadecimal pair and then one pair for each character; mode 1 reads that form back.
 * Each test covers one rule: round trips, the exact pair arithmetic and key wrap, tolerance of
 * case and of a trailing digit, empty results for blank text or unknown modes, and conversion
 * errors for non-hexadecimal input.
 */
#include "app/uFuncoesEmbaralha.h"

#include <gtest/gtest.h>

namespace {

// One text of every character code from 1 to 254: longer than the 94-character key.
QString TodosOsCodigos()
{
    QString texto;
    // At 254 characters the 94-character key starts over twice.
    for (char16_t c = 1; c <= 254; ++c)
        texto += QChar(c);
    return texto;
}

int Par(const QString& embaralhado, int indice)
{
    // Index 0 is the seed, so index k holds the k-th character counting from 1. Par(longo, 94) is
    // therefore the 94th character, scrambled with the key's 94th character.
    return embaralhado.mid(indice * 2, 2).toInt(nullptr, 16);
}

}  // namespace

TEST(EmbaralhaTexto, UnscramblingGivesBackEveryTextWhateverTheSeed)
{
    const QString textos[] = {TodosOsCodigos(), "A", " espaços nas pontas ", QString::fromUtf8("Razão Social Ltda")};
    for (int semente = 0; semente < 256; ++semente)
        for (const QString& texto : textos)
            ASSERT_EQ(EmbaralhaTexto(1, EmbaralhaTextoComSemente(semente, texto)), texto) << "seed " << semente;
    // Mode 0 picks its own seed, so only the round trip can be checked.
    EXPECT_EQ(EmbaralhaTexto(1, EmbaralhaTexto(0, TodosOsCodigos())), TodosOsCodigos());
}

TEST(EmbaralhaTexto, ScrambledFormIsTheSeedThenOneUpperCasePairPerCharacter)
{
    EXPECT_EQ(EmbaralhaTextoComSemente(0, "A"), "0011");    // (0 + 65) mod 255 xor 'P'
    EXPECT_EQ(EmbaralhaTextoComSemente(0, "AB"), "001102");  // (17 + 66) mod 255 xor 'Q'
    EXPECT_EQ(EmbaralhaTextoComSemente(255, "A"), "FF11");
    const QString embaralhado = EmbaralhaTexto(0, "abc");
    // One seed pair plus three character pairs give 8 characters.
    EXPECT_EQ(embaralhado.size(), 8);
    EXPECT_EQ(embaralhado, embaralhado.toUpper());

    // The key starts over after its 94th character ('C'), with its first ('P').
    const QString texto(95, u'x');
    const QString longo = EmbaralhaTextoComSemente(7, texto);
    EXPECT_EQ(Par(longo, 94), ((Par(longo, 93) + 'x') % 255) ^ 'C');
    EXPECT_EQ(Par(longo, 95), ((Par(longo, 94) + 'x') % 255) ^ 'P');
}

TEST(EmbaralhaTexto, UnscramblingReadsPairsInEitherCaseAndIgnoresALoneLastDigit)
{
    const QString embaralhado = EmbaralhaTextoComSemente(0xAB, "Texto");
    EXPECT_EQ(EmbaralhaTexto(1, embaralhado.toLower()), "Texto");
    EXPECT_EQ(EmbaralhaTexto(1, embaralhado + "F"), "Texto");
    EXPECT_EQ(EmbaralhaTexto(1, "001"), "Q");  // a lone third character is read
}

TEST(EmbaralhaTexto, BlankTextsAndOtherModesGiveAnEmptyText)
{
    EXPECT_EQ(EmbaralhaTexto(0, ""), "");
    EXPECT_EQ(EmbaralhaTexto(0, "   "), "");
    EXPECT_EQ(EmbaralhaTexto(1, "   "), "");
    EXPECT_EQ(EmbaralhaTexto(2, "abc"), "");
    EXPECT_EQ(EmbaralhaTexto(-1, "0011"), "");
}

TEST(EmbaralhaTexto, TextsThatAreNotHexadecimalRaiseAConversionError)
{
    for (const char* texto : {"AB", "A", "00G1", "0011 2", "0x11", "G011", "00+1", "00-1", "  0011"})
        EXPECT_THROW(EmbaralhaTexto(1, texto), EConversaoHexadecimal) << texto;
}
