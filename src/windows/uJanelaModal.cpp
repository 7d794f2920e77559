/*
 * Helpers for the windows that tray commands open. One makes a dialog window-modal, one brings an
 * open modal window back, and one is a guard that keeps a timer stopped for its lifetime while it
 * watches window state changes across the application.
 */
#include "windows/uJanelaModal.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

void TornaModalDoDono(QDialog& Janela)
{
    Janela.setWindowModality(Qt::WindowModal);
}

bool TrazJanelaModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // Climbs from the modal window through the top-level windows of its parents, restoring each
    // visible minimised one so that the whole stack reappears.
    for (QWidget* janela = modal; janela; janela = janela->parentWidget() ? janela->parentWidget()->window() : nullptr)
        if (janela->isVisible() && janela->isMinimized())
            janela->setWindowState(janela->windowState() & ~Qt::WindowMinimized);
    modal->raise();
    modal->activateWindow();
    return true;
}

TTimerParado::TTimerParado(QTimer& Timer) : timer_(Timer)
{
    timer_.stop();
    // The filter sits on the application, so a minimise or restore of any widget reaches
    // eventFilter.
    qApp->installEventFilter(this);
}

TTimerParado::~TTimerParado()
{
    qApp->removeEventFilter(this);
    timer_.start();
}

bool TTimerParado::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
        const QWidget* modal = QApplication::activeModalWidget();
        // Stops the timer while a modal window is on screen, and starts it again when that window
        // is minimised or gone.
        if (modal && !modal->isMinimized())
            timer_.stop();
        else if (!timer_.isActive())
            timer_.start();
    }
    // Only observes events and never consumes them.
    return false;
}
