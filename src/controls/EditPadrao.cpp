/*
 * Extends a line edit with input filters, number formatting, a focus colour and balloon help.
 * Typed keys and input-method commits pass through Filtra. Pastes from the keyboard, the context
 * menu, a middle click or a drop go through AposColar, which strips accents from the whole text
 * afterwards. When dataTypeFloat_ is on, each text change reformats the text, and formatando_
 * blocks the nested textChanged that setText raises. On focus in, the field shows its balloon
 * through the associated TTMBalloonHint or puts a light-bulb panel in its window; focus out undoes
 * both.
 */
#include "controls/EditPadrao.h"

#include "controls/BalloonPanel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

const QColor TEditPadrao::CorFoco(0xFF, 0xFF, 0xDD);

TEditPadrao::TEditPadrao(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TEditPadrao::Change);
}

TEditPadrao::~TEditPadrao()
{
    // The panel's parent is the window, not this field, so without this it would outlive the
    // field.
    FreeBalloonPanel();
}

QString TEditPadrao::Filtra(const QString& Texto) const
{
    QString filtrado;
    for (QChar c : Texto) {
        if (numberOnly_) {
            // In number-only mode non-digits are dropped and accent removal is skipped.
            if (c >= u'0' && c <= u'9')
                filtrado += c;
        } else {
            filtrado += accent_ ? c : RemoveAccent(c);
        }
    }
    return filtrado;
}

void TEditPadrao::keyPressEvent(QKeyEvent* event)
{
    const QString texto = event->text();
    // Only printable text is filtered; keys such as Backspace, arrows or shortcuts pass through
    // untouched.
    if (!texto.isEmpty() && texto.front().isPrint()) {
        const QString filtrado = Filtra(texto);
        // When everything is filtered out, the key is swallowed: for example, a letter in
        // number-only mode.
        if (filtrado.isEmpty()) {
            event->accept();
            return;
        }
        if (filtrado != texto) {
            // Example: typing "á" with accents off forwards an event carrying "a", with the same
            // key, modifiers, repeat flag and count.
            QKeyEvent trocado(event->type(), event->key(), event->modifiers(), filtrado, event->isAutoRepeat(),
                              event->count());
            QLineEdit::keyPressEvent(&trocado);
            event->setAccepted(trocado.isAccepted());
            return;
        }
    }
    // A keyboard paste goes through Paste, so the pasted text loses its accents.
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEditPadrao::inputMethodEvent(QInputMethodEvent* event)
{
    const QString filtrado = Filtra(event->commitString());
    if (filtrado == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The rebuilt event keeps the preedit string and its attributes but commits the filtered text.
    QInputMethodEvent trocado(event->preeditString(), event->attributes());
    trocado.setCommitString(filtrado, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&trocado);
}

void TEditPadrao::Paste()
{
    paste();
    AposColar();
}

void TEditPadrao::AposColar()
{
    if (accent_)
        return;
    QString texto = text();
    // Pasted text is not digit-filtered; accents are removed from the whole text, not just from
    // the pasted part.
    for (QChar& c : texto)
        c = RemoveAccent(c);
    setText(texto);
    setCursorPosition(static_cast<int>(texto.size()));
}

void TEditPadrao::mouseReleaseEvent(QMouseEvent* event)
{
    // A middle click pastes the selection of the X clipboard.
    const QString antes = text();
    QLineEdit::mouseReleaseEvent(event);
    // Comparing the text before and after tells whether the release pasted something.
    if (text() != antes)
        AposColar();
}

void TEditPadrao::dropEvent(QDropEvent* event)
{
    const QString antes = text();
    QLineEdit::dropEvent(event);
    if (text() != antes)
        AposColar();
}

void TEditPadrao::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's paste action is the one tied to QLineEdit::paste; it pastes through Paste.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* acao : menu->actions())
        if (disconnect(acao, SIGNAL(triggered()), this, SLOT(paste())))
            connect(acao, &QAction::triggered, this, &TEditPadrao::Paste);
    // The unique_ptr deletes the menu once exec returns.
    menu->exec(event->globalPos());
}

void TEditPadrao::Change()
{
    // formatando_ stops the textChanged raised by setText inside FormatFloatText from starting the
    // formatting again.
    if (dataTypeFloat_ && !formatando_)
        FormatFloatText();
}

void TEditPadrao::FormatFloatText()
{
    formatando_ = true;
    QString texto = text();
    const qsizetype comprimento = texto.size();
    // The caret (or the start of the selection) is read before setText moves it.
    const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
    // An empty text or a lone minus skips normalization, so it does not become "0" or "-0" while
    // the user is typing.
    if (!texto.isEmpty() && texto != u"-")
        texto = NormalizeNumberText(texto, separadores_);
    texto = InsertThousandSeparators(texto, displayFormatFloat_.contains(u','), separadores_);
    setText(texto);
    if (hasFocus())
        setCursorPosition(inicio + static_cast<int>(texto.size() - comprimento));
    formatando_ = false;
}

bool TEditPadrao::BalaoAtivo() const
{
    const TTMBalloonHint* balao = jvBalloonHint_.AssociateBalloonHint();
    // The balloon needs an associated component and this field's switch on; then either the
    // component's own switch or showBalloonAlways_ is enough.
    return balao && jvBalloonHint_.ShowBalloonHint() && (balao->ShowBalloonHint() || showBalloonAlways_);
}

void TEditPadrao::MostraBalao()
{
    if (TTMBalloonHint* balao = jvBalloonHint_.AssociateBalloonHint())
        balao->ActivateHint(this, jvBalloonHint_.DefaultMsgBalloonHint().join(u'\n').trimmed(),
                            jvBalloonHint_.HeaderBalloonHint(), jvBalloonHint_.IconKindBalloonHint(),
                            jvBalloonHint_.TimeShowBalloonHint());
}

void TEditPadrao::focusInEvent(QFocusEvent* event)
{
    if (changeColor_) {
        QPalette paleta = palette();
        paleta.setColor(QPalette::Base, CorFoco);
        setPalette(paleta);
    }
    // When the balloon is not to show but help is switched on, the light bulb offers it instead.
    if (BalaoAtivo())
        MostraBalao();
    else if (jvBalloonHint_.AssociateBalloonHint() && jvBalloonHint_.ShowBalloonHint())
        CreateBalloonPanel();
    QLineEdit::focusInEvent(event);
}

void TEditPadrao::focusOutEvent(QFocusEvent* event)
{
    // A context menu leaves the field in charge.
    if (event->reason() != Qt::PopupFocusReason) {
        if (changeColor_) {
            QPalette paleta = palette();
            // The base colour is taken back from the application palette for this widget, which
            // drops the focus colour.
            paleta.setColor(QPalette::Base, QApplication::palette(this).color(QPalette::Base));
            setPalette(paleta);
        }
        if (TTMBalloonHint* balao = jvBalloonHint_.AssociateBalloonHint(); balao && jvBalloonHint_.ShowBalloonHint()) {
            // CancelHint closes whatever balloon the component shows, whichever control it points
            // at.
            balao->CancelHint();
            FreeBalloonPanel();
        }
    }
    QLineEdit::focusOutEvent(event);
}

void TEditPadrao::RefreshBalloonHint()
{
    if (!BalaoAtivo())
        return;
    jvBalloonHint_.AssociateBalloonHint()->CancelHint();
    MostraBalao();
}

void TEditPadrao::RefreshBalloonPanel()
{
    FreeBalloonPanel();
    CreateBalloonPanel();
}

void TEditPadrao::CreateBalloonPanel()
{
    // At most one panel exists at a time.
    if (pnlTransp_)
        return;
    QWidget* janela = window();
    // A field that is its own window has no window to host the panel.
    if (janela == this)
        return;
    pnlTransp_ = new TBalloonPanel(janela);
    // The bulb sits 18 pixels below the field's top-left corner, in window coordinates.
    pnlTransp_->move(mapTo(janela, QPoint(0, 18)));
    pnlTransp_->show();
    pnlTransp_->raise();
    connect(pnlTransp_, &TBalloonPanel::ImageClick, this, &TEditPadrao::BalloonImageClick);
}

TBalloonPanel* TEditPadrao::BalloonPanel() const
{
    return pnlTransp_;
}

void TEditPadrao::FreeBalloonPanel()
{
    // Deleting through the QPointer clears it, and deleting null does nothing when there is no
    // panel.
    delete pnlTransp_.data();
}

void TEditPadrao::BalloonImageClick()
{
    TTMBalloonHint* balao = jvBalloonHint_.AssociateBalloonHint();
    if (!balao)
        return;
    // A click on the bulb sets right-down on the shared component, for this balloon and later
    // ones.
    balao->setDefaultBalloonPosition(TBalloonPosition::bpRightDown);
    MostraBalao();
}
