#pragma once

#include <QWidget>

class QLabel;

// The light bulb beside an edit control: a transparent panel holding the bulb
// picture (resource "imgEditPadrao", 15x16); a click on the picture offers the help.
class TBalloonPanel : public QWidget {
    Q_OBJECT

public:
    explicit TBalloonPanel(QWidget* parent);

    QLabel* imgBalloon() const { return imgBalloon_; }

signals:
    void ImageClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* imgBalloon_ = nullptr;
};
