#include "windows/uFontes.h"

QFont FonteCalibri(int Pixels, bool Negrito)
{
    QFont fonte;
    fonte.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    fonte.setPixelSize(Pixels);
    fonte.setBold(Negrito);
    return fonte;
}
