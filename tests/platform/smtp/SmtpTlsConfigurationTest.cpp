/*
 * Checks that SmtpTlsConfiguration gives back the same configuration for a CA file until either
 * the path it is given or the file's modification time changes. It also checks that it throws
 * SmtpException once the file is gone. Two test servers supply two distinct throw-away CA
 * certificates, which are copied in turn to one temporary path.
 */
#include "platform/SmtpException.h"
#include "platform/SmtpTlsConfiguration.h"

#include "support/SmtpTestServer.h"

#include <QDateTime>
#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The CA file's content replaced by another file's, dated at a given time.
void Replace(const QString& path, const QString& source, const QDateTime& modified)
{
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(source, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The time is set by hand, so the second copy is dated exactly one second after the first even
    // when both copies happen within the same second.
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

bool Trusts(const QSslConfiguration& configuration, const QString& caFile)
{
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(caFile);
    // Only the file's first certificate is checked, and an unreadable or empty file counts as not
    // trusted.
    return !ca.isEmpty() && configuration.caCertificates().contains(ca.first());
}

} // namespace

TEST(SmtpTlsConfiguration, IsKeptUntilTheCaFileSettingOrTheFileChanges)
{
    const SmtpTestServer first;
    const SmtpTestServer second;
    const QTemporaryDir folder;
    const QString caFile = folder.filePath("ca.crt");
    const QDateTime start = QDateTime::currentDateTime().addSecs(-60);

    Replace(caFile, first.CaFile(), start);
    const QSslConfiguration loaded = SmtpTlsConfiguration(caFile);
    EXPECT_TRUE(Trusts(loaded, first.CaFile()));
    // A second call with the unchanged path and file compares equal to the first result.
    EXPECT_EQ(SmtpTlsConfiguration(caFile), loaded);
    EXPECT_TRUE(Trusts(SmtpTlsConfiguration(second.CaFile()), second.CaFile()));
    EXPECT_FALSE(Trusts(SmtpTlsConfiguration(QString()), first.CaFile()));

    Replace(caFile, second.CaFile(), start.addSecs(1));
    const QSslConfiguration reloaded = SmtpTlsConfiguration(caFile);
    EXPECT_TRUE(Trusts(reloaded, second.CaFile()));
    EXPECT_FALSE(Trusts(reloaded, first.CaFile()));

    QFile::remove(caFile);
    // Once the file is removed, the earlier configuration is not returned and the call throws
    // instead.
    EXPECT_THROW(SmtpTlsConfiguration(caFile), SmtpException);
}
