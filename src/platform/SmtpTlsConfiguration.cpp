/*
 * Builds the TLS settings for mail connections and keeps one result per process, behind a mutex. A
 * call rebuilds only when the CA file's path, modification time or size differs from the state the
 * cached configuration was built from.
 */
#include "platform/SmtpTlsConfiguration.h"

#include "platform/SmtpException.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QSslCertificate>
#include <QSslSocket>

#include <optional>

namespace {

// What a configuration was built from: the CA file as it was then.
struct TCaFileState {
    QString Path;
    QDateTime Modified;
    qint64 Size = 0;

    static TCaFileState Of(const QString& path)
    {
        // An empty path looks at no file; a missing file yields an invalid time and size 0, which
        // is compared like any other state.
        if (path.isEmpty())
            return {};
        const QFileInfo info(path);
        return {path, info.lastModified(), info.size()};
    }
    bool operator==(const TCaFileState&) const = default;
};

QSslConfiguration Build(const QString& caFile)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (extra.isEmpty())
            throw SmtpException("No CA certificate could be read from " + PlatformException::Visible(caFile));
        // The file's certificates are added to the system CAs rather than replacing them.
        configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    }
    return configuration;
}

} // namespace

QSslConfiguration SmtpTlsConfiguration(const QString& caFile)
{
    static QMutex mutex;
    static std::optional<std::pair<TCaFileState, QSslConfiguration>> cached;
    const QMutexLocker lock(&mutex);
    const TCaFileState state = TCaFileState::Of(caFile);
    if (!cached || cached->first != state)
        cached.emplace(state, Build(caFile));
    return cached->second;
}
