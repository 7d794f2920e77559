#include "controls/BalloonGeometry.h"

#include <QtMath>

#include <algorithm>

namespace {

constexpr int AlturaHaste = 12;     // from the body to the stem's point
constexpr int DistanciaHaste = 20;  // from the body's nearer side to the stem's point
constexpr int RaioCanto = 6;
constexpr int LarguraBase = 10;
constexpr int RecuoBase = 2;  // from the stem's point to the nearer corner of its base

QRect Transposto(const QRect& r)
{
    return {r.y(), r.x(), r.height(), r.width()};
}

QPointF Transposto(const QPointF& p)
{
    return {p.y(), p.x()};
}

// Valor brought into [Minimo, Maximo]; Minimo wins when the range is empty.
int Limita(int valor, int minimo, int maximo)
{
    return std::max(minimo, std::min(valor, maximo));
}

bool Acima(TBalloonPosition p)
{
    return p == TBalloonPosition::bpLeftUp || p == TBalloonPosition::bpRightUp;
}

bool AEsquerda(TBalloonPosition p)
{
    return p == TBalloonPosition::bpLeftUp || p == TBalloonPosition::bpLeftDown;
}

TBalloonPosition Posicao(bool acima, bool aEsquerda)
{
    if (acima)
        return aEsquerda ? TBalloonPosition::bpLeftUp : TBalloonPosition::bpRightUp;
    return aEsquerda ? TBalloonPosition::bpLeftDown : TBalloonPosition::bpRightDown;
}

// A span of one axis, and whether it lies before the spot it belongs to.
struct TTrecho {
    int Inicio;
    bool Antes;
};

// A span of Comprimento starting at Antes or at Depois: the preferred one unless only
// the other fits in [Minimo, Maximo]; then kept inside it.
TTrecho Escolhe(int antes, int depois, int comprimento, bool preferidoAntes, int minimo, int maximo)
{
    const auto cabe = [&](int inicio) { return inicio >= minimo && inicio + comprimento - 1 <= maximo; };
    const bool ficaAntes = preferidoAntes ? cabe(antes) || !cabe(depois) : cabe(antes) && !cabe(depois);
    return {Limita(ficaAntes ? antes : depois, minimo, maximo - comprimento + 1), ficaAntes};
}

// A span of Comprimento just before or just after the span [Inicio, Fim] of a target,
// as Escolhe places it; the target's edges are brought into [Minimo, Maximo] first.
TTrecho Encosta(int inicio, int fim, int comprimento, bool preferidoAntes, int minimo, int maximo)
{
    return Escolhe(std::min(inicio - 1, maximo) - comprimento + 1, std::max(fim + 1, minimo), comprimento,
                   preferidoAntes, minimo, maximo);
}

// With the stem running vertically: the body above or below the target.
TGeometriaBalao Vertical(const QRect& alvo, const QSize& corpo, bool acima, bool aEsquerda, const QRect& area)
{
    const int altura = corpo.height() + AlturaHaste;
    const TTrecho y = Encosta(alvo.top(), alvo.bottom(), altura, acima, area.top(), area.bottom());
    const int ponta = Limita(alvo.center().x(), area.left(), area.right());
    const TTrecho x = Escolhe(ponta - corpo.width() + DistanciaHaste, ponta - DistanciaHaste, corpo.width(), aEsquerda,
                              area.left(), area.right());

    TGeometriaBalao g;
    g.Janela = QRect(x.Inicio, y.Inicio, corpo.width(), altura);
    g.Corpo = QRect(0, y.Antes ? 0 : AlturaHaste, corpo.width(), corpo.height());
    // Pixel centres: the point on the window's edge, the base a pixel and a half inside
    // the body, off its rounded corners, on the side the body opens to.
    const qreal pontaX = ponta - x.Inicio + 0.5;
    const qreal base = std::clamp<qreal>(x.Antes ? pontaX - RecuoBase - LarguraBase : pontaX + RecuoBase, RaioCanto,
                                         corpo.width() - RaioCanto - LarguraBase);
    const qreal linhaBase = y.Antes ? g.Corpo.y() + g.Corpo.height() - 1.5 : g.Corpo.y() + 1.5;
    g.Haste = {QPointF(pontaX, y.Antes ? altura - 0.5 : 0.5), QPointF(base, linhaBase),
               QPointF(base + LarguraBase, linhaBase)};
    g.Posicao = Posicao(y.Antes, x.Antes);
    return g;
}

}  // namespace

QPoint TGeometriaBalao::Ponta() const
{
    return Janela.topLeft() + QPoint(qFloor(Haste[0].x()), qFloor(Haste[0].y()));
}

QPainterPath TGeometriaBalao::Contorno() const
{
    QPainterPath contorno;
    contorno.addRoundedRect(QRectF(Corpo).adjusted(0.5, 0.5, -0.5, -0.5), RaioCanto, RaioCanto);
    QPainterPath haste;
    haste.addPolygon(QPolygonF({Haste[0], Haste[1], Haste[2]}));
    haste.closeSubpath();
    return contorno.united(haste);
}

TGeometriaBalao GeometriaBalao(const QRect& Alvo, const QSize& Corpo, TBalloonPosition Preferida, const QRect& Area)
{
    if (Alvo.left() <= Area.right() && Alvo.right() >= Area.left())
        return Vertical(Alvo, Corpo, Acima(Preferida), AEsquerda(Preferida), Area);

    // Beside the area: the same with the axes swapped, so the stem runs sideways.
    TGeometriaBalao g =
        Vertical(Transposto(Alvo), Corpo.transposed(), AEsquerda(Preferida), Acima(Preferida), Transposto(Area));
    g.Janela = Transposto(g.Janela);
    g.Corpo = Transposto(g.Corpo);
    for (QPointF& ponto : g.Haste)
        ponto = Transposto(ponto);
    g.Posicao = Posicao(AEsquerda(g.Posicao), Acima(g.Posicao));
    return g;
}
