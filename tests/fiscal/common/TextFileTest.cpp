/*
 * Checks LoadTextFile and LoadFileBytes against files that are written into a fresh directory for
 * each test. SetUp wipes and recreates that directory, and Write puts raw bytes on disk, so each
 * case reads exactly the bytes it lists. The cases cover three things. A byte order mark picks the
 * decoding, and every line comes back ending in CR LF. Missing paths, directories and FIFOs raise
 * EFOpenError. LoadFileBytes returns the file unchanged.
 */
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's own name ends the path, so every TEST_F gets a separate directory, such as
        // textfile/UnreadableFileRaises.
        dir_ = std::filesystem::path(TM_TEST_BINARY_DIR) / "textfile" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clearing first means a FIFO or locked file left by an earlier run cannot make mkfifo or
        // Write fail.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path path = dir_ / name;
        // The temporary stream is flushed and closed at the end of this statement, before the path
        // is handed to the loader.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
};

} // namespace

TEST_F(TextFileTest, ByteOrderMarkSelectsTheEncodingAndLinesEndWithCrLf)
{
    // Without a mark, one byte gives one character (0x80 is expected as U+20AC). A lone CR, a lone
    // LF and a CR LF each end one line. A last line gets CR LF even without a terminator, and an
    // empty file stays empty. An odd trailing UTF-16 byte becomes U+FFFD, while a lone surrogate
    // is kept.
    struct Case { std::string bytes; std::u16string text; };
    const Case cases[] = {
        {"", u""},
        {"a", u"a\r\n"},
        {"a\r\r\nb", u"a\r\n\r\nb\r\n"},
        {"a\nb\n", u"a\r\nb\r\n"},
        {"a\rb\r\n\n", u"a\r\nb\r\n\r\n"},
        {"\xE9\x80\x81", u"\u00E9\u20AC\u0081\r\n"},
        {"\xEF\xBB\xBF" "a\xFF" "b", u"a\uFFFDb\r\n"},
        {"\xEF\xBB\xBF" "\xC3\xA9", u"\u00E9\r\n"},
        {"\xEF\xBB\xBF", u""},
        {std::string("\xFF\xFE" "a\0\xE9\0\n\0", 8), u"a\u00E9\r\n"},
        {std::string("\xFE\xFF\0a\x20\xAC", 6), u"a\u20AC\r\n"},
        {std::string("\xFF\xFE" "a\0b", 5), u"a\uFFFD\r\n"},
        {std::string("\xFF\xFE\x00\xD8", 4), std::u16string{char16_t(0xD800), u'\r', u'\n'}},
    };
    // n is incremented inside the file name, so a failure message reports case k as k+1.
    int n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(LoadTextFile(Write(std::to_string(n++) + ".txt", c.bytes)), c.text) << n;
}

TEST_F(TextFileTest, MissingAndNonRegularFilesRaise)
{
    EXPECT_THROW(LoadTextFile(dir_ / "missing.xml"), EFOpenError);
    EXPECT_THROW(LoadTextFile(dir_), EFOpenError);
    const std::filesystem::path fifo = dir_ / "fifo.xml";
    // ASSERT stops here, because the next check needs the FIFO to exist.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(LoadTextFile(fifo), EFOpenError);  // refused without blocking on the open
}

TEST_F(TextFileTest, UnreadableFileRaises)
{
    const std::filesystem::path unreadable = Write("locked.xml", "x");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    // If the file can still be opened, the process ignores permissions and the check would prove
    // nothing.
    if (std::ifstream(unreadable).good())
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_THROW(LoadFileBytes(unreadable), EFOpenError);
}

TEST_F(TextFileTest, LoadFileBytesKeepsEveryByte)
{
    // The length is given explicitly because the embedded NUL would otherwise end the literal
    // after the three mark bytes.
    const std::string bytes("\xEF\xBB\xBF\0\r\n\xFF", 7);
    EXPECT_EQ(LoadFileBytes(Write("raw", bytes)), bytes);
}
