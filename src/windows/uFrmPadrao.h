#pragma once

#include <QDialog>

class QKeyEvent;

// Base of every window of the application: it sees every key before the focused
// control; Enter moves the focus to the next control (a focused button or the
// window's default button answers it first) and Esc to the previous one. Neither
// key closes the window.
class TfrmPadrao : public QDialog {
    Q_OBJECT

public:
    // Where the window goes each time it shows.
    enum class TPosicao { poDesigned, poScreenCenter, poOwnerFormCenter };

    explicit TfrmPadrao(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // A fixed border with only the system menu and its close box.
    static constexpr Qt::WindowFlags BordaApenasMenuSistema = Qt::Dialog | Qt::CustomizeWindowHint |
                                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                             Qt::WindowCloseButtonHint;

    TPosicao Position() const { return position_; }
    void setPosition(TPosicao Posicao) { position_ = Posicao; }

    // Shows the window modally to its owner's windows (see TornaModalDoDono).
    int exec() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Key handler of the window; true when the key was consumed.
    bool FormKeyPress(const QKeyEvent& Key);

private:
    TPosicao position_ = TPosicao::poDesigned;
};
