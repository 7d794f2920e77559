#pragma once

#include <QObject>

class QDialog;
class QTimer;

// Makes a dialog modal to its owner's windows only, not to the whole application: the
// tray icon stays live while it is open and can bring it back.
void TornaModalDoDono(QDialog& Janela);

// Brings the open modal window back, with the windows under it, restored and raised;
// false when no modal window is open.
bool TrazJanelaModal();

// Switches the cycle's timer off while a tray command's window is on screen, and on
// again when the command ends, whatever happens. While the command's window is
// minimised the timer runs: the agent never stands still with nothing on screen.
class TTimerParado final : public QObject {
public:
    explicit TTimerParado(QTimer& Timer);
    ~TTimerParado() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer& timer_;
};
