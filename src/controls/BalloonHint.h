#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class TBalloonWindow;

// Icon of a balloon.
enum class TIconKind { ikCustom, ikNone, ikApplication, ikError, ikInformation, ikQuestion, ikWarning };

// Where a balloon opens, seen from the point of the control it points at.
enum class TBalloonPosition { bpAuto, bpLeftDown, bpRightDown, bpLeftUp, bpRightUp };

// Shows balloons that point at controls: one at a time, with a header, an icon and a
// text, for a display time (0: until cancelled or clicked). It can also show every
// hint of the application as a balloon.
class TBalloonHint : public QObject {
    Q_OBJECT

public:
    explicit TBalloonHint(QObject* parent = nullptr);
    ~TBalloonHint() override;

    void ActivateHint(QWidget* Control, const QString& Mensagem, const QString& Cabecalho, TIconKind Icone,
                      int TempoMs);
    void CancelHint();

    TBalloonPosition DefaultBalloonPosition() const { return defaultBalloonPosition_; }
    void setDefaultBalloonPosition(TBalloonPosition Posicao) { defaultBalloonPosition_ = Posicao; }

    const QString& DefaultHeader() const { return defaultHeader_; }
    void setDefaultHeader(const QString& Cabecalho) { defaultHeader_ = Cabecalho; }

    // On: a control's hint (tool tip) shows as a balloon with the default header.
    bool UseBalloonAsApplicationHint() const { return useBalloonAsApplicationHint_; }
    void setUseBalloonAsApplicationHint(bool Usa);

    // The balloon on screen, or none.
    const TBalloonWindow* Balloon() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TBalloonWindow> balloon_;
    QPointer<QWidget> hintControl_;
    TBalloonPosition defaultBalloonPosition_ = TBalloonPosition::bpAuto;
    QString defaultHeader_;
    bool useBalloonAsApplicationHint_ = false;
};
