#include "windows/uTraducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstalaTraducoes()
{
    static QTranslator traducao;
    if (!traducao.isEmpty())
        return true;
    if (!traducao.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traducao);
}
