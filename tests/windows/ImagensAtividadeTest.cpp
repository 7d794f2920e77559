/*
 * Checks that ImagemAtividade picks a 20x20 picture from ImagensAtividade for each activity kind,
 * reading the kind back through a row added to the data module's activity register.
 */
#include "windows/uImagensAtividade.h"

#include "app/udmPrincipal.h"

#include <gtest/gtest.h>

TEST(ImagemAtividade, EachKindShowsItsPicture)
{
    TdmPrincipal dm;
    const TRegistroAtividade& registro = dm.cdsRegistroAtividade();
    const struct {
        TTipoAtividade tipo;
        std::size_t imagem;
    } casos[] = {{TTipoAtividade::tpSuccess, 0},
                 {TTipoAtividade::tpWarning, 1},
                 {TTipoAtividade::tpError, 2},
                 {static_cast<TTipoAtividade>(7), 2}};
    // Each case adds a row and then reads row 0, so the test relies on the newest row sitting
    // first; the out-of-range kind 7 falls back to picture 2, the error one.
    for (const auto& caso : casos) {
        dm.AdicionaRegistroAtividade(caso.tipo, "t", "m", 1);
        const QImage& imagem = ImagemAtividade(registro.Tipo(0));
        EXPECT_FALSE(imagem.isNull());
        EXPECT_EQ(imagem.size(), QSize(20, 20));
        EXPECT_EQ(imagem, ImagensAtividade()[caso.imagem]) << static_cast<int>(caso.tipo);
    }
    EXPECT_NE(ImagensAtividade()[0], ImagensAtividade()[1]);
    EXPECT_NE(ImagensAtividade()[1], ImagensAtividade()[2]);
}
