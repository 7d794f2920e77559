#include "controls/BalloonPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

// The resources live in a static library: nothing would pull them into a program
// without this reference. (Outside any namespace, as the macro requires.)
static void IniciaRecursosControles()
{
    Q_INIT_RESOURCE(controles);
}

TBalloonPanel::TBalloonPanel(QWidget* parent) : QWidget(parent)
{
    static const bool iniciados = (IniciaRecursosControles(), true);
    Q_UNUSED(iniciados);
    setObjectName(QStringLiteral("BalloonPanel"));
    setFocusPolicy(Qt::NoFocus);
    const QPixmap bulbo(QStringLiteral(":/controles/imgEditPadrao.png"));
    if (bulbo.isNull())
        return;
    imgBalloon_ = new QLabel(this);
    imgBalloon_->setObjectName(QStringLiteral("BalloonImage"));
    imgBalloon_->setPixmap(bulbo);
    imgBalloon_->setCursor(Qt::PointingHandCursor);
    imgBalloon_->setGeometry(0, 0, bulbo.width(), bulbo.height());
    imgBalloon_->installEventFilter(this);
    resize(bulbo.size());
}

bool TBalloonPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgBalloon_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit ImageClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
