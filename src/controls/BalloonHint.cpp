/*
 * Shows at most one balloon window at a time. ActivateHint cancels any current balloon, builds a
 * new TBalloonWindow and opens it over the control's global rectangle; CancelHint destroys it.
 * With the application-hint mode on, this object filters every application event. It turns a
 * widget's tool-tip event into a balloon and remembers the widget in hintControl_, so a repeated
 * tool tip does not rebuild a visible balloon; a leave or a press on that widget cancels it.
 */
#include "controls/BalloonHint.h"

#include "controls/BalloonWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QWidget>

TBalloonHint::TBalloonHint(QObject* parent) : QObject(parent) {}

TBalloonHint::~TBalloonHint()
{
    // The filter is installed only while the mode is on, so it is removed only then; the qApp
    // check skips removal when no application object exists.
    if (useBalloonAsApplicationHint_ && qApp)
        qApp->removeEventFilter(this);
}

void TBalloonHint::ActivateHint(QWidget* Control, const QString& Mensagem, const QString& Cabecalho, TIconKind Icone,
                                int TempoMs)
{
    // Cancelling also clears hintControl_, which eventFilter sets again after this call returns.
    CancelHint();
    if (!Control)
        return;
    balloon_ = std::make_unique<TBalloonWindow>(Cabecalho, Mensagem, Icone);
    balloon_->Mostra(QRect(Control->mapToGlobal(QPoint(0, 0)), Control->size()), defaultBalloonPosition_, TempoMs);
}

void TBalloonHint::CancelHint()
{
    balloon_.reset();
    hintControl_.clear();
}

const TBalloonWindow* TBalloonHint::Balloon() const
{
    // A balloon hidden by a click or by its timer still exists, but counts as none here.
    return balloon_ && balloon_->isVisible() ? balloon_.get() : nullptr;
}

void TBalloonHint::setUseBalloonAsApplicationHint(bool Usa)
{
    if (Usa == useBalloonAsApplicationHint_)
        return;
    useBalloonAsApplicationHint_ = Usa;
    if (Usa)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TBalloonHint::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* controle = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::ToolTip:
        if (controle->toolTip().isEmpty())
            return false;
        // A hidden balloon for the same control is rebuilt; a visible one is left alone, so
        // repeated tool-tip events do not restart it.
        if (controle != hintControl_ || !Balloon()) {
            ActivateHint(controle, controle->toolTip(), defaultHeader_, TIconKind::ikNone,
                         controle->toolTipDuration() > 0 ? controle->toolTipDuration() : 10000);
            hintControl_ = controle;
        }
        // Returning true keeps the standard tool tip from showing.
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
        if (controle == hintControl_)
            CancelHint();
        return false;
    default:
        return false;
    }
}
