/*
 * A QTimer calls Passo, which advances the frame with wrap-around; Mostra stores each frame and
 * emits QuadroMudou.
 */
#include "windows/uAnimacaoQuadros.h"

TAnimacaoQuadros::TAnimacaoQuadros(int Quantidade, int Repouso, int IntervaloMs, QObject* parent)
    : QObject(parent), quantidade_(Quantidade), repouso_(Repouso), quadro_(Repouso)
{
    timer_.setInterval(IntervaloMs);
    connect(&timer_, &QTimer::timeout, this, &TAnimacaoQuadros::Passo);
}

void TAnimacaoQuadros::Inicia()
{
    timer_.start();
}

void TAnimacaoQuadros::Para()
{
    timer_.stop();
    // Emits the resting frame even when the timer was already stopped.
    Mostra(repouso_);
}

void TAnimacaoQuadros::Passo()
{
    // With 4 frames, frame 3 steps to 0.
    Mostra((quadro_ + 1) % quantidade_);
}

void TAnimacaoQuadros::Mostra(int quadro)
{
    quadro_ = quadro;
    emit QuadroMudou(quadro_);
}
