/*
 * Tests IniFile against files written byte by byte into a temporary folder. ReadString looks a key
 * up in the first section of a given name, ignoring case, and returns the default passed in when
 * the file, section or key is missing or the file cannot be read. WriteString rewrites the file,
 * replacing or appending one line and keeping the rest, and raises EIniFileException for a path it
 * cannot write or for text that would break the line format. Contents reads the bytes back so the
 * exact output can be compared.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <tuple>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Every helper names a file inside the temporary folder, test.ini unless another name is
    // given.
    QString Path(const QString& name = "test.ini") const { return dir_.path() + "/" + name; }

    void Write(const QByteArray& bytes, const QString& name = "test.ini") const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Contents(const QString& name = "test.ini") const
    {
        QFile file(Path(name));
        // A file that cannot be opened reads as empty, so a check on it fails by comparison
        // instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(IniFileTest, ReadsWithProfileFileSemantics)
{
    Write("; comment\r\n"
          "[Outra]\r\n"
          "01=fora\r\n"
          "  [ configuracao ]  \r\n"
          "  01  =   valor com blanks   \r\n"
          "01=segundo\r\n"
          "Path=C:\\a=b\r\n"
          "vazio=\r\n"
          "sem igual\r\n"
          "[CONFIGURACAO]\r\n"
          "03=da segunda seção\r\n");
    // The file mixes CRLF line ends, blanks around brackets and the equals sign, a comment, a line
    // without '=' and a second section whose name differs only in case.
    const IniFile ini(Path());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } const cases[] = {
        {"CONFIGURACAO", "01", "valor com blanks"},  // case-insensitive section, trimmed, first key wins
        {"Configuracao", "PATH", "C:\\a=b"},         // only the first "=" separates
        {"CONFIGURACAO", "vazio", ""},
        {"CONFIGURACAO", "03", "<default>"},         // the first section of a name is the only one read
        {"CONFIGURACAO", "sem igual", "<default>"},
        {"outra", "01", "fora"},
        {"Falta", "01", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, DecodesByteOrderMarksUtf8AndWindows1252)
{
    struct Case {
        QByteArray bytes;
        const char* what;
    } const cases[] = {
        {QByteArray("\xEF\xBB\xBF[S]\nk=A\xC3\xA7\xC3\xA3o\n"), "UTF-8 with BOM"},
        {QByteArray("[S]\nk=A\xC3\xA7\xC3\xA3o\n"), "UTF-8"},
        {QByteArray("[S]\rk=A\xE7\xE3o\r"), "Windows-1252, CR line ends"},
        {QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0A\0\xE7\0\xE3\0o\0", 24), "UTF-16 LE with BOM"},
    };
    for (const Case& c : cases) {
        // Each pass truncates and rewrites the same file, and a fresh IniFile reads it.
        Write(c.bytes);
        EXPECT_EQ(IniFile(Path()).ReadString("S", "k", ""), QString::fromUtf8("Ação")) << c.what;
    }
}

TEST_F(IniFileTest, MissingOrUnreadableFilesGiveTheDefault)
{
    EXPECT_EQ(IniFile(Path("falta.ini")).ReadString("S", "k", "d"), "d");
    ASSERT_EQ(::mkfifo(Path("fifo.ini").toUtf8().constData(), 0600), 0);
    // Opening a FIFO for reading blocks until some writer opens it, so a read that opened it would
    // hang the test instead of failing it.
    EXPECT_EQ(IniFile(Path("fifo.ini")).ReadString("S", "k", "d"), "d") << "a FIFO is never opened";
    // The temporary folder's own path is given as the file.
    EXPECT_EQ(IniFile(dir_.path()).ReadString("S", "k", "d"), "d") << "a folder";
}

TEST_F(IniFileTest, WritesKeepEveryOtherLine)
{
    Write("; cabeçalho\r\n"
          "[A]\r\n"
          "x=1\r\n"
          "\r\n"
          "[Config]\r\n"
          "Chave=velho\r\n"
          "outra=2\r\n"
          "\r\n"
          "[config]\r\n"
          "chave=segunda seção\r\n");
    IniFile ini(Path());
    ini.WriteString("CONFIG", "CHAVE", "novo");   // replaced in place, in the first section
    ini.WriteString("config", "nova", "3");       // appended to the section, before its blank line
    ini.WriteString("Nova", "k", "v");            // a new section at the end
    // The rewritten file has LF line ends throughout, keeps the comment and both config sections,
    // writes the key in the case the caller gave and puts the new section after a blank line.
    EXPECT_EQ(Contents(), QString::fromUtf8("; cabeçalho\n"
                                            "[A]\n"
                                            "x=1\n"
                                            "\n"
                                            "[Config]\n"
                                            "CHAVE=novo\n"
                                            "outra=2\n"
                                            "nova=3\n"
                                            "\n"
                                            "[config]\n"
                                            "chave=segunda seção\n"
                                            "\n"
                                            "[Nova]\n"
                                            "k=v\n")
                              .toUtf8());
    // A read through the same object sees the replaced value of the first section, not the second
    // section's.
    EXPECT_EQ(ini.ReadString("config", "chave", ""), "novo");
}

TEST_F(IniFileTest, CreatesTheFileAndRoundTripsValues)
{
    IniFile ini(Path("novo.ini"));
    ini.WriteString("CONFIGURACAO", "Path", "/home/usuário/notas fiscais");
    ini.WriteString("CONFIGURACAO", "01", "0A1B");
    // A new file starts with its section header and no blank line, and the keys follow in the
    // order they were written.
    EXPECT_EQ(Contents("novo.ini"), QString::fromUtf8("[CONFIGURACAO]\nPath=/home/usuário/notas fiscais\n01=0A1B\n").toUtf8());
    // A fresh object reads the value back with the section and key in other cases.
    EXPECT_EQ(IniFile(Path("novo.ini")).ReadString("configuracao", "path", ""), QString::fromUtf8("/home/usuário/notas fiscais"));
}

TEST_F(IniFileTest, RefusedWritesRaiseAndLeaveTheFileAsItWas)
{
    // A missing folder, a folder no one may create files in (not even root), a folder
    // in the file's place.
    for (const QString& name : {Path("falta/x.ini"), QString("/proc/self/x.ini"), dir_.path()})
        EXPECT_THROW(IniFile(name).WriteString("S", "k", "v"), EIniFileException) << name.toStdString();

    Write("[S]\nk=v\n");
    IniFile ini(Path());
    // Each of these would split a line or move where a key or section ends: a line break in the
    // value, key or section, an '=' in the key or a ']' in the section.
    for (auto [section, key, value] : {std::tuple{"S", "k", "a\nb=c"}, {"S", "k\r", "v"}, {"S\n", "k", "v"},
                                       {"S", "k=x", "v"}, {"S]", "k", "v"}})
        EXPECT_THROW(ini.WriteString(section, key, value), EIniFileException) << section << key << value;
    // A refused write must leave the file byte for byte as it was.
    EXPECT_EQ(Contents(), "[S]\nk=v\n");

    EXPECT_EQ(Contents(), "[S]\nk=v\n");
}
