/*
 * Tests SystemFolderByKind, which maps a kind number to a folder path taken from environment
 * variables. The tests set those variables through ScopedEnvironment, check each kind's path with
 * trailing slashes removed, and confirm that nothing is created on disk.
 */
#include "platform/SpecialFolders.h"

#include "platform/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

TEST(SystemFolderByKind, CommonDataIsProgramDataWhenSetElseTheUsersDataFolder)
{
    QTemporaryDir home;
    ScopedEnvironment xdgData("XDG_DATA_HOME", (home.path() + "/dados/").toUtf8());
    {
        ScopedEnvironment programData("PROGRAMDATA", (home.path() + "/comum//").toUtf8());
        // The doubled trailing slash of PROGRAMDATA is dropped from the result.
        EXPECT_EQ(SystemFolderByKind(10), home.path() + "/comum");
    }
    {
        ScopedEnvironment programData("PROGRAMDATA", std::nullopt);
        // Without PROGRAMDATA, kind 10 falls back to XDG_DATA_HOME, the same folder kind 1 gives.
        EXPECT_EQ(SystemFolderByKind(10), home.path() + "/dados");
        EXPECT_EQ(SystemFolderByKind(1), home.path() + "/dados");
    }
    EXPECT_FALSE(QDir(home.path() + "/comum").exists()) << "nothing is created";
}

TEST(SystemFolderByKind, UserFoldersFollowTheXdgSettings)
{
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toUtf8());
    ScopedEnvironment config("XDG_CONFIG_HOME", (home.path() + "/cfg").toUtf8());
    EXPECT_EQ(SystemFolderByKind(0), home.path() + "/cfg");
    EXPECT_EQ(SystemFolderByKind(7), home.path());
    EXPECT_EQ(SystemFolderByKind(8), "/opt");
    EXPECT_EQ(SystemFolderByKind(9), "/opt");
    // These kinds need only lie below HOME; their exact subfolders are not pinned.
    for (int kind : {2, 3, 4, 5, 6})
        EXPECT_TRUE(SystemFolderByKind(kind).startsWith(home.path() + "/")) << kind;
}

TEST(SystemFolderByKind, KindsWithoutAFolderGiveAnEmptyText)
{
    for (int kind : {-1, 11, 12, 35})
        EXPECT_TRUE(SystemFolderByKind(kind).isEmpty()) << kind;
}
