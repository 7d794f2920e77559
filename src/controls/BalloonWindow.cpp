/*
 * Sizes, places, shapes and paints a balloon window. Mostra measures the bold header, the icon and
 * the wrapped message to get the body size, and asks GeometriaBalao for the window, body and stem.
 * It then masks the window to the outline, shows it and arms a single-shot timer that hides it.
 * paintEvent draws the same outline and places the text with the same margins and gaps, so
 * measuring and drawing must stay in step. Neither a click nor the timer deletes the window; both
 * only hide it.
 */
#include "controls/BalloonWindow.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int Margem = 8;
constexpr int LarguraTextoMaxima = 300;
constexpr int LarguraMinima = 40;  // room for the stem beside the rounded corners
constexpr int LadoIcone = 16;

// SP_CustomBase marks the kinds that get no icon, which are ikNone and ikCustom through the
// default case.
QStyle::StandardPixmap PixmapPadrao(TIconKind icone)
{
    switch (icone) {
    case TIconKind::ikError: return QStyle::SP_MessageBoxCritical;
    case TIconKind::ikInformation: return QStyle::SP_MessageBoxInformation;
    case TIconKind::ikQuestion: return QStyle::SP_MessageBoxQuestion;
    case TIconKind::ikWarning: return QStyle::SP_MessageBoxWarning;
    case TIconKind::ikApplication: return QStyle::SP_DesktopIcon;
    default: return QStyle::SP_CustomBase;
    }
}

// The available geometry of the screen a control is on.
QRect AreaDisponivel(const QRect& alvo)
{
    const QScreen* tela = QGuiApplication::screenAt(alvo.center());
    if (!tela)
        tela = QGuiApplication::primaryScreen();
    // With no screen at all, the target itself serves as the area.
    return tela ? tela->availableGeometry() : alvo;
}

}  // namespace

TBalloonWindow::TBalloonWindow(const QString& Cabecalho, const QString& Mensagem, TIconKind Icone)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      cabecalho_(Cabecalho),
      mensagem_(Mensagem),
      icone_(Icone)
{
    setObjectName(QStringLiteral("BalloonWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QStyle::StandardPixmap padrao = PixmapPadrao(Icone);
    if (padrao != QStyle::SP_CustomBase)
        imagemIcone_ = style()->standardIcon(padrao).pixmap(LadoIcone, LadoIcone);
    tempo_.setSingleShot(true);
    // On expiry the window is only hidden; its owner still holds it.
    connect(&tempo_, &QTimer::timeout, this, &QWidget::hide);
}

void TBalloonWindow::Mostra(const QRect& Alvo, TBalloonPosition Posicao, int TempoMs)
{
    QFont negrito = font();
    negrito.setBold(true);
    // The icon side plus a 6-pixel gap, the same advance paintEvent uses before the header.
    const int larguraIcone = imagemIcone_.isNull() ? 0 : LadoIcone + 6;
    const QRect cabecalho = QFontMetrics(negrito).boundingRect(cabecalho_);
    // The message wraps at 300 pixels; the 10000 height only bounds the measurement.
    const QRect texto = fontMetrics().boundingRect(QRect(0, 0, LarguraTextoMaxima, 10000), Qt::TextWordWrap, mensagem_);
    // Example: a 100-wide header with an icon (22) and a 250-wide message give max(122, 250, 40) +
    // 16 = 266 pixels of width.
    const QSize corpo(std::max({larguraIcone + cabecalho.width(), texto.width(), LarguraMinima}) + 2 * Margem,
                      std::max(LadoIcone, cabecalho.height()) + 4 + texto.height() + 2 * Margem);
    geometria_ = GeometriaBalao(Alvo, corpo, Posicao, AreaDisponivel(Alvo));
    setGeometry(geometria_.Janela);

    // Where translucent windows are not composited their clear pixels show black:
    // the window's shape is the outline itself, drawn solid.
    QBitmap forma(size());
    // color0 pixels fall outside the mask, so only the painted outline, pen included, stays
    // visible.
    forma.fill(Qt::color0);
    QPainter pintor(&forma);
    pintor.setPen(Qt::color1);
    pintor.setBrush(Qt::color1);
    pintor.drawPath(geometria_.Contorno());
    pintor.end();
    setMask(forma);

    show();
    // A time of zero or less stops any running timer, so a reopened balloon stays until it is
    // clicked.
    if (TempoMs > 0)
        tempo_.start(TempoMs);
    else
        tempo_.stop();
}

QPoint TBalloonWindow::PontaHaste() const
{
    return geometria_.Ponta();
}

void TBalloonWindow::paintEvent(QPaintEvent*)
{
    // Drawn without antialiasing, as the shape is: the outline fills the shape exactly.
    QPainter p(this);
    const QPalette& paleta = palette();
    p.setPen(QPen(paleta.color(QPalette::ToolTipText), 1));
    p.setBrush(paleta.color(QPalette::ToolTipBase));
    p.drawPath(geometria_.Contorno());

    // The content area is inset by Margem on every side, as in the measurement in Mostra.
    const QRect area = geometria_.Corpo.adjusted(Margem, Margem, -Margem, -Margem);
    int x = area.left();
    if (!imagemIcone_.isNull()) {
        p.drawPixmap(x, area.top(), imagemIcone_);
        x += LadoIcone + 6;
    }
    QFont negrito = font();
    negrito.setBold(true);
    p.setFont(negrito);
    // The header row is at least as tall as the icon, so the icon fits beside it.
    const int alturaCabecalho = std::max(LadoIcone, QFontMetrics(negrito).height());
    p.setPen(paleta.color(QPalette::ToolTipText));
    // The width area.right() - x + 1 reaches the last pixel, because a QRect's right edge is
    // inclusive.
    p.drawText(QRect(x, area.top(), area.right() - x + 1, alturaCabecalho), Qt::AlignLeft | Qt::AlignVCenter,
               cabecalho_);
    p.setFont(font());
    p.drawText(area.adjusted(0, alturaCabecalho + 4, 0, 0), Qt::TextWordWrap, mensagem_);
}

void TBalloonWindow::mousePressEvent(QMouseEvent* event)
{
    // The press is consumed and the window only hides; it is not destroyed.
    event->accept();
    hide();
}
