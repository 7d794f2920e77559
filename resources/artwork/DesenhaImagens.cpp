// Draws every picture of the program from simple shapes and writes them as PNG files.
// Run through desenha.sh; the output is committed under resources/imagens.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Palette shared by the drawings. Verde marks success and the resting tray dot, Ambar warnings and
// the moving tray dot, Vermelho errors and the highlighted close button, and the two blues the
// mark's envelope and the About pictures.
const QColor Verde(0x2E, 0x9E, 0x44);
const QColor Ambar(0xF0, 0xA3, 0x0A);
const QColor Vermelho(0xD9, 0x34, 0x2B);
const QColor Azul(0x1F, 0x5F, 0xA8);
const QColor AzulClaro(0x4A, 0x8B, 0xD6);
const QColor Cinza(0x8A, 0x8A, 0x8A);

// Output folder, which main sets from its one argument before any picture is drawn; Salva puts it
// and a slash in front of every file name.
QString pastaSaida;

// A PNG with transparency, or a JPEG (by the name's extension) on white.
void Salva(int largura, int altura, const QString& nome, const std::function<void(QPainter&)>& desenho)
{
    // The extension alone picks the format. A JPEG has no alpha, so its image is opaque RGB filled
    // with white; a PNG starts fully transparent, so pixels left unpainted stay see-through.
    const bool jpeg = nome.endsWith(u".jpg");
    QImage imagem(largura, altura, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    imagem.fill(jpeg ? QColor(Qt::white) : QColor(Qt::transparent));
    {
        // The painter lives in its own block, so it is destroyed and painting on the image ends
        // before save reads the pixels.
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        desenho(p);
    }
    const QString arquivo = pastaSaida + u'/' + nome;
    // Quality 92 applies only to JPEG; -1 leaves PNG at Qt's default. A failed save is only
    // reported on stderr, and the remaining pictures are still drawn.
    if (!imagem.save(arquivo, jpeg ? "JPEG" : "PNG", jpeg ? 92 : -1))
        std::fprintf(stderr, "não gravou %s\n", qPrintable(arquivo));
}

// Round caps and joins give short strokes rounded ends. They also turn drawPoint into a round dot
// as wide as the pen, which is how the "!" and "i" dots are made.
QPen Traco(const QColor& cor, qreal largura)
{
    return QPen(cor, largura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The gradient's centre sits a fifth of the width and height up and to the left of r's centre,
// with a radius of 0.75 of the width, so the upper left is lighter. For r = (1.5, 1.5, 17, 17) the
// centre is (6.6, 6.6) and the radius 12.75.
void Disco(QPainter& p, const QRectF& r, const QColor& cor)
{
    QRadialGradient g(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.75);
    g.setColorAt(0, cor.lighter(125));
    g.setColorAt(1, cor.darker(110));
    p.setPen(QPen(cor.darker(130), 1));
    p.setBrush(g);
    p.drawEllipse(r);
}

// Activity kinds, 20x20: success, warning, error.
void DesenhaTipos()
{
    Salva(20, 20, "tipo-0.png", [](QPainter& p) {
        Disco(p, QRectF(1.5, 1.5, 17, 17), Verde);
        p.setPen(Traco(Qt::white, 2.2));
        // The tick is a two-segment polyline through three points, drawn in the white 2.2 pen over
        // the green disc.
        p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.7, 13.5), QPointF(14.5, 6.8)}));
    });
    Salva(20, 20, "tipo-1.png", [](QPainter& p) {
        QPainterPath triangulo;
        // The triangle spans x 1.2 to 18.8 and y 1.5 to 17.8, which leaves room inside the 20x20
        // image for its 1-wide outline.
        triangulo.moveTo(10, 1.5);
        triangulo.lineTo(18.8, 17.8);
        triangulo.lineTo(1.2, 17.8);
        triangulo.closeSubpath();
        QLinearGradient g(0, 0, 0, 20);
        g.setColorAt(0, Ambar.lighter(120));
        g.setColorAt(1, Ambar.darker(105));
        p.setPen(Traco(Ambar.darker(140), 1));
        p.setBrush(g);
        p.drawPath(triangulo);
        // The exclamation mark is a stroke from y 7 to 11.8 plus a point at y 15, which the
        // round-capped 2.2 pen turns into a dot.
        p.setPen(Traco(QColor(0x40, 0x30, 0x00), 2.2));
        p.drawLine(QPointF(10, 7), QPointF(10, 11.8));
        p.drawPoint(QPointF(10, 15));
    });
    Salva(20, 20, "tipo-2.png", [](QPainter& p) {
        Disco(p, QRectF(1.5, 1.5, 17, 17), Vermelho);
        p.setPen(Traco(Qt::white, 2.2));
        p.drawLine(QPointF(6.6, 6.6), QPointF(13.4, 13.4));
        p.drawLine(QPointF(13.4, 6.6), QPointF(6.6, 13.4));
    });
}

// The application mark: a page with an envelope in front of it, scaled to any size.
void Marca(QPainter& p, qreal lado)
{
    // The mark is drawn in a 32-unit design space and scaled to lado: 14 gives a factor of 0.4375
    // and 90 a factor of 2.8125. save and restore hand the caller back its own transform, pen and
    // brush.
    p.save();
    p.scale(lado / 32.0, lado / 32.0);
    QPainterPath pagina;
    pagina.moveTo(4.5, 1.5);
    pagina.lineTo(17.5, 1.5);
    pagina.lineTo(23.5, 7.5);
    pagina.lineTo(23.5, 25.5);
    pagina.lineTo(4.5, 25.5);
    pagina.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x78, 0x84), 1));
    p.setBrush(Qt::white);
    p.drawPath(pagina);
    p.setBrush(QColor(0xDD, 0xE2, 0xE8));
    // The folded corner is the triangle cut off between (17.5, 1.5) and (23.5, 7.5), filled grey
    // over the page.
    p.drawPolygon(QPolygonF({QPointF(17.5, 1.5), QPointF(17.5, 7.5), QPointF(23.5, 7.5)}));
    p.setPen(QPen(QColor(0xA8, 0xB0, 0xBA), 1.4));
    // Of the three text lines, the first (y 7.5, under 8) stops at x 14.5 to clear the folded
    // corner; the other two reach x 20.5.
    for (qreal y : {7.5, 11.0, 14.5})
        p.drawLine(QPointF(7.5, y), QPointF(y < 8 ? 14.5 : 20.5, y));

    // The envelope overlaps the page's lower right and reaches x 30.5 and y 29.5, still inside the
    // 32-unit square.
    const QRectF envelope(11.5, 15.5, 19, 14);
    QLinearGradient g(envelope.topLeft(), envelope.bottomLeft());
    g.setColorAt(0, AzulClaro);
    g.setColorAt(1, Azul);
    p.setPen(QPen(Azul.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(envelope, 1.5, 1.5);
    p.setPen(Traco(Qt::white, 1.4));
    p.setBrush(Qt::NoBrush);
    // The flap is a V from 1.5 units inside the top corners down to one unit below the envelope's
    // centre, that is, to (21, 23.5).
    p.drawPolyline(QPolygonF({envelope.topLeft() + QPointF(1.5, 1.5), envelope.center() + QPointF(0, 1),
                              envelope.topRight() + QPointF(-1.5, 1.5)}));
    p.restore();
}

void DesenhaMarca()
{
    Salva(32, 32, "icone.png", [](QPainter& p) { Marca(p, 32); });
}

// Tray pictures, 16x16: the mark with a dot that goes once round it in 25 steps;
// picture 12, the resting one, has the dot at the top.
void DesenhaBandeja()
{
    for (int i = 0; i < 25; ++i) {
        // Frames are named bandeja-00 to bandeja-24, the number padded with zeros to two digits.
        Salva(16, 16, QStringLiteral("bandeja-%1.png").arg(i, 2, 10, QChar(u'0')), [i](QPainter& p) {
            p.save();
            // The mark is shrunk to 14 and shifted by one pixel, so it sits centred in the 16x16
            // image.
            p.translate(1, 1);
            Marca(p, 14);
            p.restore();
            // The angle runs clockwise from the top and is offset so that frame 12 is at 0,
            // putting its dot at (8, 2.5). Frame 0 is at -172.8 degrees, giving about (7.3, 13.5),
            // just left of the bottom; each frame adds 14.4 degrees.
            const qreal angulo = qDegreesToRadians((i - 12) * 360.0 / 25.0);
            const QPointF centro(8 + 5.5 * qSin(angulo), 8 - 5.5 * qCos(angulo));
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(i == 12 ? Verde : Ambar);
            p.drawEllipse(centro, 2.4, 2.4);
        });
    }
}

// Background of the main window, 490x338.
void DesenhaFundo()
{
    Salva(490, 338, "fundo.png", [](QPainter& p) {
        // Antialiasing is off, so the integer rectangles and one-pixel borders fall on whole
        // pixels with hard edges.
        p.setRenderHint(QPainter::Antialiasing, false);
        QLinearGradient corpo(0, 0, 0, 338);
        corpo.setColorAt(0, QColor(0xF6, 0xF7, 0xF9));
        corpo.setColorAt(1, QColor(0xE2, 0xE5, 0xEA));
        p.fillRect(0, 0, 490, 338, corpo);
        QLinearGradient cabecalho(0, 0, 0, 46);
        cabecalho.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        cabecalho.setColorAt(1, QColor(0xE9, 0xEE, 0xF5));
        p.fillRect(1, 1, 488, 45, cabecalho);
        // A 2-pixel light-blue rule over rows 44 and 45 overwrites the bottom of the header
        // gradient.
        p.fillRect(1, 44, 488, 2, AzulClaro);
        p.setPen(QColor(0xC3, 0xC9, 0xD2));
        p.setBrush(Qt::NoBrush);
        // The two panels frame rows 50 to 246 and 249 to 301. With antialiasing off, a 1-pixel pen
        // covers a rectangle's right and bottom edges, so the 489x337 border falls on the image's
        // last column and row.
        p.drawRect(6, 50, 478, 196);
        p.drawRect(6, 249, 478, 52);
        p.setPen(QColor(0x7C, 0x86, 0x93));
        p.drawRect(0, 0, 489, 337);
    });
}

// Close button, 30x30: at rest and highlighted.
void DesenhaFechar()
{
    // The lambda is shared by both states. At rest it draws a grey ring with a translucent white
    // fill (alpha 90); highlighted, a red disc. The cross is grey or white to match.
    const auto botao = [](QPainter& p, bool ativo) {
        const QRectF r(4.5, 4.5, 21, 21);
        if (ativo) {
            Disco(p, r, Vermelho);
        } else {
            p.setPen(QPen(Cinza, 1.2));
            p.setBrush(QColor(255, 255, 255, 90));
            p.drawEllipse(r);
        }
        p.setPen(Traco(ativo ? Qt::white : Cinza, 2.2));
        p.drawLine(QPointF(11, 11), QPointF(19, 19));
        p.drawLine(QPointF(19, 11), QPointF(11, 19));
    };
    Salva(30, 30, "fechar-inativo.png", [&](QPainter& p) { botao(p, false); });
    Salva(30, 30, "fechar-ativo.png", [&](QPainter& p) { botao(p, true); });
}

// Menu pictures, 16x16: parameters (gear), configuration file (folder with an
// arrow), an unused blank one, about ("i").
void DesenhaMenu()
{
    Salva(16, 16, "menu-0.png", [](QPainter& p) {
        QPainterPath engrenagem;
        const QPointF c(8, 8);
        // Each of the 8 teeth adds four points, 45 degrees apart from the next tooth's. Two lie on
        // the 5.0 root circle at ±0.42 rad and two on the 7.3 tip circle at ±0.22 rad, so the
        // teeth taper. The first point opens the subpath and all the others join it.
        for (int dente = 0; dente < 8; ++dente) {
            const qreal a = qDegreesToRadians(dente * 45.0);
            for (auto [raio, desvio] : {std::pair{5.0, -0.42}, {7.3, -0.22}, {7.3, 0.22}, {5.0, 0.42}}) {
                const QPointF ponto = c + QPointF(raio * qCos(a + desvio), raio * qSin(a + desvio));
                if (engrenagem.elementCount() == 0)
                    engrenagem.moveTo(ponto);
                else
                    engrenagem.lineTo(ponto);
            }
        }
        engrenagem.closeSubpath();
        // Under OddEvenFill, the circle of radius 2.2 added inside the gear becomes a hole instead
        // of being filled.
        engrenagem.addEllipse(c, 2.2, 2.2);
        engrenagem.setFillRule(Qt::OddEvenFill);
        p.setPen(QPen(QColor(0x4B, 0x55, 0x63), 0.8));
        p.setBrush(QColor(0x8C, 0x97, 0xA6));
        p.drawPath(engrenagem);
    });
    Salva(16, 16, "menu-1.png", [](QPainter& p) {
        QPainterPath pasta;
        pasta.moveTo(0.5, 3.5);
        pasta.lineTo(5.5, 3.5);
        pasta.lineTo(7, 5);
        pasta.lineTo(15.5, 5);
        pasta.lineTo(15.5, 14.5);
        pasta.lineTo(0.5, 14.5);
        pasta.closeSubpath();
        p.setPen(QPen(QColor(0xA8, 0x7A, 0x12), 1));
        p.setBrush(QColor(0xF2, 0xC1, 0x4E));
        p.drawPath(pasta);
        // A blue downward arrow, a shaft ending in a chevron, is drawn over the folder.
        p.setPen(Traco(Azul, 1.8));
        p.drawLine(QPointF(8, 6.8), QPointF(8, 12.5));
        p.drawPolyline(QPolygonF({QPointF(5.3, 10), QPointF(8, 12.7), QPointF(10.7, 10)}));
    });
    Salva(16, 16, "menu-2.png", [](QPainter&) {});
    Salva(16, 16, "menu-3.png", [](QPainter& p) {
        Disco(p, QRectF(0.5, 0.5, 15, 15), Azul);
        p.setPen(Traco(Qt::white, 2));
        // The "i" is a round dot above a short stem, in the white 2-wide pen on a blue disc.
        p.drawPoint(QPointF(8, 4.6));
        p.drawLine(QPointF(8, 7.4), QPointF(8, 11.8));
    });
}

// Wait picture, 25x25: twelve frames of a ring of dots with a bright head.
void DesenhaAguarde()
{
    for (int quadro = 0; quadro < 12; ++quadro) {
        Salva(25, 25, QStringLiteral("aguarde-%1.png").arg(quadro, 2, 10, QChar(u'0')), [quadro](QPainter& p) {
            for (int ponto = 0; ponto < 12; ++ponto) {
                // idade counts how many frames ago this dot was the head. The +12 keeps the
                // remainder non-negative: in frame 3, dot 4 has idade 11. Opacity falls by 1/8 per
                // step and is floored at 0.15, so every dot 7 or more steps old shares the floor
                // (1 - 7/8 = 0.125).
                const int idade = (quadro - ponto + 12) % 12;
                QColor cor = Azul;
                cor.setAlphaF(qMax(0.15, 1.0 - idade / 8.0));
                const qreal a = qDegreesToRadians(ponto * 30.0);
                p.setPen(Qt::NoPen);
                p.setBrush(cor);
                // The dots sit 30 degrees apart, clockwise from the top, on a circle of radius 9
                // around the centre (12.5, 12.5).
                p.drawEllipse(QPointF(12.5 + 9 * qSin(a), 12.5 - 9 * qCos(a)), 1.9, 1.9);
            }
        });
    }
}

// A folder, for the folder button and the bulb's neighbours, in a 16x16 box.
void Pasta(QPainter& p)
{
    // The folder body is a 16x16 outline with a tab at the top left.
    QPainterPath pasta;
    pasta.moveTo(0.5, 3.5);
    pasta.lineTo(5.5, 3.5);
    pasta.lineTo(7, 5);
    pasta.lineTo(15.5, 5);
    pasta.lineTo(15.5, 14.5);
    pasta.lineTo(0.5, 14.5);
    pasta.closeSubpath();
    p.setPen(QPen(QColor(0xA8, 0x7A, 0x12), 1));
    p.setBrush(QColor(0xF2, 0xC1, 0x4E));
    p.drawPath(pasta);
    p.setBrush(QColor(0xF8, 0xD7, 0x7E));
    // A lighter front flap is slanted to the left and covers the lower part of the body.
    p.drawPolygon(QPolygonF({QPointF(2.5, 7.5), QPointF(15.5, 7.5), QPointF(14, 14.5), QPointF(0.5, 14.5)}));
}

// Button glyphs, 16x16: folder picker, confirm (tick), cancel (cross).
void DesenhaBotoes()
{
    Salva(16, 16, "botao-pasta.png", [](QPainter& p) { Pasta(p); });
    Salva(16, 16, "botao-confirmar.png", [](QPainter& p) {
        // The confirm tick uses a pen 15% darker than Verde and 2.6 wide.
        p.setPen(Traco(Verde.darker(115), 2.6));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.3, 12.3), QPointF(13.5, 3.8)}));
    });
    Salva(16, 16, "botao-cancelar.png", [](QPainter& p) {
        p.setPen(Traco(Vermelho, 2.6));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

// Required-field dialog: the 32x32 notice of its top panel and the 16x16 picture of
// each listed field.
void DesenhaCampoObrigatorio()
{
    Salva(32, 32, "atencao.png", [](QPainter& p) {
        // The 32x32 notice is an amber disc with a dark exclamation mark: a stroke from y 8 to 18
        // and a 3.4-wide round dot at y 24.
        Disco(p, QRectF(1.5, 1.5, 29, 29), Ambar);
        p.setPen(Traco(QColor(0x40, 0x30, 0x00), 3.4));
        p.drawLine(QPointF(16, 8), QPointF(16, 18));
        p.drawPoint(QPointF(16, 24));
    });
    Salva(16, 16, "campo.png", [](QPainter& p) {
        p.setPen(QPen(QColor(0x70, 0x78, 0x84), 1));
        p.setBrush(Qt::white);
        // The field is a white box 15x9 with a red vertical bar near its left edge.
        p.drawRect(QRectF(0.5, 3.5, 15, 9));
        p.setPen(Traco(Vermelho, 1.4));
        p.drawLine(QPointF(3, 6), QPointF(3, 10));
    });
}

// The light bulb beside an edit field, 15x16.
void DesenhaBulbo()
{
    Salva(15, 16, "imgEditPadrao.png", [](QPainter& p) {
        // The glass gradient is centred up and to the left, at (6.5, 4.5) with radius 6, so the
        // bulb is paler there and deeper yellow at its rim.
        QRadialGradient vidro(QPointF(6.5, 4.5), 6);
        vidro.setColorAt(0, QColor(0xFF, 0xFB, 0xD0));
        vidro.setColorAt(1, QColor(0xF6, 0xC9, 0x1C));
        p.setPen(QPen(QColor(0xA8, 0x7A, 0x12), 1));
        p.setBrush(vidro);
        p.drawEllipse(QRectF(2, 0.5, 11, 10.5));
        p.setBrush(QColor(0x9A, 0xA0, 0xA8));
        p.setPen(QPen(QColor(0x5A, 0x60, 0x68), 1));
        // The grey base sits under the glass, with a short line one pixel below it for the tip.
        p.drawRect(QRectF(5, 11, 5, 3.5));
        p.drawLine(QPointF(6, 15.5), QPointF(9, 15.5));
    });
}

// The About window: a tall picture (130x226) and the product banner (195x58), JPEG.
void DesenhaSobre()
{
    // The lambda draws the product name in bold at the given pixel size, colour and alignment
    // inside lugar; both About pictures use it.
    const auto nome = [](QPainter& p, const QRectF& lugar, int pixels, const QColor& cor, int alinhamento) {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(pixels);
        fonte.setBold(true);
        p.setFont(fonte);
        p.setPen(cor);
        p.drawText(lugar, alinhamento, QStringLiteral("RIRidezirodAr"));
    };
    Salva(130, 226, "sobre-lateral.jpg", [&](QPainter& p) {
        QLinearGradient fundo(0, 0, 0, 226);
        fundo.setColorAt(0, Azul.darker(140));
        fundo.setColorAt(1, AzulClaro);
        p.fillRect(0, 0, 130, 226, fundo);
        // The white stripes are 10 wide at alpha 40. Each rises 140 to the right over the full 226
        // height, and i from -2 to 5 starts them 40 apart, so together they cover all 130 columns.
        p.setPen(QPen(QColor(255, 255, 255, 40), 10));
        for (int i = -2; i < 6; ++i)
            p.drawLine(QPointF(i * 40, 226), QPointF(i * 40 + 140, 0));
        p.save();
        // At size 90 and offset 20, the mark spans x 20 to 110, centred across the 130-wide
        // picture.
        p.translate(20, 40);
        Marca(p, 90);
        p.restore();
        nome(p, QRectF(0, 150, 130, 30), 14, Qt::white, Qt::AlignCenter);
    });
    Salva(195, 58, "sobre-produto.jpg", [&](QPainter& p) {
        QLinearGradient fundo(0, 0, 195, 0);
        fundo.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        fundo.setColorAt(1, QColor(0xE3, 0xEC, 0xF7));
        p.fillRect(0, 0, 195, 58, fundo);
        p.save();
        p.translate(8, 9);
        Marca(p, 40);
        p.restore();
        nome(p, QRectF(56, 8, 136, 26), 17, Azul.darker(130), Qt::AlignLeft | Qt::AlignVCenter);
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPixelSize(10);
        p.setFont(fonte);
        p.setPen(QColor(0x4B, 0x4B, 0x4B));
        p.drawText(QRectF(56, 32, 136, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8("Documentos fiscais"));
        // A 2-pixel light-blue rule fills the banner's last two rows, 56 and 57.
        p.fillRect(0, 56, 195, 2, AzulClaro);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object is created before anything else, since drawing text with fonts needs
    // a QGuiApplication.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        // With any argument count other than one folder, the program prints its usage and ends
        // with status 2.
        std::fprintf(stderr, "uso: %s pasta-de-saida\n", argv[0]);
        return 2;
    }
    pastaSaida = QString::fromLocal8Bit(argv[1]);
    // mkpath creates the folder together with any missing parents. Its result is not checked; a
    // folder that cannot be made shows up as one "não gravou" line per picture.
    QDir().mkpath(pastaSaida);
    DesenhaTipos();
    DesenhaMarca();
    DesenhaBandeja();
    DesenhaFundo();
    DesenhaFechar();
    DesenhaMenu();
    DesenhaAguarde();
    DesenhaBotoes();
    DesenhaCampoObrigatorio();
    DesenhaBulbo();
    DesenhaSobre();
    return 0;
}
