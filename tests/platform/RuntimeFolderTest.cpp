/*
 * Tests EnsureRuntimeFolder, which returns the folder XDG_RUNTIME_DIR names or, when it names
 * none, picks a private folder, creating it if needed, and sets the variable to it. The fixture
 * points TMPDIR at a temporary folder and unsets XDG_RUNTIME_DIR, so the fallback folder
 * runtime-<uid> lands where each test can inspect and discard it. A path that exists but is not a
 * private folder is refused with an empty result.
 */
#include "platform/RuntimeFolder.h"

#include "platform/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

const QString kSessionFolder = "/run/user/" + QString::number(::geteuid());

// A real folder counts, not a link to one, since lstat does not follow links; it must belong to
// the effective user and have permissions of exactly 0700.
bool IsPrivateFolder(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

// A temporary folder of its own, and no runtime folder named.
class RuntimeFolderTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_temporary.isValid()); }

    QString OwnFolder() const { return m_temporary.filePath("runtime-" + QString::number(::geteuid())); }

    QTemporaryDir m_temporary;
    // Declared after m_temporary, so the folder exists when TMPDIR is set, and the variables are
    // put back before the folder is removed.
    ScopedEnvironment m_tmpdir{"TMPDIR", m_temporary.path().toUtf8()};
    ScopedEnvironment m_runtime{"XDG_RUNTIME_DIR", std::nullopt};
};

} // namespace

TEST_F(RuntimeFolderTest, AFolderAlreadyNamedIsKept)
{
    ScopedEnvironment named("XDG_RUNTIME_DIR", "/somewhere/else");
    EXPECT_EQ(EnsureRuntimeFolder(), "/somewhere/else");
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), "/somewhere/else");
    EXPECT_FALSE(QFileInfo::exists(OwnFolder()));
}

TEST_F(RuntimeFolderTest, OutsideASessionAPrivateFolderIsMadeAndNamed)
{
    const QString folder = EnsureRuntimeFolder();
    EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), folder);
    EXPECT_TRUE(IsPrivateFolder(folder)) << folder.toStdString();
    // Which folder is chosen depends on the machine: a private /run/user folder of this user comes
    // before the one under TMPDIR.
    EXPECT_EQ(folder, IsPrivateFolder(kSessionFolder) ? kSessionFolder : OwnFolder());
    qunsetenv("XDG_RUNTIME_DIR");
    // With the variable cleared again, the folder made before is found and taken instead of a new
    // one.
    EXPECT_EQ(EnsureRuntimeFolder(), folder) << "the folder made before is taken again";
}

TEST_F(RuntimeFolderTest, AFolderOthersCouldReachIsNotTaken)
{
    // That folder would be chosen before the one under TMPDIR, so the refused cases could never be
    // reached.
    if (IsPrivateFolder(kSessionFolder))
        GTEST_SKIP() << "this session's own folder would be taken";
    const QString target = m_temporary.filePath("private");
    ASSERT_TRUE(QDir().mkdir(target, kOwnerOnly));
    const std::pair<const char*, std::function<bool(const QString&)>> cases[] = {
        {"open to others",
         [](const QString& own) {
             return QDir().mkdir(own) && QFile::setPermissions(own, kOwnerOnly | QFile::ReadOther | QFile::ExeOther);
         }},
        {"a link to a private folder", [&](const QString& own) { return QFile::link(target, own); }},
        {"a file", [](const QString& own) { return QFile(own).open(QIODevice::WriteOnly); }},
    };
    for (const auto& [what, make] : cases) {
        // Each case gets its own TMPDIR, so a path left by one case cannot affect the next.
        QTemporaryDir temporary;
        ScopedEnvironment tmpdir("TMPDIR", temporary.path().toUtf8());
        ASSERT_TRUE(make(temporary.filePath("runtime-" + QString::number(::geteuid())))) << what;
        EXPECT_EQ(EnsureRuntimeFolder(), "") << what;
        // A refusal leaves XDG_RUNTIME_DIR unset rather than naming the refused path.
        EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) << what;
    }
}
