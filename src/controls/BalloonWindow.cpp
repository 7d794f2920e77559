#include "controls/BalloonWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int Margem = 8;
constexpr int AlturaHaste = 12;
constexpr int DistanciaHaste = 20;  // from the body's nearer side to the stem's point
constexpr int LarguraTextoMaxima = 300;
constexpr int LadoIcone = 16;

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

bool Acima(TBalloonPosition p)
{
    return p == TBalloonPosition::bpLeftUp || p == TBalloonPosition::bpRightUp;
}

bool AEsquerda(TBalloonPosition p)
{
    return p == TBalloonPosition::bpLeftUp || p == TBalloonPosition::bpLeftDown;
}

TBalloonPosition Posicao(bool acima, bool aEsquerda)
{
    if (acima)
        return aEsquerda ? TBalloonPosition::bpLeftUp : TBalloonPosition::bpRightUp;
    return aEsquerda ? TBalloonPosition::bpLeftDown : TBalloonPosition::bpRightDown;
}

// The top-left corner of a balloon of Tamanho whose stem points at Ponto.
QPoint Canto(const QPoint& ponto, const QSize& tamanho, TBalloonPosition posicao)
{
    const int x = AEsquerda(posicao) ? ponto.x() - tamanho.width() + DistanciaHaste : ponto.x() - DistanciaHaste;
    const int y = Acima(posicao) ? ponto.y() - tamanho.height() : ponto.y();
    return {x, y};
}

}  // namespace

TBalloonWindow::TBalloonWindow(const QString& Cabecalho, const QString& Mensagem, TIconKind Icone)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      cabecalho_(Cabecalho),
      mensagem_(Mensagem),
      icone_(Icone)
{
    setObjectName(QStringLiteral("BalloonWindow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    const QStyle::StandardPixmap padrao = PixmapPadrao(Icone);
    if (padrao != QStyle::SP_CustomBase)
        imagemIcone_ = style()->standardIcon(padrao).pixmap(LadoIcone, LadoIcone);
    tempo_.setSingleShot(true);
    connect(&tempo_, &QTimer::timeout, this, &QWidget::hide);
}

QRect TBalloonWindow::Corpo() const
{
    return QRect(0, Acima(posicao_) ? 0 : AlturaHaste, width(), height() - AlturaHaste);
}

void TBalloonWindow::Mostra(const QPoint& Ponto, TBalloonPosition Posicao, int TempoMs)
{
    QFont negrito = font();
    negrito.setBold(true);
    const int larguraIcone = imagemIcone_.isNull() ? 0 : LadoIcone + 6;
    const QRect cabecalho = QFontMetrics(negrito).boundingRect(cabecalho_);
    const QRect texto = fontMetrics().boundingRect(QRect(0, 0, LarguraTextoMaxima, 10000), Qt::TextWordWrap, mensagem_);
    const int largura = std::max({larguraIcone + cabecalho.width(), texto.width(), 2 * DistanciaHaste}) + 2 * Margem;
    const int altura = std::max(LadoIcone, cabecalho.height()) + 4 + texto.height() + 2 * Margem + AlturaHaste;
    resize(largura, altura);

    if (Posicao == TBalloonPosition::bpAuto) {
        const QScreen* tela = QGuiApplication::screenAt(Ponto);
        const QRect area = tela ? tela->availableGeometry() : QRect(Ponto, size());
        const QRect abaixoDireita(Canto(Ponto, size(), TBalloonPosition::bpRightDown), size());
        Posicao = ::Posicao(abaixoDireita.bottom() > area.bottom(), abaixoDireita.right() > area.right());
    }
    posicao_ = Posicao;
    move(Canto(Ponto, size(), posicao_));
    show();
    if (TempoMs > 0)
        tempo_.start(TempoMs);
    else
        tempo_.stop();
}

void TBalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF corpo = QRectF(Corpo()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal xHaste = AEsquerda(posicao_) ? width() - DistanciaHaste : DistanciaHaste;
    const qreal baseHaste = Acima(posicao_) ? corpo.bottom() - 1 : corpo.top() + 1;
    const qreal pontaHaste = Acima(posicao_) ? height() - 0.5 : 0.5;
    QPainterPath caminho;
    caminho.addRoundedRect(corpo, 6, 6);
    QPainterPath haste;
    haste.moveTo(xHaste, pontaHaste);
    haste.lineTo(xHaste + (AEsquerda(posicao_) ? -12 : 12), baseHaste);
    haste.lineTo(xHaste + (AEsquerda(posicao_) ? -2 : 2), baseHaste);
    haste.closeSubpath();
    caminho = caminho.united(haste);
    const QPalette& paleta = palette();
    p.setPen(QPen(paleta.color(QPalette::ToolTipText), 1));
    p.setBrush(paleta.color(QPalette::ToolTipBase));
    p.drawPath(caminho);

    const QRect area = Corpo().adjusted(Margem, Margem, -Margem, -Margem);
    int x = area.left();
    if (!imagemIcone_.isNull()) {
        p.drawPixmap(x, area.top(), imagemIcone_);
        x += LadoIcone + 6;
    }
    QFont negrito = font();
    negrito.setBold(true);
    p.setFont(negrito);
    const int alturaCabecalho = std::max(LadoIcone, QFontMetrics(negrito).height());
    p.setPen(paleta.color(QPalette::ToolTipText));
    p.drawText(QRect(x, area.top(), area.right() - x + 1, alturaCabecalho), Qt::AlignLeft | Qt::AlignVCenter,
               cabecalho_);
    p.setFont(font());
    p.drawText(area.adjusted(0, alturaCabecalho + 4, 0, 0), Qt::TextWordWrap, mensagem_);
}

void TBalloonWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    hide();
}
