/*
 * Tests the accent-stripping map, and the defaults and change handling of the balloon-help holder
 * TTMIBalloonHint together with its TTMBalloonHint component.
 */
#include "controls/TMBalloonHint.h"
#include "controls/uLib.h"

#include <gtest/gtest.h>


TEST(RemoveAccent, EveryLetterOfTheTableBecomesItsPlainLetter)
{
    const QString acentuadas = QString::fromUtf8("áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ");
    const QString simples = QStringLiteral("aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC");
    // Both strings must hold 48 characters, so that each index pairs an accented letter with its
    // plain one; the loop below relies on that alignment.
    ASSERT_EQ(acentuadas.size(), 48);
    ASSERT_EQ(simples.size(), 48);
    for (qsizetype i = 0; i < acentuadas.size(); ++i)
        EXPECT_EQ(RemoveAccent(acentuadas[i]), simples[i]) << i;
}

TEST(RemoveAccent, OtherCharactersStayAsTheyAre)
{
    // Letters outside the table, such as ý, ÿ and ß, pass through unchanged even though they carry
    // marks.
    for (const char16_t c : {u'a', u'1', u'ý', u'ÿ', u'Ý', u'ß', u'ω', u' ', u'\0'})
        EXPECT_EQ(RemoveAccent(QChar(c)), QChar(c)) << int(c);
}

TEST(TTMIBalloonHint, StartsWithTheInformationIconTheGreetingAndHelpOff)
{
    const TTMIBalloonHint ajuda;
    EXPECT_EQ(ajuda.IconKindBalloonHint(), TIconKind::ikInformation);
    EXPECT_EQ(ajuda.HeaderBalloonHint(), "\"Prezado Cliente\"");
    EXPECT_FALSE(ajuda.ShowBalloonHint());
    EXPECT_EQ(ajuda.AssociateBalloonHint(), nullptr);
    EXPECT_TRUE(ajuda.DefaultMsgBalloonHint().isEmpty());
    EXPECT_EQ(ajuda.TimeShowBalloonHint(), 0);
    EXPECT_TRUE(TTMBalloonHint().ShowBalloonHint()) << "the component's own switch starts on";
}

TEST(TTMIBalloonHint, WritingTheSameHelpLinesAgainChangesNothing)
{
    TTMIBalloonHint ajuda;
    int mudancas = 0;
    QObject::connect(&ajuda, &TTMIBalloonHint::DefaultMsgBalloonHintChanged, [&] { ++mudancas; });
    ajuda.setDefaultMsgBalloonHint({"linha 1", "linha 2"});
    ajuda.setDefaultMsgBalloonHint({"linha 1", "linha 2"});
    // The second, identical assignment emits no change signal; only a list that differs does.
    EXPECT_EQ(mudancas, 1);
    ajuda.setDefaultMsgBalloonHint({"linha 1"});
    EXPECT_EQ(mudancas, 2);
    EXPECT_EQ(ajuda.DefaultMsgBalloonHint(), QStringList({"linha 1"}));
}

TEST(TTMIBalloonHint, ForgetsItsBalloonComponentWhenItIsDestroyed)
{
    TTMIBalloonHint ajuda;
    {
        TTMBalloonHint balao;
        ajuda.setAssociateBalloonHint(&balao);
        EXPECT_EQ(ajuda.AssociateBalloonHint(), &balao);
    }
    // balao is destroyed at the end of the inner block, so by this point the holder must have
    // dropped its pointer rather than keep one to a dead object.
    EXPECT_EQ(ajuda.AssociateBalloonHint(), nullptr);
}
