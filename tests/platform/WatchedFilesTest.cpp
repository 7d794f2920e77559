/*
 * Tests MoveFileReplacing and CheckFileReadiness on files made in a folder of each test's own.
 * MoveFileReplacing moves a path over an existing file and returns false when the source is
 * missing or a folder is in the way. CheckFileReadiness tells a file ready to read from one still
 * being written or one that cannot be read, going by its kind, its size against kMaxReadableSize
 * and how long ago it was last written against kSettleTime.
 */
#include "platform/WatchedFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class WatchedFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name make the folder unique, and it is emptied first in case an
        // earlier run left it behind.
        dir = fs::temp_directory_path() / ("watched-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& content)
    {
        // Binary mode writes the content without line-end translation, and the temporary stream is
        // closed before the path is returned.
        std::ofstream(dir / name, std::ios::binary) << content;
        return dir / name;
    }

    fs::path dir;
};

} // namespace

TEST_F(WatchedFilesTest, MoveReplacesAnExistingTargetAndReportsFailure)
{
    const fs::path from = Write("a.xml", "new");
    fs::create_directories(dir / "ENVIADOS");
    Write("ENVIADOS/a.xml", "old");

    // The old content is replaced and the source name is gone.
    EXPECT_TRUE(MoveFileReplacing(from, dir / "ENVIADOS" / "a.xml"));
    EXPECT_FALSE(fs::exists(from));
    std::ifstream in(dir / "ENVIADOS" / "a.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");

    EXPECT_FALSE(MoveFileReplacing(dir / "missing.xml", dir / "ENVIADOS" / "missing.xml"));
    fs::create_directories(dir / "REJEITADOS" / "b.xml");
    const fs::path b = Write("b.xml", "x");
    // A folder at the target is not replaced by a file, and the source stays where it was.
    EXPECT_FALSE(MoveFileReplacing(b, dir / "REJEITADOS" / "b.xml"));
    EXPECT_TRUE(fs::exists(b));

    // A folder moves where nothing is in the way, and replaces no folder, not even an empty one.
    fs::create_directories(dir / "c.xml" / "inside");
    EXPECT_FALSE(MoveFileReplacing(dir / "c.xml", dir / "REJEITADOS" / "b.xml"));
    EXPECT_TRUE(fs::exists(dir / "c.xml" / "inside"));
    EXPECT_TRUE(MoveFileReplacing(dir / "c.xml", dir / "REJEITADOS" / "c.xml"));
    EXPECT_TRUE(fs::exists(dir / "REJEITADOS" / "c.xml" / "inside"));
}

TEST_F(WatchedFilesTest, ReadinessFollowsKindSizeAndAge)
{
    const fs::path file = Write("a.xml", "<x/>");
    const auto written = fs::last_write_time(file);
    // The second argument is the time to judge by: one second past kSettleTime after the last
    // write, the file counts as settled.
    EXPECT_EQ(CheckFileReadiness(file, written + kSettleTime + std::chrono::seconds(1)), FileReadiness::Ready);
    // Two seconds after the write it still counts as being written.
    EXPECT_EQ(CheckFileReadiness(file, written + std::chrono::seconds(2)), FileReadiness::BeingWritten);

    fs::create_directories(dir / "folder.xml");
    // Folders, pipes and missing paths are Unreadable.
    EXPECT_EQ(CheckFileReadiness(dir / "folder.xml"), FileReadiness::Unreadable);
    ASSERT_EQ(::mkfifo((dir / "pipe.xml").c_str(), 0600), 0);
    EXPECT_EQ(CheckFileReadiness(dir / "pipe.xml"), FileReadiness::Unreadable);
    EXPECT_EQ(CheckFileReadiness(dir / "gone.xml"), FileReadiness::Unreadable);

    const fs::path big = Write("big.xml", "");
    fs::resize_file(big, kMaxReadableSize + 1); // sparse: no disk used
    // Even a minute after its last write, a file one byte over kMaxReadableSize is refused.
    EXPECT_EQ(CheckFileReadiness(big, fs::last_write_time(big) + std::chrono::minutes(1)), FileReadiness::Unreadable);
}
