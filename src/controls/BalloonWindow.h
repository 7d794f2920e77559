#pragma once

#include "controls/BalloonGeometry.h"
#include "controls/BalloonHint.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// A balloon: a rounded frame with a stem that points at a control, a header with an
// icon and a text. A click closes it; so does the end of its display time, when it
// has one. Its window takes the balloon's outline as its shape, so it is drawn right
// whether or not the desktop composites translucent windows.
class TBalloonWindow : public QWidget {
    Q_OBJECT

public:
    TBalloonWindow(const QString& Cabecalho, const QString& Mensagem, TIconKind Icone);

    // Opens the balloon pointing at Alvo (global), inside the available geometry of
    // the screen Alvo is on.
    void Mostra(const QRect& Alvo, TBalloonPosition Posicao, int TempoMs);

    const QString& Cabecalho() const { return cabecalho_; }
    const QString& Mensagem() const { return mensagem_; }
    TIconKind Icone() const { return icone_; }
    // The position it opened at, after giving way to the screen's edges.
    TBalloonPosition Posicao() const { return geometria_.Posicao; }
    // The pixel the stem points from (global).
    QPoint PontaHaste() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString cabecalho_;
    QString mensagem_;
    TIconKind icone_;
    QPixmap imagemIcone_;
    TGeometriaBalao geometria_;
    QTimer tempo_;
};
