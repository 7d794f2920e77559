/*
 * Implements TPortaBandeja with no real tray icon. Each call only stores its argument, or bumps a
 * counter, in public fields the tests read. Disponivel returns whatever disponivel is set to.
 */
#pragma once

#include "windows/uBandeja.h"

#include <QIcon>
#include <QString>

#include <vector>

// A tray icon that records what the main window asks of it.
class TBandejaFalsa : public TPortaBandeja {
public:
    // One MostraBalao call, kept in baloes in call order.
    struct TBalao {
        QString Titulo;
        QString Texto;
        int TempoMs;
    };

    bool Disponivel() const override { return disponivel; }
    void Mostra() override { ++vezesMostrada; }
    void DefineIcone(const QIcon& Icone) override { icone = Icone; }
    void DefineDica(const QString& Dica) override { dica = Dica; }
    // The menu is only stored here, not owned.
    void DefineMenu(QMenu* Menu) override { menu = Menu; }
    void MostraBalao(const QString& Titulo, const QString& Texto, int TempoMs) override
    {
        baloes.push_back({Titulo, Texto, TempoMs});
    }

    bool disponivel = true;
    int vezesMostrada = 0;
    QIcon icone;
    QString dica;
    QMenu* menu = nullptr;
    std::vector<TBalao> baloes;
};
