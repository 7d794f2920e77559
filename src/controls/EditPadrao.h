#pragma once

#include "controls/NumberText.h"
#include "controls/uLib.h"

#include <QLineEdit>
#include <QPointer>

class TBalloonPanel;

// The application's single-line edit field: light yellow while it has the focus,
// optional digit-only typing, accents stripped from typed and pasted text, number
// texts kept grouped by thousands, help as a balloon or a light bulb on focus, and
// the two settings of the required-field check.
class TEditPadrao : public QLineEdit {
    Q_OBJECT

public:
    explicit TEditPadrao(QWidget* parent = nullptr);
    ~TEditPadrao() override;

    bool FieldRequired() const { return fieldRequired_; }
    void setFieldRequired(bool Required) { fieldRequired_ = Required; }

    const QString& MessageRequired() const { return messageRequired_; }
    void setMessageRequired(const QString& Mensagem) { messageRequired_ = Mensagem; }

    // Off: accented letters become plain ones as they are typed or pasted.
    bool Accent() const { return accent_; }
    void setAccent(bool Accent) { accent_ = Accent; }

    // On: only digits are taken from the keyboard (pasted text is not filtered).
    bool NumberOnly() const { return numberOnly_; }
    void setNumberOnly(bool NumberOnly) { numberOnly_ = NumberOnly; }

    bool ChangeColor() const { return changeColor_; }
    void setChangeColor(bool ChangeColor) { changeColor_ = ChangeColor; }

    // On: every change rewrites the text as a number text.
    bool DataTypeFloat() const { return dataTypeFloat_; }
    void setDataTypeFloat(bool DataTypeFloat) { dataTypeFloat_ = DataTypeFloat; }

    // Containing ",": the number text is grouped by thousands.
    const QString& DisplayFormatFloat() const { return displayFormatFloat_; }
    void setDisplayFormatFloat(const QString& Formato) { displayFormatFloat_ = Formato; }

    TSeparadoresNumero NumberSeparators() const { return separadores_; }
    void setNumberSeparators(TSeparadoresNumero Separadores) { separadores_ = Separadores; }

    TTMIBalloonHint& JvBalloonHint() { return jvBalloonHint_; }
    const TTMIBalloonHint& JvBalloonHint() const { return jvBalloonHint_; }

    // On: the balloon shows on focus even when its component's own switch is off.
    bool ShowBalloonAlways() const { return showBalloonAlways_; }
    void setShowBalloonAlways(bool Show) { showBalloonAlways_ = Show; }

    // The colour of the field while it has the focus.
    static const QColor CorFoco;

    void RefreshBalloonHint();
    void RefreshBalloonPanel();

    // The light bulb while it is there.
    TBalloonPanel* BalloonPanel() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Rewrites the text as a number text, keeping the caret where it was in the digits.
    virtual void FormatFloatText();

private:
    // The typed text after the character filters.
    QString Filtra(const QString& Texto) const;
    void Paste();
    // After a paste: accents stripped from the whole text, caret at its end.
    void AposColar();
    void Change();
    bool BalaoAtivo() const;
    void MostraBalao();
    void CreateBalloonPanel();
    void FreeBalloonPanel();
    void BalloonImageClick();

    bool fieldRequired_ = false;
    QString messageRequired_;
    bool accent_ = false;
    bool numberOnly_ = false;
    bool changeColor_ = true;
    bool dataTypeFloat_ = false;
    QString displayFormatFloat_;
    TSeparadoresNumero separadores_;
    TTMIBalloonHint jvBalloonHint_;
    bool showBalloonAlways_ = false;
    bool formatando_ = false;
    QPointer<TBalloonPanel> pnlTransp_;
};
