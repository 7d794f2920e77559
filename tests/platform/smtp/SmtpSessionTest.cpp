/*
 * Drives SmtpSession against SmtpTestServer, covering Connect with STARTTLS and login, Send of a
 * MimeMessage or of pieces from a callback, and Disconnect. The tests check what the server
 * received, which commands it heard and which SmtpException subclasses the session raises. Server
 * options script each failure: refused logins, size limits, refusals at a chosen stage, silent or
 * stalled servers, dropped connections and TLS certificates or versions. The fixture makes sure a
 * test application exists and gives each test a temporary directory for the attachment files. Many
 * tests send a second message afterwards to prove that a refusal leaves the connection usable.
 */
#include "platform/MimeMessage.h"
#include "platform/SmtpSession.h"
#include "platform/smtp/TestMessage.h"

#include "support/SmtpTestServer.h"
#include "support/TestApplication.h"
#include "support/UnansweredPort.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

using namespace std::chrono_literals;

namespace {

// The same address is sender and recipient in every message, so the server's From, To, MAIL and
// RCPT can each be checked against it.
const QString kAccount = "12345678@example.test";

// The exception the action raises; none when it raises nothing.
template <class Exception = SmtpException, class Action>
std::optional<Exception> Raised(Action&& action)
{
    // Only Exception and types derived from it are caught; anything else propagates out of the
    // test. The copy returned has type Exception, so it keeps only that part of a derived
    // exception.
    try {
        std::forward<Action>(action)();
    } catch (const Exception& e) {
        return e;
    }
    return std::nullopt;
}

class SmtpSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApplication();
        ASSERT_TRUE(m_files.isValid());
    }

    static SmtpAccount Account(const SmtpTestServer& server)
    {
        // The test server expects these credentials; received messages report the login as
        // "tester".
        return {server.Host(), server.Port(), server.CaFile(), "tester", "s3cret-for-tests"};
    }

    QString MakeFile(const QString& name, const QByteArray& bytes) { return WriteTestFile(m_files, name, bytes); }

    static MimeMessage Message(const QString& subject = "12345678000195") { return AddressedMessage(kAccount, subject); }

    // A message with one small file made for it.
    MimeMessage MessageWith(const QString& name = "a.xml", const QByteArray& bytes = "a")
    {
        MimeMessage message = Message();
        message.AddAttachment(MakeFile(name, bytes));
        return message;
    }

    // Connects, expecting a refusal whose message holds the given text.
    static void ExpectConnectFails(SmtpSession& session, const SmtpAccount& account, const QString& text)
    {
        // Raised defaults to SmtpException, so a failure of another type propagates out of the
        // test instead of counting as a refusal.
        const auto refusal = Raised([&] { session.Connect(account); });
        ASSERT_TRUE(refusal) << "connected";
        // The match is a case-insensitive substring, so the session's message may add context
        // around the expected text.
        EXPECT_TRUE(refusal->Message().contains(text, Qt::CaseInsensitive)) << refusal->what();
        EXPECT_FALSE(session.Connected());
    }

    QTemporaryDir m_files;
};

QByteArray Bytes(int size, int seed)
{
    // These are deterministic filler bytes. The XOR with i >> 7 changes the pattern from one block
    // of 128 bytes to the next, and the seed makes files of the same size differ.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed) ^ (i >> 7));
    return bytes;
}

} // namespace

TEST_F(SmtpSessionTest, AttachmentsArriveByteForByteUnderTheirNames)
{
    SmtpTestServer server;
    // The names cover non-ASCII, control characters, quotes and backslashes, a 184-character name
    // and text that looks already encoded. Each must come back exactly, which means the session
    // encodes names rather than passing them raw.
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"NFe35200114200166000187550010000000071123456789.xml",
         "<?xml version=\"1.0\"?>\r\n<NFe>\r\n.\r\n..dots\n</NFe>"},
        {"every byte.bin", Bytes(256, 0)},
        {"empty.xml", ""},
        {"large.bin", Bytes(700'000, 3)},  // several pieces, more than the write backlog
        {"Nota de \u00E1gua e a\u00E7\u00E3o \U0001F600.xml", "acentos"},
        {"line\nbreak\r.xml", "control characters"},
        {"\"quoted\" and \\ back.xml", "quotes"},
        {QString(180, u'n') + ".xml", "long name"},
        {"=?UTF-8?B?YWJj?=.xml", "looks encoded"},
    };
    MimeMessage message = Message();
    for (const auto& [name, bytes] : files)
        message.AddAttachment(MakeFile(name, bytes));

    SmtpSession session;
    session.Connect(Account(server));
    ASSERT_TRUE(session.Connected());
    session.Send(message);
    session.Disconnect();
    EXPECT_FALSE(session.Connected());

    // The server is read only after Disconnect, so the whole exchange has finished.
    const auto received = server.Messages();
    ASSERT_EQ(received.size(), 1u);
    const ReceivedMessage& m = received[0];
    EXPECT_EQ(m.MailFrom, kAccount);
    EXPECT_EQ(m.MailOptions, QStringList{}) << "SIZE declared to a server that does not take it";
    EXPECT_EQ(m.RcptTos, QStringList{kAccount});
    EXPECT_EQ(m.Login, "tester");
    // A default server negotiates TLS 1.3.
    EXPECT_EQ(m.Tls, "TLSv1.3");
    EXPECT_EQ(m.From, kAccount);
    EXPECT_EQ(m.To, kAccount);
    EXPECT_EQ(m.Subject, "12345678000195");
    EXPECT_EQ(m.ContentType, "multipart/mixed");
    EXPECT_EQ(m.Defects, QStringList{});
    ASSERT_EQ(m.Attachments.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(m.Attachments[i].FileName, files[i].first);
        // Both the filename and the name parameter must decode to the same original name.
        EXPECT_EQ(m.Attachments[i].Name, files[i].first);
        EXPECT_EQ(m.Attachments[i].Disposition, "attachment");
        // Compared with ==, a failure prints only the file name and not up to 700,000 bytes of
        // data.
        EXPECT_TRUE(m.Attachments[i].Data == files[i].second) << files[i].first.toStdString();
    }
    // A plain name is written plain in both places.
    EXPECT_TRUE(m.Raw.contains("; name=\"empty.xml\"\r\n") || m.Raw.contains("\r\n name=\"empty.xml\"\r\n"));
    EXPECT_TRUE(m.Raw.contains("\r\n filename=\"empty.xml\"\r\n"));
    // Only line ends use CR and LF; header lines hold printable ASCII alone.
    const QByteArray head = m.Raw.left(m.Raw.indexOf("\r\n\r\n"));
    // Lines are split on LF and a trailing CR is dropped. A bare CR left inside a line then fails
    // the check, since it is below 0x20.
    for (const QByteArray& line : head.split('\n'))
        for (const char c : line.endsWith('\r') ? line.chopped(1) : line)
            EXPECT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7F)) << line.constData();
}

TEST_F(SmtpSessionTest, SubjectOfAnyCharactersArrivesIntact)
{
    SmtpTestServer server;
    // The CRLF and "Bcc:" in the subject must be encoded into the header, not written as a new
    // header line.
    const QString subject = "Envio de \u00E1gua\r\nBcc: someone@example.test";
    MimeMessage message = Message(subject);
    message.AddAttachment(MakeFile("a.xml", "a"));
    SmtpSession session;
    session.Connect(Account(server));
    session.Send(message);
    const auto received = server.Messages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Subject, subject);
    // The only way to return the subject intact is an encoded header, so no raw "Bcc:" line may
    // appear.
    EXPECT_FALSE(received[0].Raw.contains("\r\nBcc:"));
}

TEST_F(SmtpSessionTest, ContentIsDotStuffedOnTheWay)
{
    SmtpTestServer server;
    SmtpSession session;
    session.Connect(Account(server));
    // Pieces cut where a dot opens a line; a lone dot line mid-content would end a message sent unstuffed.
    const QList<QByteArray> pieces = {"Subject: dots\r\n\r\n.first\r\n", ".", "\r\n", "..second\r", "\n.", "third"};
    qsizetype next = 0;
    // This overload takes sender, recipients, the declared size and a callback that fills each
    // piece and returns false when none is left.
    session.Send(kAccount, {kAccount}, pieces.join().size(), [&](QByteArray& piece) {
        if (next == pieces.size())
            return false;
        piece = pieces[next++];
        return true;
    });
    const auto received = server.Messages();
    ASSERT_EQ(received.size(), 1u);
    // Raw is the content after the server strips the stuffing, so it equals the joined pieces with
    // a CRLF added to close the last line "third".
    EXPECT_EQ(received[0].Raw, "Subject: dots\r\n\r\n.first\r\n.\r\n..second\r\n.third\r\n");
    EXPECT_TRUE(session.Connected());
}

TEST_F(SmtpSessionTest, LogsInWithTheMechanismOffered)
{
    // Each round withholds one mechanism, so the session must log in with the other.
    for (const char* excluded : {"PLAIN", "LOGIN"}) {
        SmtpTestServerOptions options;
        options.ExcludedAuth = {excluded};
        SmtpTestServer server(options);
        SmtpSession session;
        session.Connect(Account(server));
        session.Send(MessageWith());
        const auto received = server.Messages();
        ASSERT_EQ(received.size(), 1u) << "without " << excluded;
        EXPECT_EQ(received[0].Login, "tester") << "without " << excluded;
    }
}

TEST_F(SmtpSessionTest, RefusesAServerWithoutPlainOrLogin)
{
    SmtpTestServerOptions options;
    options.ExcludedAuth = {"PLAIN", "LOGIN"};
    SmtpTestServer server(options);
    SmtpSession session;
    ExpectConnectFails(session, Account(server), "neither AUTH PLAIN nor AUTH LOGIN");
}

// A permanent refusal is told apart from a temporary one; either way the
// server hears QUIT before the line closes.
TEST_F(SmtpSessionTest, ARefusedLoginEndsWithQuit)
{
    const struct {
        // An empty reply leaves the server to answer with its own 535.
        QString reply;  // the server's; "" for its own 535
        QString message;
        bool forGood;
    } cases[] = {
        {"", "535 5.7.8 Authentication credentials invalid", true},
        {"534 5.7.9 Authentication mechanism is too weak", "534 5.7.9 Authentication mechanism is too weak", true},
        {"454 4.7.0 Temporary authentication failure", "454 4.7.0 Temporary authentication failure", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        SmtpTestServerOptions options;
        options.AuthReply = c.reply;
        SmtpTestServer server(options);
        SmtpAccount account = Account(server);
        account.Password = "wrong";
        SmtpSession session;
        std::optional<SmtpException> refusal;
        bool forGood = false;
        try {
            // SmtpLoginRefused is caught first, and only it sets forGood; a temporary 454 must
            // arrive as a plain SmtpException.
            session.Connect(account);
        } catch (const SmtpLoginRefused& e) {
            refusal = e;
            forGood = true;
        } catch (const SmtpException& e) {
            refusal = e;
        }
        ASSERT_TRUE(refusal) << "logged in with a wrong password";
        EXPECT_EQ(refusal->Message(), c.message);
        // The reply code equals the message's first three digits, for example 454 for "454 4.7.0
        // ...".
        EXPECT_EQ(refusal->ReplyCode(), c.message.left(3).toInt());
        EXPECT_EQ(forGood, c.forGood);
        EXPECT_FALSE(session.Connected());
        // EHLO is sent again after STARTTLS, and QUIT still follows a failed AUTH before the line
        // closes.
        EXPECT_EQ(server.Commands(), (QStringList{"EHLO", "STARTTLS", "EHLO", "AUTH", "QUIT"}));
    }
}

TEST(SmtpRefusesSize, TellsASizeRefusalFromOtherRefusals)
{
    const struct {
        int code;
        const char* text;
        bool toMailOrContent;
        bool size;
    } cases[] = {
        {552, "552 5.3.4 Error: message file too big", true, true},
        {552, "552 Error: message size exceeds fixed maximum message size", true, true},
        {552, "552-5.2.3 Message too large\r\n552 5.2.3 by policy", true, true},
        {552, "552 5.2.2 Mailbox full", true, false},
        {552, "552 5.7.1 Rejected by policy", true, false},
        {552, "552 Too many recipients", false, false},
        {554, "554 5.3.4 Message too big for system", true, true},
        {550, "550 5.3.4 Message too big", false, true},
        {554, "554 5.7.1 Rejected", true, false},
        {452, "452 4.3.4 Message too big for now", true, false},
        {552, "552 5.3.45 Not a status code", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SmtpRefusesSize(c.code, c.text, c.toMailOrContent), c.size) << c.text;
}

TEST_F(SmtpSessionTest, DeclaresEachMessagesSizeAndKeepsToTheServersLimit)
{
    using Advertisement = SmtpTestServerOptions::SizeAdvertisement;
    MimeMessage message = MessageWith("a.xml", Bytes(10'000, 1));
    message.AddAttachment(MakeFile("b \u00E7.xml", Bytes(5'001, 2)));
    // The size the session declares is the opened message's size, and the cases compare against
    // it.
    const qint64 size = message.Open().Size();
    const QString mail = "MAIL " + QString::number(size);
    const QString data = "DATA " + QString::number(size);
    // Refusal strings are the server's record, "MAIL <n>" when refused on the declared size and
    // "DATA <n>" when refused after receiving the content.
    const struct {
        const char* name;
        Advertisement advertised;
        qint64 limit;
        qint64 added;  // by the server to what it received
        std::optional<qint64> sizeLimit;  // as the session reads it
        QString refusal;  // none: taken
    } cases[] = {
        {"at the limit", Advertisement::Limit, size, 0, size, {}},
        {"over it, declared", Advertisement::Limit, size - 1, 0, size - 1, mail},
        {"over it with what the server adds", Advertisement::Limit, size, 1, size, data},
        {"bare SIZE, declared over the limit", Advertisement::Bare, size - 1, 0, std::nullopt, mail},
        {"limit not advertised", Advertisement::None, size, 0, std::nullopt, {}},
        {"not advertised, over it once received", Advertisement::None, size + 99, 100, std::nullopt, data},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServerOptions options;
        options.SizeLimit = c.limit;
        options.SizeAdded = c.added;
        options.AdvertiseSize = c.advertised;
        SmtpTestServer server(options);
        SmtpSession session;
        session.Connect(Account(server));
        EXPECT_EQ(session.SizeLimit(), c.sizeLimit);
        const auto refusal = Raised<SmtpMessageTooLarge>([&] { session.Send(message); });
        EXPECT_TRUE(session.Connected());
        const auto received = server.Messages();
        EXPECT_EQ(server.SizeRefusals(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(refusal) << refusal->what();
            ASSERT_EQ(received.size(), 1u);
            // Send returns the size, and sending again still works. The received list was read
            // before, so the check above saw only the first message.
            EXPECT_EQ(session.Send(message), size);
            const QStringList declared{"SIZE=" + QString::number(size)};
            EXPECT_EQ(received[0].MailOptions, c.advertised == Advertisement::None ? QStringList() : declared);
            // The received content after unstuffing has exactly the declared size.
            EXPECT_EQ(received[0].Raw.size(), size);
            continue;
        }
        ASSERT_TRUE(refusal) << "a message over the limit was taken";
        EXPECT_EQ(refusal->ReplyCode(), 552);
        EXPECT_EQ(refusal->Size(), size);
        EXPECT_TRUE(received.empty());
        // After RSET the next message goes.
        EXPECT_EQ(server.Commands().count("RSET"), 1);
        session.Send(MessageWith("next.xml"));
        EXPECT_EQ(server.Messages().size(), 1u);
    }
}

// Every refused message is followed by RSET, wherever it was refused, so the
// next one goes over the same connection. Only a refusal of the message itself
// is about its size: a bare 552 to RCPT is about the mailbox.
TEST_F(SmtpSessionTest, EveryRefusedMessageIsFollowedByRset)
{
    using Stage = SmtpTestServerOptions::Stage;
    const QString tooBig = "552 5.3.4 Message too big";
    const QString bare = "552 Requested mail action aborted: exceeded storage allocation";
    const struct {
        const char* name;
        Stage stage;
        QString reply;  // "": a 554
        bool forSize;
        QStringList commands;  // of the refused message
    } cases[] = {
        {"at MAIL", Stage::Mail, "", false, {"MAIL", "RSET"}},
        {"at RCPT", Stage::Recipient, "", false, {"MAIL", "RCPT", "RSET"}},
        {"after the content", Stage::Content, "", false, {"MAIL", "RCPT", "DATA", "RSET"}},
        {"for its size at MAIL", Stage::Mail, tooBig, true, {"MAIL", "RSET"}},
        {"for its size at RCPT", Stage::Recipient, tooBig, true, {"MAIL", "RCPT", "RSET"}},
        {"for its size after the content", Stage::Content, tooBig, true, {"MAIL", "RCPT", "DATA", "RSET"}},
        {"a bare 552 at MAIL", Stage::Mail, bare, true, {"MAIL", "RSET"}},
        {"a bare 552 at RCPT", Stage::Recipient, bare, false, {"MAIL", "RCPT", "RSET"}},
        {"a bare 552 after the content", Stage::Content, bare, true, {"MAIL", "RCPT", "DATA", "RSET"}},
    };
    const MimeMessage message = MessageWith("a.xml", Bytes(3'000, 1));
    const qint64 size = message.Open().Size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServerOptions options;
        // Refusing message 1 makes the first Send of each round the refused one.
        options.RefuseMessage = 1;
        options.RefuseAt = c.stage;
        options.RefuseReply = c.reply;
        SmtpTestServer server(options);
        SmtpSession session;
        session.Connect(Account(server));
        // Left empty unless the refusal was SmtpMessageTooLarge, so a wrong classification shows
        // up as a mismatch below.
        std::optional<qint64> judged;  // the size a refusal for size carries
        try {
            session.Send(message);
            ADD_FAILURE() << "not refused";
        } catch (const SmtpMessageTooLarge& refusal) {
            judged = refusal.Size();
        } catch (const SmtpException& refusal) {
            // With no scripted reply the server refuses with 554; otherwise the code is the
            // reply's first three digits.
            EXPECT_EQ(refusal.ReplyCode(), c.reply.isEmpty() ? 554 : c.reply.left(3).toInt()) << refusal.what();
        }
        EXPECT_EQ(judged, c.forSize ? std::optional(size) : std::nullopt);

        session.Send(message);
        // mid(4) skips EHLO, STARTTLS, EHLO and AUTH from connecting. What remains is the refused
        // message's commands, its RSET and then the second message's MAIL, RCPT and DATA.
        EXPECT_EQ(server.Commands().mid(4), c.commands + QStringList({"MAIL", "RCPT", "DATA"}));
        EXPECT_EQ(server.Messages().size(), 1u);
    }
}

// A message is judged by what was sent of it: the bytes of its content once
// they went, whatever was declared, or the size declared when the server
// refused it at MAIL.
TEST_F(SmtpSessionTest, AMessageIsJudgedByTheBytesSent)
{
    using Advertisement = SmtpTestServerOptions::SizeAdvertisement;
    QByteArray content = "Subject: x\r\n\r\n";
    // The content is 14 header bytes plus 600 lines of 78 bytes, 46,814 bytes in all, far more
    // than the 1,000 declared.
    for (int line = 0; line < 600; ++line)
        content += QByteArray(76, 'x') + "\r\n";
    constexpr qint64 declared = 1'000;
    const struct {
        const char* name;
        qint64 limit;
        Advertisement advertised;
        std::optional<qint64> judged;  // none: taken
    } cases[] = {
        {"taken", 0, Advertisement::None, std::nullopt},
        {"refused after the content", 10'000, Advertisement::None, content.size()},
        {"refused at MAIL for the size declared", 500, Advertisement::Limit, declared},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmtpTestServerOptions options;
        options.SizeLimit = c.limit;
        options.AdvertiseSize = c.advertised;
        SmtpTestServer server(options);
        SmtpSession session;
        session.Connect(Account(server));
        qsizetype at = 0;
        // Pieces of at most 1,000 bytes are handed out until an empty piece ends the content.
        const auto pieces = [&](QByteArray& piece) {
            piece = content.mid(at, 1'000);
            at += piece.size();
            return !piece.isEmpty();
        };
        std::optional<qint64> judged;
        try {
            // Send returns the bytes actually given, not the declared size.
            EXPECT_EQ(session.Send(kAccount, {kAccount}, declared, pieces), content.size());
            EXPECT_EQ(server.Messages().at(0).Raw.size(), content.size());
        } catch (const SmtpMessageTooLarge& refusal) {
            judged = refusal.Size();
        }
        EXPECT_EQ(judged, c.judged);
    }
}

TEST_F(SmtpSessionTest, RefusesAServerWithoutStartTls)
{
    SmtpTestServerOptions options;
    options.StartTls = false;
    SmtpTestServer server(options);
    SmtpSession session;
    ExpectConnectFails(session, Account(server), "does not offer STARTTLS");
}

TEST_F(SmtpSessionTest, RefusesACertificateItCannotTrust)
{
    using Certificate = SmtpTestServerOptions::Certificate;
    const std::pair<Certificate, const char*> cases[] = {
        {Certificate::Untrusted, "issuer certificate"},
        {Certificate::WrongName, "host name did not match"},
    };
    for (const auto& [certificate, text] : cases) {
        SmtpTestServerOptions options;
        options.ServerCertificate = certificate;
        SmtpTestServer server(options);
        SmtpSession session;
        ExpectConnectFails(session, Account(server), text);
        // A certificate refusal happens before any message can reach the server.
        EXPECT_TRUE(server.Messages().empty());
    }
}

namespace {

// A server held to one TLS version, and the version the message comes over; none when refused.
struct TlsCase {
    const char* Version;
    const char* Negotiated;
};

void PrintTo(const TlsCase& c, std::ostream* os)
{
    *os << c.Version;
}

class SmtpSessionTlsTest : public SmtpSessionTest, public testing::WithParamInterface<TlsCase> {};

} // namespace

TEST_P(SmtpSessionTlsTest, SpeaksTls12OrLaterAndRefusesOlderBeforeLoggingIn)
{
    SmtpTestServerOptions options;
    // Pinning both bounds to one version makes the server speak only that version.
    options.TlsMinimum = options.TlsMaximum = GetParam().Version;
    std::optional<SmtpTestServer> server;
    try {
        // The server's constructor throws when this machine cannot offer the version. That is
        // allowed only for versions the session must refuse, and then the test is skipped.
        server.emplace(options);
    } catch (const SmtpTestServerUnsupported& e) {
        ASSERT_FALSE(GetParam().Negotiated) << "a test server must offer it: " << e.what();
        GTEST_SKIP() << "this machine no longer speaks it: " << e.what();
    }
    SmtpSession session;
    if (!GetParam().Negotiated) {
        ExpectConnectFails(session, Account(*server), "TLS handshake failed");
        // A failed handshake ends the exchange, so neither EHLO nor AUTH follows STARTTLS.
        EXPECT_EQ(server->Commands(), (QStringList{"EHLO", "STARTTLS"})) << "nothing said after the handshake";
        return;
    }
    session.Connect(Account(*server));
    session.Send(MessageWith());
    const auto received = server->Messages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Tls, GetParam().Negotiated);
}

INSTANTIATE_TEST_SUITE_P(Versions, SmtpSessionTlsTest,
                         testing::Values(TlsCase{"TLSv1_3", "TLSv1.3"}, TlsCase{"TLSv1_2", "TLSv1.2"},
                                         TlsCase{"TLSv1_1", nullptr}, TlsCase{"TLSv1", nullptr}),
                         [](const testing::TestParamInfo<TlsCase>& info) { return std::string(info.param.Version); });

TEST_F(SmtpSessionTest, TheSystemStoreAloneDoesNotTrustTheTestCa)
{
    SmtpTestServer server;
    SmtpAccount account = Account(server);
    // With CaFile cleared only the system store is used, and it does not hold the test server's
    // issuer.
    account.CaFile.clear();
    SmtpSession session;
    ExpectConnectFails(session, account, "TLS handshake failed");
}

TEST_F(SmtpSessionTest, AnUnreadableCaFileIsNamed)
{
    SmtpTestServer server;
    SmtpAccount account = Account(server);
    // The file exists but holds no certificate, and the failure must name it.
    account.CaFile = MakeFile("not-a-ca.pem", "nothing here");
    SmtpSession session;
    ExpectConnectFails(session, account, "not-a-ca.pem");
}

TEST_F(SmtpSessionTest, ClosedPortOrNoHostFailsToConnect)
{
    quint16 closedPort = 0;
    {
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        closedPort = listener.serverPort();
    }
    SmtpSession session;
    ExpectConnectFails(session, {"127.0.0.1", closedPort, {}, "tester", "x"}, "Connection refused");
    // An empty host fails before any connection is tried.
    ExpectConnectFails(session, {"", 587, {}, "tester", "x"}, "No mail host");
}

TEST_F(SmtpSessionTest, AnUnansweredConnectionTimesOutAtTheConnectBound)
{
    const UnansweredPort port;
    // Only the first, connect, bound is short, so the message must name the connection timeout and
    // its address.
    SmtpSession session(SmtpTimeouts{300ms, 5s, 5s});
    ExpectConnectFails(session, {"127.0.0.1", port.Port(), {}, "tester", "x"},
                       QString("Timed out waiting for the connection to 127.0.0.1:%1").arg(port.Port()));
}

TEST_F(SmtpSessionTest, ASilentServerTimesOut)
{
    SmtpTestServerOptions options;
    options.Silent = true;
    SmtpTestServer server(options);
    // The short second bound is the wait for a reply; the server stays silent from the greeting
    // on.
    SmtpSession session(SmtpTimeouts{1s, 300ms, 1s});
    ExpectConnectFails(session, Account(server), "Timed out waiting for the reply of the mail server");
}

TEST_F(SmtpSessionTest, AMessageNeverAnsweredTimesOutAtTheDataBound)
{
    SmtpTestServerOptions options;
    // The server never answers the first message. The session waits only the short third bound,
    // then drops the connection.
    options.StallMessage = 1;
    SmtpTestServer server(options);
    SmtpSession session(SmtpTimeouts{5s, 5s, 300ms});
    session.Connect(Account(server));
    const auto failure = Raised([&] { session.Send(MessageWith()); });
    ASSERT_TRUE(failure) << "sent without an answer";
    EXPECT_EQ(failure->Message(), "Timed out waiting for the reply of the mail server");
    EXPECT_FALSE(session.Connected());
    EXPECT_TRUE(server.Messages().empty());
}

TEST_F(SmtpSessionTest, ARefusedMessageLeavesTheSessionForTheNext)
{
    SmtpTestServerOptions options;
    // Only message 2 is refused; 1 and 3 must arrive and the session must stay connected
    // throughout.
    options.RefuseMessage = 2;
    SmtpTestServer server(options);
    SmtpSession session;
    session.Connect(Account(server));
    for (int i = 1; i <= 3; ++i) {
        const MimeMessage message = MessageWith(QString("%1.xml").arg(i), QByteArray::number(i));
        const auto refusal = Raised([&] { session.Send(message); });
        if (i == 2) {
            ASSERT_TRUE(refusal) << "the refused message was taken";
            EXPECT_EQ(refusal->ReplyCode(), 554);
            // A multi-line reply is kept whole, with its lines joined by CRLF.
            EXPECT_EQ(refusal->Message(), "554-5.7.1 Message 2 refused\r\n554 5.7.1 by the test server");
        } else {
            EXPECT_FALSE(refusal) << refusal->what();
        }
        EXPECT_TRUE(session.Connected());
    }
    const auto received = server.Messages();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Attachments.at(0).FileName, "1.xml");
    EXPECT_EQ(received[1].Attachments.at(0).FileName, "3.xml");
}

TEST_F(SmtpSessionTest, AConnectionDroppedInDataLosesTheSession)
{
    SmtpTestServerOptions options;
    options.DropMessage = 1;
    SmtpTestServer server(options);
    SmtpSession session;
    session.Connect(Account(server));
    const MimeMessage message = MessageWith();
    EXPECT_THROW(session.Send(message), SmtpException);
    EXPECT_FALSE(session.Connected());
    // After the drop the session is not connected, and Send refuses at once instead of
    // reconnecting.
    const auto failure = Raised([&] { session.Send(message); });
    ASSERT_TRUE(failure) << "sent without a connection";
    EXPECT_EQ(failure->Message(), "Not connected to the mail server");
    EXPECT_TRUE(server.Messages().empty());
}

TEST_F(SmtpSessionTest, AMissingAttachmentFailsBeforeAnythingIsSent)
{
    SmtpTestServer server;
    SmtpSession session;
    session.Connect(Account(server));
    MimeMessage message = MessageWith("here.xml", "here");
    // The file is never written, so opening the message fails with a PlatformException naming it.
    // Nothing is sent and the connection stays.
    message.AddAttachment(m_files.filePath("gone.xml"));
    const auto failure = Raised<PlatformException>([&] { session.Send(message); });
    ASSERT_TRUE(failure) << "sent with a missing attachment";
    EXPECT_TRUE(failure->Message().contains("gone.xml")) << failure->what();
    EXPECT_TRUE(session.Connected());
    session.Send(MessageWith("next.xml", "next"));
    const auto received = server.Messages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Attachments.at(0).FileName, "next.xml");
}

TEST_F(SmtpSessionTest, ConnectingAgainClosesTheOpenSession)
{
    SmtpTestServer server;
    SmtpSession session;
    session.Connect(Account(server));
    // A second Connect on an open session replaces the connection, and the session still works.
    session.Connect(Account(server));
    EXPECT_TRUE(session.Connected());
    session.Send(MessageWith());
    EXPECT_EQ(server.Messages().size(), 1u);
}

TEST_F(SmtpSessionTest, AnAddressThatIsNotPlainNeverReachesACommand)
{
    SmtpTestServer server;
    SmtpSession session;
    session.Connect(Account(server));
    // The first call hands over a 17-byte content and returns true; later calls return false.
    const auto oneLine = [sent = false](QByteArray& piece) mutable {
        piece = "Subject: x\r\n\r\nx\r\n";
        return !std::exchange(sent, true);
    };
    // The cases are an injected CRLF with a second RCPT in the sender, an extra parameter after
    // the recipient's closing bracket, and no recipient at all. Each must throw before any command
    // carries it, and the connection stays.
    const std::pair<QString, QStringList> cases[] = {
        {kAccount + ">\r\nRCPT TO:<other@example.test", {kAccount}},
        {kAccount, {"other@example.test> NOTIFY=NEVER"}},
        {kAccount, {}},
    };
    for (const auto& [sender, recipients] : cases) {
        EXPECT_THROW(session.Send(sender, recipients, 17, oneLine), SmtpException) << sender.toStdString();
        EXPECT_TRUE(session.Connected());
    }
    session.Send(kAccount, {kAccount}, 17, oneLine);
    const auto received = server.Messages();
    ASSERT_EQ(received.size(), 1u);
    // Only the plain recipient of the final send ever reached RCPT.
    EXPECT_EQ(received[0].RcptTos, QStringList{kAccount});
}

TEST_F(SmtpSessionTest, WorkMeanwhileRunsOnceTheWholeContentIsOnItsWay)
{
    SmtpTestServerOptions options;
    options.RefuseMessage = 2;
    options.SizeLimit = 100'000;
    SmtpTestServer server(options);
    SmtpSession session;
    session.Connect(Account(server));
    int runs = 0;
    // Counts how often Send runs the work it is given.
    const auto count = [&runs] { ++runs; };

    session.Send(MessageWith("1.xml", "1"), count);
    EXPECT_EQ(runs, 1);
    // The work runs for a message refused after its content, since all of it was already on its
    // way.
    EXPECT_TRUE(Raised([&] { session.Send(MessageWith("2.xml", "2"), count); })) << "refused after its content";
    EXPECT_EQ(runs, 2);
    // The 200,000-byte message exceeds the 100,000 limit and is refused at MAIL before any content
    // goes, so the work does not run.
    EXPECT_TRUE(Raised([&] { session.Send(MessageWith("3.xml", Bytes(200'000, 3)), count); })) << "refused in MAIL";
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(server.Messages().size(), 1u);
}
