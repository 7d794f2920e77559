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
    explicit TfrmPadrao(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Key handler of the window; true when the key was consumed.
    bool FormKeyPress(const QKeyEvent& Key);

    // Tahoma (or its stand-in) with a character height of Pixels.
    static QFont FonteTahoma(int Pixels);
};
