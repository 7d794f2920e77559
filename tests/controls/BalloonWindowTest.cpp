/*
 * Checks balloon placement both as pure geometry from GeometriaBalao and as real TBalloonWindow
 * instances opened by TTMBalloonHint beside frameless controls. The geometry tests give a target
 * rectangle, a body size, a wanted side and the usable screen area, then check that the window
 * stays inside the area, that the stem's point touches the target and that the stem's base lies on
 * the body. The window tests do the same at the real screen's corners and also compare the
 * window's mask with what the balloon paints, pixel by pixel.
 */
#include "controls/BalloonGeometry.h"
#include "controls/BalloonWindow.h"
#include "controls/TMBalloonHint.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <ostream>

// Lets gtest print a position by name in failed checks; the table is indexed by the enum's integer
// value, so its order must follow the enum's.
void PrintTo(TBalloonPosition posicao, std::ostream* saida)
{
    static const char* const nomes[] = {"bpAuto", "bpLeftDown", "bpRightDown", "bpLeftUp", "bpRightUp"};
    *saida << nomes[static_cast<int>(posicao)];
}

namespace {

// Whether the stem's point touches Alvo, or the edge of Area between the two.
bool ApontaPara(const QPoint& ponta, const QRect& alvo, const QRect& area)
{
    // A coordinate touches a span when it is one pixel before its start or after its end, each
    // clamped to the area's limit; for the bottom panel, icon rows 747 to 766 and area bottom 745
    // give min(767, 745) = 745, the point's y.
    const auto encostado = [](int ponta, int inicio, int fim, int limiteInicio, int limiteFim) {
        return ponta == std::max(inicio - 1, limiteInicio) || ponta == std::min(fim + 1, limiteFim);
    };
    // The point must lie within the target's span along the other axis for an edge test on this
    // axis to count.
    const bool dentroX = ponta.x() >= alvo.left() && ponta.x() <= alvo.right();
    const bool dentroY = ponta.y() >= alvo.top() && ponta.y() <= alvo.bottom();
    return (dentroX && encostado(ponta.y(), alvo.top(), alvo.bottom(), area.top(), area.bottom())) ||
           (dentroY && encostado(ponta.x(), alvo.left(), alvo.right(), area.left(), area.right()));
}

// A control alone on the screen, framed by nothing.
class TControlo : public QWidget {
public:
    // Shown at once, so the balloon can be placed against its rectangle on the screen.
    explicit TControlo(const QRect& lugar) : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    {
        setGeometry(lugar);
        show();
    }
};

}  // namespace

TEST(GeometriaBalao, ATrayIconOnEachPanelGetsAWholeBalloonThatPointsAtIt)
{
    // A 1366x768 screen whose panel, 22 pixels thick, holds the icon in its last corner.
    const QSize corpo(134, 50);
    const struct {
        const char* painel;
        QRect area;
        QRect icone;
        QPoint ponta;
        TBalloonPosition posicao;
    } casos[] = {
        {"bottom", QRect(0, 0, 1366, 746), QRect(1343, 747, 22, 20), QPoint(1353, 745), TBalloonPosition::bpLeftUp},
        {"top", QRect(0, 22, 1366, 746), QRect(1343, 1, 22, 20), QPoint(1353, 22), TBalloonPosition::bpLeftDown},
        {"right", QRect(0, 0, 1344, 768), QRect(1345, 746, 20, 22), QPoint(1343, 756), TBalloonPosition::bpLeftUp},
        {"left", QRect(22, 0, 1344, 768), QRect(1, 746, 20, 22), QPoint(22, 756), TBalloonPosition::bpRightUp},
    };
    // Every case asks for bpLeftUp; the top panel gets bpLeftDown and the left panel bpRightUp
    // because there is no room on the wanted side.
    for (const auto& caso : casos) {
        const TGeometriaBalao g = GeometriaBalao(caso.icone, corpo, TBalloonPosition::bpLeftUp, caso.area);
        EXPECT_TRUE(caso.area.contains(g.Janela)) << caso.painel;
        EXPECT_EQ(g.Ponta(), caso.ponta) << caso.painel;
        EXPECT_EQ(g.Posicao, caso.posicao) << caso.painel;
        EXPECT_EQ(g.Corpo.size(), corpo) << caso.painel;
        // Haste[1] and Haste[2] must both lie on the body, so the stem joins it.
        for (const QPointF& base : {g.Haste[1], g.Haste[2]})
            EXPECT_TRUE(QRectF(g.Corpo).contains(base)) << caso.painel;
    }
}

TEST(GeometriaBalao, TheWantedSideGivesWayOnlyWhereTheOtherFits)
{
    const QRect area(0, 0, 800, 600);
    const QSize corpo(200, 60);
    // bpAuto picks bpRightDown where there is room, as in the middle; a target in the top-left
    // corner has no room above for bpLeftUp, and one in the bottom-right none below for
    // bpRightDown, so each turns to the other side.
    const struct {
        QRect alvo;
        TBalloonPosition preferida;
        TBalloonPosition esperada;
    } casos[] = {
        {QRect(300, 300, 100, 20), TBalloonPosition::bpLeftUp, TBalloonPosition::bpLeftUp},
        {QRect(300, 300, 100, 20), TBalloonPosition::bpAuto, TBalloonPosition::bpRightDown},
        {QRect(0, 0, 100, 20), TBalloonPosition::bpLeftUp, TBalloonPosition::bpRightDown},
        {QRect(700, 580, 100, 20), TBalloonPosition::bpRightDown, TBalloonPosition::bpLeftUp},
        {QRect(700, 580, 100, 20), TBalloonPosition::bpAuto, TBalloonPosition::bpLeftUp},
        // Too tall for either side: the balloon stays inside, over its control.
        {QRect(0, 0, 800, 600), TBalloonPosition::bpRightDown, TBalloonPosition::bpRightDown},
    };
    for (const auto& caso : casos) {
        const TGeometriaBalao g = GeometriaBalao(caso.alvo, corpo, caso.preferida, area);
        EXPECT_EQ(g.Posicao, caso.esperada) << caso.alvo.x() << "," << caso.alvo.y();
        EXPECT_TRUE(area.contains(g.Janela)) << caso.alvo.x() << "," << caso.alvo.y();
    }
}

TEST(TBalloonWindow, AtEachCornerOfTheScreenTheBalloonStaysInsideAndPointsAtItsControl)
{
    // Uses the real primary screen's usable area, so the corners depend on the screen the tests
    // run on.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize tamanho(60, 20);
    // QRect's right and bottom are inclusive, so width - 1 and height - 1 put each control flush
    // into its corner.
    const QRect cantos[] = {
        QRect(area.topLeft(), tamanho),
        QRect(area.topRight() - QPoint(tamanho.width() - 1, 0), tamanho),
        QRect(area.bottomLeft() - QPoint(0, tamanho.height() - 1), tamanho),
        QRect(area.bottomRight() - QPoint(tamanho.width() - 1, tamanho.height() - 1), tamanho),
    };
    TTMBalloonHint balao;
    for (const TBalloonPosition posicao : {TBalloonPosition::bpLeftUp, TBalloonPosition::bpRightDown}) {
        balao.setDefaultBalloonPosition(posicao);
        for (const QRect& canto : cantos) {
            TControlo controle(canto);
            // A long message makes the balloon wide, so at a corner it must be shifted to stay
            // inside the area.
            balao.ActivateHint(&controle, "Uma dica com texto bastante comprido para a borda", "\"Prezado Cliente\"",
                               TIconKind::ikInformation, 0);
            ASSERT_NE(balao.Balloon(), nullptr);
            const QRect janela = balao.Balloon()->geometry();
            EXPECT_TRUE(area.contains(janela)) << canto.x() << "," << canto.y();
            EXPECT_TRUE(ApontaPara(balao.Balloon()->PontaHaste(), canto, area)) << canto.x() << "," << canto.y();
            EXPECT_TRUE(janela.contains(balao.Balloon()->PontaHaste()));
        }
    }
}

TEST(TBalloonWindow, ItsShapeIsItsOutlineSoNoClearPixelIsLeftToShowBlack)
{
    TControlo controle(QRect(300, 300, 100, 20));
    TTMBalloonHint balao;
    balao.setDefaultBalloonPosition(TBalloonPosition::bpLeftUp);
    balao.ActivateHint(&controle, "Informe a pasta dos arquivos.", "\"Prezado Cliente\"", TIconKind::ikInformation, 0);
    ASSERT_NE(balao.Balloon(), nullptr);
    // Balloon() gives a const window; the cast is needed for mask, clearMask and render.
    auto& janela = const_cast<TBalloonWindow&>(*balao.Balloon());
    EXPECT_FALSE(janela.testAttribute(Qt::WA_TranslucentBackground)) << "drawn solid, composited or not";

    const QRegion forma = janela.mask();
    ASSERT_FALSE(forma.isEmpty());
    const QRect r = janela.rect();
    // With bpLeftUp the corners are rounded and the bottom ones lie beside the stem, so none of
    // the four is in the shape.
    EXPECT_FALSE(forma.contains(r.topLeft())) << "rounded corner";
    EXPECT_FALSE(forma.contains(r.topRight()));
    EXPECT_FALSE(forma.contains(r.bottomRight())) << "beside the stem";
    EXPECT_FALSE(forma.contains(r.bottomLeft()));
    EXPECT_TRUE(forma.contains(r.center()));
    EXPECT_TRUE(forma.contains(janela.mapFromGlobal(janela.PontaHaste())));

    // Whatever the balloon draws lies inside its shape, and the shape holds nothing else.
    janela.clearMask();
    QImage desenho(janela.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting transparent, any pixel with alpha above 0 was painted by the balloon.
    desenho.fill(Qt::transparent);
    janela.render(&desenho, QPoint(), QRegion(), QWidget::DrawChildren);
    int fora = 0;
    int vazios = 0;
    for (int y = 0; y < desenho.height(); ++y)
        for (int x = 0; x < desenho.width(); ++x) {
            const bool pintado = qAlpha(desenho.pixel(x, y)) > 0;
            fora += pintado && !forma.contains(QPoint(x, y));
            vazios += !pintado && forma.contains(QPoint(x, y));
        }
    EXPECT_EQ(fora, 0) << "drawn pixels cut off by the shape";
    EXPECT_EQ(vazios, 0) << "pixels in the shape that the balloon leaves clear";
}
