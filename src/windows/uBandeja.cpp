/*
 * Shows the application's icon in the desktop tray through QSystemTrayIcon and relays its clicks
 * as the port's signals. With no tray, Mostra writes a note to standard error and starts a timer
 * that checks every ten seconds, showing the icon once a tray appears.
 */
#include "windows/uBandeja.h"

#include <QMenu>

#include <cstdio>

namespace {

// How often a desktop without a tray is asked again.
constexpr int IntervaloEsperaBandejaMs = 10000;

}  // namespace

TBandejaSistema::TBandejaSistema(QObject* parent) : TPortaBandeja(parent), icone_(this)
{
    esperaBandeja_.setInterval(IntervaloEsperaBandejaMs);
    // The poll stops itself as soon as a tray shows up, so the icon is shown once.
    connect(&esperaBandeja_, &QTimer::timeout, this, [this] {
        if (Disponivel()) {
            esperaBandeja_.stop();
            icone_.show();
        }
    });
    connect(&icone_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason motivo) {
        // A right click counts as a click only while no menu is set; double and middle clicks are
        // ignored.
        if (motivo == QSystemTrayIcon::Trigger || (motivo == QSystemTrayIcon::Context && !icone_.contextMenu()))
            emit Click();
    });
    connect(&icone_, &QSystemTrayIcon::messageClicked, this, &TPortaBandeja::BalloonClick);
}

bool TBandejaSistema::Disponivel() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TBandejaSistema::Mostra()
{
    if (!Disponivel()) {
        std::fputs("RIRidezirodAr: a área de notificação não está disponível; a verificação da pasta continua.\n",
                   stderr);
        std::fflush(stderr);
        // An icon shown with no tray to take it only makes Qt complain.
        esperaBandeja_.start();
        return;
    }
    icone_.show();
}

void TBandejaSistema::DefineIcone(const QIcon& Icone)
{
    icone_.setIcon(Icone);
}

void TBandejaSistema::DefineDica(const QString& Dica)
{
    icone_.setToolTip(Dica);
}

void TBandejaSistema::DefineMenu(QMenu* Menu)
{
    icone_.setContextMenu(Menu);
}

void TBandejaSistema::MostraBalao(const QString& Titulo, const QString& Texto, int TempoMs)
{
    icone_.showMessage(Titulo, Texto, QSystemTrayIcon::Information, TempoMs);
}
