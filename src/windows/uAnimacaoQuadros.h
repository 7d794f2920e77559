#pragma once

#include <QObject>
#include <QTimer>

// Steps through a number of pictures at a fixed interval, wrapping from the last to
// the first; stopped, it stands on its resting picture.
class TAnimacaoQuadros : public QObject {
    Q_OBJECT

public:
    TAnimacaoQuadros(int Quantidade, int Repouso, int IntervaloMs, QObject* parent = nullptr);

    void Inicia();
    void Para();
    // One step forward.
    void Passo();

    bool Animando() const { return timer_.isActive(); }
    int Quadro() const { return quadro_; }

signals:
    void QuadroMudou(int Quadro);

private:
    void Mostra(int quadro);

    int quantidade_;
    int repouso_;
    int quadro_;
    QTimer timer_;
};
