#pragma once

#include "controls/BalloonHint.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// A balloon: a rounded frame with a stem that points at a spot on the screen, a
// header with an icon and a text. A click closes it; so does the end of its
// display time, when it has one.
class TBalloonWindow : public QWidget {
    Q_OBJECT

public:
    TBalloonWindow(const QString& Cabecalho, const QString& Mensagem, TIconKind Icone);

    // Opens the balloon with its stem at Ponto (global coordinates).
    void Mostra(const QPoint& Ponto, TBalloonPosition Posicao, int TempoMs);

    const QString& Cabecalho() const { return cabecalho_; }
    const QString& Mensagem() const { return mensagem_; }
    TIconKind Icone() const { return icone_; }
    // The position it opened at; bpAuto is resolved to the one that fits the screen.
    TBalloonPosition Posicao() const { return posicao_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect Corpo() const;

    QString cabecalho_;
    QString mensagem_;
    TIconKind icone_;
    QPixmap imagemIcone_;
    TBalloonPosition posicao_ = TBalloonPosition::bpRightDown;
    QTimer tempo_;
};
