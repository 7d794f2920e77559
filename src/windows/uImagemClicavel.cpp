/*
 * Passes the label's enter, leave and release events to QLabel first, then reports each one as a
 * signal.
 */
#include "windows/uImagemClicavel.h"

#include <QMouseEvent>

void TImagemClicavel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    emit MouseEnter();
}

void TImagemClicavel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit MouseLeave();
}

void TImagemClicavel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A click needs the left button released inside the label, so pressing and then dragging off
    // before release emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
