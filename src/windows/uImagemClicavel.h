#pragma once

#include <QLabel>

// A picture that reports the mouse entering, leaving and clicking it.
class TImagemClicavel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void MouseEnter();
    void MouseLeave();
    void Click();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
