#pragma once

#include "controls/TMBalloonHint.h"

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The plain letter of an accented Portuguese letter (exact, case-sensitive); any
// other character comes back unchanged.
QChar RemoveAccent(QChar Caractere);

// The balloon-help settings of one edit control.
class TTMIBalloonHint : public QObject {
    Q_OBJECT

public:
    TTMIBalloonHint() = default;

    // The balloon component that shows the control's help; not owned, forgotten when
    // it is destroyed.
    TTMBalloonHint* AssociateBalloonHint() const { return associateBalloonHint_; }
    void setAssociateBalloonHint(TTMBalloonHint* Balloon) { associateBalloonHint_ = Balloon; }

    bool ShowBalloonHint() const { return showBalloonHint_; }
    void setShowBalloonHint(bool Show) { showBalloonHint_ = Show; }

    // The help text, one entry per line. Writing the lines it already has changes nothing.
    const QStringList& DefaultMsgBalloonHint() const { return defaultMsgBalloonHint_; }
    void setDefaultMsgBalloonHint(const QStringList& Linhas);

    int TimeShowBalloonHint() const { return timeShowBalloonHint_; }
    void setTimeShowBalloonHint(int Milissegundos) { timeShowBalloonHint_ = Milissegundos; }

    TIconKind IconKindBalloonHint() const { return iconKindBalloonHint_; }
    void setIconKindBalloonHint(TIconKind Icone) { iconKindBalloonHint_ = Icone; }

    const QString& HeaderBalloonHint() const { return headerBalloonHint_; }
    void setHeaderBalloonHint(const QString& Cabecalho) { headerBalloonHint_ = Cabecalho; }

signals:
    void DefaultMsgBalloonHintChanged();

private:
    QPointer<TTMBalloonHint> associateBalloonHint_;
    bool showBalloonHint_ = false;
    QStringList defaultMsgBalloonHint_;
    int timeShowBalloonHint_ = 0;
    TIconKind iconKindBalloonHint_ = TIconKind::ikInformation;
    QString headerBalloonHint_ = QStringLiteral("\"Prezado Cliente\"");
};
