/*
 * Maps a kind number to a folder path, mostly from Qt's writable standard locations, with a fixed
 * path or an environment variable for a few kinds; trailing slashes are stripped from every
 * result.
 */
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString WithoutTrailingSlash(QString path)
{
    // Keeps a lone "/" intact; "/home/a//" becomes "/home/a".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString Location(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location);
}

QString CommonData()
{
    const QString programData = qEnvironmentVariable("PROGRAMDATA");
    // A PROGRAMDATA that is set but empty is treated as unset.
    if (!programData.isEmpty())
        return programData;
    return Location(QStandardPaths::GenericDataLocation);
}

}  // namespace

QString SystemFolderByKind(int Kind)
{
    QString path;
    switch (Kind) {
    case 0: path = Location(QStandardPaths::GenericConfigLocation); break;
    case 1: path = Location(QStandardPaths::GenericDataLocation); break;
    case 2: path = Location(QStandardPaths::DesktopLocation); break;
    case 3: path = Location(QStandardPaths::DocumentsLocation); break;
    case 4: path = Location(QStandardPaths::MusicLocation); break;
    case 5: path = Location(QStandardPaths::PicturesLocation); break;
    case 6: path = Location(QStandardPaths::MoviesLocation); break;
    case 7: path = QDir::homePath(); break;
    case 8:
    case 9: path = QStringLiteral("/opt"); break;
    case 10: path = CommonData(); break;
    // Any kind outside 0–10, 11 included, gives an empty path.
    default: break;
    }
    return WithoutTrailingSlash(path);
}
