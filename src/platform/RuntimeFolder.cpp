/*
 * Makes sure XDG_RUNTIME_DIR names a private folder of this user before Qt starts. It tries the
 * session folder first and then a folder of its own in the temporary folder.
 */
#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kVariable = "XDG_RUNTIME_DIR";

// A folder, not a link to one, owned by this user and closed to everyone else.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & 07777) == 0700;
}

} // namespace

QString EnsureRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty(kVariable)) {
        const QByteArray user = QByteArray::number(::geteuid());
        const QByteArray session = "/run/user/" + user;
        const QByteArray own = QFile::encodeName(QDir::tempPath()) + "/runtime-" + user;
        // An existing folder (EEXIST) is taken only after the same ownership, link and mode check;
        // when both folders fail, the variable stays unset.
        if (IsPrivateFolder(session))
            qputenv(kVariable, session);
        else if ((::mkdir(own.constData(), 0700) == 0 || errno == EEXIST) && IsPrivateFolder(own))
            qputenv(kVariable, own);
    }
    return qEnvironmentVariable(kVariable);
}
