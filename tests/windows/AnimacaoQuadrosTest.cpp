/*
 * Drives a TAnimacaoQuadros made with (25, 12, 70) and records every QuadroMudou signal. It starts
 * on picture 12, and fourteen steps go 13 to 24, then wrap to 0 and 1. Stopping a running
 * animation puts it back on 12 and signals that.
 */
#include "windows/uAnimacaoQuadros.h"

#include "app/SuporteTestes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AnimacaoQuadros, StepsWrapFromTheLastPictureToTheFirstAndStopOnTheRestingOne)
{
    TAnimacaoQuadros animacao(25, 12, 70);
    std::vector<int> quadros;
    QObject::connect(&animacao, &TAnimacaoQuadros::QuadroMudou, [&](int quadro) { quadros.push_back(quadro); });
    EXPECT_EQ(animacao.Quadro(), 12);
    for (int i = 0; i < 14; ++i)
        animacao.Passo();
    EXPECT_EQ(quadros, (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0, 1}));

    animacao.Inicia();
    EXPECT_TRUE(animacao.Animando());
    // Waiting for the picture to leave 1 shows that the timer really advances the animation.
    EXPECT_TRUE(EsperaAte([&] { return animacao.Quadro() != 1; }));
    animacao.Para();
    EXPECT_FALSE(animacao.Animando());
    EXPECT_EQ(animacao.Quadro(), 12);
    EXPECT_EQ(quadros.back(), 12);
}
