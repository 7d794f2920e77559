#pragma once

#include "controls/BalloonHint.h"

#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>

// Where a balloon goes: its window on the screen, its body inside the window and
// the stem that points at the target.
struct TGeometriaBalao {
    QRect Janela;  // global
    QRect Corpo;   // in window coordinates
    // The stem in window coordinates: its point first, then its two base corners,
    // which lie inside the body.
    std::array<QPointF, 3> Haste;
    // Where the body opens from the stem's point.
    TBalloonPosition Posicao = TBalloonPosition::bpRightDown;

    // The pixel of the stem's point (global).
    QPoint Ponta() const;
    // The outline in window coordinates: the rounded body and the stem as one shape.
    QPainterPath Contorno() const;
};

// The place of a balloon of body Corpo pointing at Alvo (a control or a tray icon,
// global) inside Area, the available geometry of its screen. The preferred position
// gives way when the other side fits where it does not (bpAuto: right and down). The
// stem runs vertically, or sideways for a target beside the area (a tray icon in a
// left or right panel); its point is the target's edge, brought into the area.
TGeometriaBalao GeometriaBalao(const QRect& Alvo, const QSize& Corpo, TBalloonPosition Preferida, const QRect& Area);
