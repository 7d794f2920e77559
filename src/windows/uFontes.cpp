/*
 * Builds fonts by pixel size from a list of families, so Qt uses the first one it finds. A Tahoma
 * request first registers the Wine copies of Tahoma regular and bold with the application's font
 * database, once per process.
 */
#include "windows/uFontes.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The Wine fonts lie outside the folders fontconfig searches.
void CarregaTahoma()
{
    // A function-local static is initialised once, even across threads; a missing file only makes
    // addApplicationFont return -1, and DejaVu Sans then stands in.
    static const bool carregada = [] {
        for (const char* arquivo : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(arquivo));
        return true;
    }();
    Q_UNUSED(carregada);
}

QFont Fonte(const QStringList& familias, int pixels, bool negrito)
{
    QFont fonte;
    fonte.setFamilies(familias);
    // Pixel size, not points, so the text height doesn't follow the screen's DPI.
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

}  // namespace

QFont FonteCalibri(int Pixels, bool Negrito)
{
    return Fonte({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")}, Pixels, Negrito);
}

QFont FonteTahoma(int Pixels, bool Negrito)
{
    CarregaTahoma();
    return Fonte({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, Pixels, Negrito);
}
