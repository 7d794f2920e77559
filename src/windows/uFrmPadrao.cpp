/*
 * Base dialog: fixed at 645x309 in Tahoma 11 until a derived window resizes it. The constructor
 * installs an application-wide event filter so that key presses for any widget of this window
 * reach FormKeyPress before the widget does. showEvent strips autoDefault from non-default buttons
 * and places the window by position_; exec makes it modal to its owner first.
 */
#include "windows/uFrmPadrao.h"

#include "windows/uFontes.h"
#include "windows/uJanelaModal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

TfrmPadrao::TfrmPadrao(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setWindowTitle(QStringLiteral("Form Padrão"));
    setFixedSize(645, 309);
    setFont(FonteTahoma(11));
    // Key presses go to the focused child, not to the dialog, so the filter sits on the
    // application; eventFilter then keeps only this window's keys.
    qApp->installEventFilter(this);
}

int TfrmPadrao::exec()
{
    TornaModalDoDono(*this);
    return QDialog::exec();
}

bool TfrmPadrao::eventFilter(QObject* watched, QEvent* event)
{
    // Each TfrmPadrao handles only the keys of widgets inside itself, so an open child dialog
    // handles its own keys.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return FormKeyPress(static_cast<const QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

void TfrmPadrao::showEvent(QShowEvent* event)
{
    // Only an explicit default button answers Enter; Qt would otherwise make every
    // button of a dialog a default candidate.
    for (QPushButton* botao : findChildren<QPushButton*>())
        if (!botao->isDefault())
            botao->setAutoDefault(false);
    // The frame is centred: its size is known once the window exists.
    const QPoint meio = QRect(QPoint(), frameGeometry().size()).center();
    const QWidget* dono = parentWidget();
    // With no owner, or a hidden one, the window falls back to the screen centre unless it is
    // poDesigned.
    if (position_ == TPosicao::poOwnerFormCenter && dono && dono->isVisible())
        move(dono->frameGeometry().center() - meio);
    else if (position_ != TPosicao::poDesigned)
        if (const QScreen* tela = QGuiApplication::primaryScreen())
            move(tela->availableGeometry().center() - meio);
    QDialog::showEvent(event);
}

bool TfrmPadrao::FormKeyPress(const QKeyEvent& Key)
{
    // Keys with Ctrl, Alt or Meta pass on to the focused control.
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (Key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QPushButton* botao = qobject_cast<QPushButton*>(focusWidget());
        // A non-button or disabled button in focus falls back to the last visible, enabled default
        // button found.
        if (!botao || !botao->isEnabled()) {
            botao = nullptr;
            for (QPushButton* candidato : findChildren<QPushButton*>())
                if (candidato->isDefault() && candidato->isVisible() && candidato->isEnabled())
                    botao = candidato;
        }
        if (botao)
            botao->click();
        else
            focusNextPrevChild(true);
        return true;
    }
    // Esc is consumed, so QDialog never sees it and never rejects.
    case Qt::Key_Escape:
        focusNextPrevChild(false);
        return true;
    default:
        return false;
    }
}
