/*
 * Tests MimeMessage, which collects sender, recipients, subject and attachment paths, and the
 * MimeContent that Open returns to stream the laid-out message. Open checks the addresses and
 * opens every attachment before anything is streamed, raising a PlatformException with a readable
 * message on failure; Next then hands out the bytes piece by piece until it returns false.
 * BaseSize and AttachmentSize forecast the exact length, which Size reports and the streamed bytes
 * must match, and each file's length is fixed when Open runs.
 */
#include "platform/MimeMessage.h"

#include "platform/PlatformException.h"
#include "platform/smtp/TestMessage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the exception's text, or "opened" when Open succeeds, so each refusal can be compared as
// one string.
QString OpenError(const MimeMessage& message)
{
    try {
        message.Open();
    } catch (const PlatformException& e) {
        return e.Message();
    }
    return "opened";
}

QByteArray Content(MimeContent& content)
{
    QByteArray all;
    // Pulls pieces until Next reports the end; an exception raised while reading passes through to
    // the caller.
    for (QByteArray piece; content.Next(piece);)
        all += piece;
    return all;
}

QByteArray Content(const MimeMessage& message)
{
    MimeContent content = message.Open();
    return Content(content);
}

// Passes one test address and the subject to AddressedMessage from the shared test helpers.
MimeMessage Addressed(const QString& subject = "12345678000195")
{
    return AddressedMessage("1234@example.test", subject);
}

} // namespace

TEST(MimeMessage, RecipientsFromAnAddressText)
{
    MimeMessage message;
    // Commas and semicolons both separate addresses, the blanks around them are dropped, and empty
    // entries between separators are skipped.
    message.SetRecipients(" a@example.test, b@example.test;;c@example.test ");
    EXPECT_EQ(message.Recipients(), (QStringList{"a@example.test", "b@example.test", "c@example.test"}));
    // A second call replaces the list rather than adding to it.
    message.SetRecipients("d@example.test");
    EXPECT_EQ(message.Recipients(), QStringList{"d@example.test"});
}

TEST(MimeMessage, ClearRemovesHeaderValuesAndAttachments)
{
    MimeMessage message;
    message.SetSubject("s");
    message.SetSender("a@example.test");
    message.SetRecipients("b@example.test");
    message.AddAttachment("/x.xml");
    message.Clear();
    EXPECT_EQ(message.Subject(), "");
    EXPECT_EQ(message.Sender(), "");
    EXPECT_TRUE(message.Recipients().isEmpty());
    EXPECT_TRUE(message.Attachments().isEmpty());
}

TEST(MimeMessage, RefusesToLayOutWhatCannotBeSent)
{
    MimeMessage message;
    // The checks come in order, sender, then recipients, then each address, then the attachments,
    // so each step here clears one refusal to reach the next.
    EXPECT_EQ(OpenError(message), "The message has no sender");
    message.SetSender("a@example.test");
    EXPECT_EQ(OpenError(message), "The message has no recipient");
    message.SetRecipients("b@example.test\r\nBcc: c@example.test");
    // The CR and LF are shown as '?', so the address quoted back cannot break the message's lines.
    EXPECT_EQ(OpenError(message), "Not a plain mail address: \"b@example.test??Bcc: c@example.test\"");
    message.SetRecipients("b@example.test");
    message.SetSender("Name <a@example.test>");
    EXPECT_EQ(OpenError(message), "Not a plain mail address: \"Name <a@example.test>\"");
    message.SetSender("a@example.test");
    message.AddAttachment("/nonexistent/folder/line\nbreak.xml");
    // Control characters in a path are shown as '?' as well.
    EXPECT_TRUE(OpenError(message).startsWith("Could not open /nonexistent/folder/line?break.xml: "))
        << OpenError(message).toStdString();
}

TEST(MimeMessage, LaysOutAMultipartMessageWithoutBody)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("a.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<a/>");
    file.close();

    MimeMessage message;
    message.SetSubject("12345678000195");
    message.SetSender("1234@example.test");
    message.SetRecipients("1234@example.test");
    message.AddAttachment(file.fileName());
    const QByteArray all = Content(message);
    // The header ends at the first blank line, and everything after it is the body.
    const qsizetype bodyStart = all.indexOf("\r\n\r\n") + 4;
    const QByteArray head = all.left(bodyStart);
    EXPECT_TRUE(head.startsWith("From: 1234@example.test\r\nTo: 1234@example.test\r\nSubject: 12345678000195\r\n"))
        << head.constData();
    // The boundary parameter is folded onto a line of its own, and the boundary starts with "=_".
    EXPECT_TRUE(head.contains("\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed;\r\n boundary=\"=_"))
        << head.constData();
    // The body opens with the first part: no text of its own.
    EXPECT_TRUE(all.mid(bodyStart).startsWith("--=_")) << all.constData();
    EXPECT_TRUE(all.contains("\r\nContent-Transfer-Encoding: base64\r\n"
                             "Content-Disposition: attachment;\r\n filename=\"a.xml\"\r\n\r\nPGEvPg==\r\n--=_"))
        << all.constData();
    // The last boundary is closed with "--" and a final CRLF.
    EXPECT_TRUE(all.endsWith("--\r\n"));
}

TEST(MimeMessage, RefusesWhatIsNoRegularFileWithoutWaitingForIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath("fila.xml"));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    MimeMessage message;
    message.SetSender("1234@example.test");
    message.SetRecipients("1234@example.test");
    message.AddAttachment(folder.filePath("fila.xml"));

    // Should the pipe be opened for reading, a writer comes and goes, so the test ends all the same.
    std::atomic<bool> done = false;
    std::thread writer([&] {
        while (!done) {
            // A non-blocking open for writing fails while no one has the pipe open for reading, so
            // it succeeds only if Open opened it, and closing at once lets that blocked open
            // return.
            const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const QString error = OpenError(message);
    // Stops the writer loop once Open has returned.
    done = true;
    writer.join();
    EXPECT_TRUE(error.startsWith("Could not open " + folder.filePath("fila.xml") + ": ")) << error.toStdString();
    // The refusal names the path and says it is not a regular file.
    EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
}

TEST(MimeMessage, ItsSizeIsForeseenExactlyBeforeItIsLaidOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Sizes 0, 1, 56, 57, 58 and 57 × 1024 + 1 fall around whole base64 lines, and the names cover
    // plain, accented, long and quote-holding forms.
    const std::pair<QString, int> files[] = {
        {"a.xml", 0},
        {"b.xml", 1},
        {"Nota de \u00E1gua e a\u00E7\u00E3o.xml", 56},
        {QString(90, u'\u00E7') + ".xml", 57},
        {"\"quoted\" =?UTF-8?B?YWJj?=.xml", 58},
        {QString(200, u'n') + ".xml", 57 * 1024 + 1},
    };
    // The second subject holds an accent and runs past one line, so the forecast must count its
    // encoded, folded form.
    for (const QString& subject : {QString("12345678000195"), QString("Assunto \u00E1 ") + QString(80, u'x')}) {
        MimeMessage message = Addressed(subject);
        qint64 foreseen = message.BaseSize();
        EXPECT_EQ(foreseen, Content(message).size());
        for (const auto& [name, size] : files) {
            const QString path = WriteTestFile(folder, name, QByteArray(size, 'x'));
            message.AddAttachment(path);
            // Attachments accumulate, so each step adds only the new file's share to the running
            // forecast.
            foreseen += message.AttachmentSize(path, size);
            // A new MimeContent is opened at each step, covering every attachment added so far.
            MimeContent content = message.Open();
            EXPECT_EQ(content.Size(), foreseen) << name.toStdString();
            EXPECT_EQ(Content(content).size(), foreseen) << name.toStdString();
        }
    }
}

TEST(MimeMessage, AFileGoesAsItWasWhenOpenedOrFailsWhenItShrinks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WriteTestFile(folder, "a.xml", QByteArray(100'000, 'a'));
    MimeMessage message = Addressed();
    message.AddAttachment(path);

    // Opened before 1,000 bytes are appended to the 100,000-byte file.
    MimeContent grown = message.Open();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(1000, 'b'));
    file.close();
    const QByteArray all = Content(grown);
    // Only the length known at Open is sent, so the output still matches Size.
    EXPECT_EQ(all.size(), grown.Size());
    EXPECT_FALSE(all.contains("YmJiYmJi")) << "the bytes written later went too";

    // This content takes the grown length, 101,000 bytes, and the file is then cut to 50,000.
    MimeContent shrunk = message.Open();
    ASSERT_TRUE(file.resize(50'000));
    QString error;
    try {
        Content(shrunk);
    } catch (const PlatformException& e) {
        error = e.Message();
    }
    // Running out of bytes before the length fixed at Open raises an error naming the path instead
    // of sending a short part.
    EXPECT_EQ(error, path + " became shorter while it was sent");
}
