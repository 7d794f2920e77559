/*
 * Runs a client SMTP conversation over one SmtpConnection. Connect reads the greeting, sends EHLO,
 * insists on STARTTLS, upgrades the line and sends EHLO again, which is where SIZE and AUTH are
 * read before an optional login. Send walks MAIL, one RCPT per recipient and DATA, streams the
 * content through SmtpDataEncoder and reads the final reply. Every command goes through Command,
 * which writes one CRLF-ended line and passes the reply to Expect; a code outside the accepted
 * list raises SmtpException carrying that code. m_ready is set only by a Connect that got to its
 * end, and Send refuses to run without it.
 */
#include "platform/SmtpSession.h"

#include "platform/MimeEncoding.h"
#include "platform/MimeMessage.h"
#include "platform/SmtpDataEncoder.h"
#include "platform/SmtpTlsConfiguration.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// EHLO's argument: the address literal of this end of the connection, which
// names no host and is always well formed.
QByteArray AddressLiteral(QHostAddress address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return "[" + QHostAddress(v4).toString().toLatin1() + "]";
    // A scope suffix such as "%eth0" has no place in an address literal, so "fe80::1%eth0" is sent
    // as "[IPv6:fe80::1]".
    address.setScopeId(QString());
    return "[IPv6:" + address.toString().toLatin1() + "]";
}

// The keyword of each extension line of an EHLO reply, upper case, with its parameters.
QList<QStringList> Extensions(const SmtpReply& reply)
{
    static const QRegularExpression separators("[ =]");
    QList<QStringList> extensions;
    for (qsizetype i = 1; i < reply.Lines.size(); ++i)
        extensions << reply.Lines[i].mid(4).toUpper().split(separators, Qt::SkipEmptyParts);
    return extensions;
}

// Returns the first list whose keyword matches, or null; the pointer lives only as long as the
// list does.
const QStringList* Find(const QList<QStringList>& extensions, const QString& keyword)
{
    const auto it = std::find_if(extensions.begin(), extensions.end(),
                                 [&](const QStringList& e) { return !e.isEmpty() && e.first() == keyword; });
    return it == extensions.end() ? nullptr : &*it;
}

} // namespace

bool SmtpRefusesSize(int replyCode, const QString& replyText, bool toMailOrContent)
{
    // Anchored at the start of the whole text, so only the first line's enhanced code counts:
    // "552-5.3.4 Too big" gives "5.3.4".
    static const QRegularExpression enhancedCode(R"(^\d{3}[ -](\d\.\d{1,3}\.\d{1,3})(?=\s|$))");
    if (replyCode / 100 != 5)
        return false;
    const QString enhanced = enhancedCode.match(replyText).captured(1);
    if (enhanced == "5.3.4" || enhanced == "5.2.3")
        return true;
    // A bare 552 counts only at MAIL or after the content; "552 5.2.2 Mailbox full" has a code
    // other than these and returns false.
    return replyCode == 552 && toMailOrContent && enhanced.isEmpty();
}

SmtpSession::SmtpSession(SmtpTimeouts timeouts) : m_timeouts(timeouts)
{
}

SmtpSession::~SmtpSession() = default;

bool SmtpSession::Connected() const
{
    return m_ready && m_connection.IsOpen();
}

void SmtpSession::Connect(const SmtpAccount& account)
{
    // Old size values are cleared so nothing from an earlier server carries over.
    Disconnect();
    m_sizeOffered = false;
    m_sizeLimit = 0;
    if (account.Host.isEmpty())
        throw SmtpException("No mail host given");
    // Built before the socket opens, so an unreadable CA file fails with nothing sent.
    const QSslConfiguration tls = SmtpTlsConfiguration(account.CaFile);
    try {
        m_connection.Open(account.Host, account.Port, QDeadlineTimer(m_timeouts.Connect));
        Expect(ReplyDeadline(), {220});
        // Only STARTTLS is taken from this plain-text EHLO; every other extension is read again
        // below, over TLS.
        if (!Find(Hello(), "STARTTLS"))
            throw SmtpException("The mail server does not offer STARTTLS; nothing was sent in the clear");
        Command("STARTTLS", {220});
        // Bytes sent before the handshake would be taken as coming over TLS.
        if (m_connection.HasPendingInput())
            throw SmtpException("The mail server sent data before the TLS handshake");
        m_connection.StartTls(tls, ReplyDeadline());
        const QList<QStringList> extensions = Hello();
        if (const QStringList* size = Find(extensions, "SIZE")) {
            m_sizeOffered = true;
            // "SIZE 35882577" gives 35882577; a bare SIZE, "SIZE 0", a negative or a non-number
            // gives 0, meaning no limit named.
            m_sizeLimit = size->size() > 1 ? std::max<qint64>(0, size->at(1).toLongLong()) : 0;
        }
        if (!account.UserName.isEmpty())
            Authenticate(extensions, account.UserName, account.Password);
    } catch (const SmtpException& failure) {
        // A server that answered hears QUIT; after anything else the line is dropped.
        if (failure.ReplyCode() != 0)
            Disconnect();
        else
            m_connection.Abort();
        // A refusal with a reply code (a 5xx login refusal, say) gets a QUIT; a code 0, which
        // includes the missing-STARTTLS refusal, gets an abort.
        throw;
    } catch (...) {
        m_connection.Abort();
        throw;
    }
    // Reached only once every step has passed.
    m_ready = true;
}

std::optional<qint64> SmtpSession::SizeLimit() const
{
    return m_sizeLimit > 0 ? std::optional(m_sizeLimit) : std::nullopt;
}

qint64 SmtpSession::Send(const MimeMessage& message, const SmtpMeanwhile& meanwhile)
{
    MimeContent content = message.Open();
    return Send(message, content, meanwhile);
}

qint64 SmtpSession::Send(const MimeMessage& message, MimeContent& content, const SmtpMeanwhile& meanwhile)
{
    return Send(message.Sender(), message.Recipients(), content.Size(),
                [&content](QByteArray& piece) { return content.Next(piece); }, meanwhile);
}

// All addresses are checked before the first command, so a bad one is never put on the wire.
qint64 SmtpSession::Send(const QString& sender, const QStringList& recipients, qint64 size,
                         const SmtpContentReader& content, const SmtpMeanwhile& meanwhile)
{
    if (!Connected())
        throw SmtpException("Not connected to the mail server");
    MimeCheckPlainAddress<SmtpException>(sender);
    if (recipients.isEmpty())
        throw SmtpException("The message has no recipient");
    for (const QString& recipient : recipients)
        MimeCheckPlainAddress<SmtpException>(recipient);
    enum class Stage { Mail, Recipients, Content } stage = Stage::Mail;
    qint64 sent = 0;  // bytes of content given to the connection
    // Counts the bytes the reader gives, before dot-stuffing and CRLF conversion add any.
    const SmtpContentReader counted = [&](QByteArray& piece) {
        if (!content(piece))
            return false;
        sent += piece.size();
        return true;
    };
    try {
        Command("MAIL FROM:<" + sender.toLatin1() + ">" + (m_sizeOffered ? " SIZE=" + QByteArray::number(size) : ""),
                {250});
        stage = Stage::Recipients;
        for (const QString& recipient : recipients)
            Command("RCPT TO:<" + recipient.toLatin1() + ">", {250, 251});
        Command("DATA", {354});
        // Set only after DATA is accepted, so a refusal of DATA itself still counts as Recipients.
        stage = Stage::Content;
        SendContent(counted, meanwhile);
    } catch (const SmtpException& refusal) {
        // Code 0 is a connection failure: there is nothing to RSET, and the line has already been
        // dropped when the content broke off.
        if (refusal.ReplyCode() == 0)
            throw;
        Reset();
        // A 552 is about the message's size where the message is what is judged: at MAIL and after its content.
        if (SmtpRefusesSize(refusal.ReplyCode(), refusal.Message(), stage != Stage::Recipients))
            throw SmtpMessageTooLarge(refusal.Message(), refusal.ReplyCode(), stage == Stage::Content ? sent : size);
        throw;
    }
    return sent;
}

void SmtpSession::Disconnect() noexcept
{
    if (m_connection.IsOpen()) {
        try {
            // Disconnect is noexcept, so a QUIT that fails is ignored and the close still happens.
            Command("QUIT", {221});
        } catch (...) {
            // Closing is all that is left to do.
        }
    }
    m_connection.Close(ReplyDeadline());
    m_ready = false;
}

SmtpReply SmtpSession::Command(const QByteArray& line, std::initializer_list<int> accepted)
{
    // The write and the reply each get a fresh Reply timeout.
    m_connection.Write(line + "\r\n", ReplyDeadline());
    return Expect(ReplyDeadline(), accepted);
}

SmtpReply SmtpSession::Expect(QDeadlineTimer deadline, std::initializer_list<int> accepted)
{
    SmtpReply reply = m_connection.ReadReply(deadline);
    if (std::find(accepted.begin(), accepted.end(), reply.Code) == accepted.end())
        throw SmtpException(reply.Text(), reply.Code);
    return reply;
}

QList<QStringList> SmtpSession::Hello()
{
    return Extensions(Command("EHLO " + AddressLiteral(m_connection.LocalAddress()), {250}));
}

void SmtpSession::Authenticate(const QList<QStringList>& extensions, const QString& userName,
                               const QString& password)
{
    const QStringList* auth = Find(extensions, "AUTH");
    const QByteArray user = userName.toUtf8();
    const QByteArray secret = password.toUtf8();
    try {
        if (auth && auth->contains("PLAIN")) {
            // The authorization identity is left empty: user "a", password "b" gives bytes 00 61
            // 00 62, sent as "AGEAYg==".
            Command("AUTH PLAIN " + (QByteArray(1, '\0') + user + QByteArray(1, '\0') + secret).toBase64(), {235});
        } else if (auth && auth->contains("LOGIN")) {
            // The server prompts with 334 before the user name and before the password; only the
            // last line expects 235.
            Command("AUTH LOGIN", {334});
            Command(user.toBase64(), {334});
            Command(secret.toBase64(), {235});
        } else {
            // This carries code 0, so it is not a login refusal, and Connect aborts the line
            // without QUIT.
            throw SmtpException("The mail server offers neither AUTH PLAIN nor AUTH LOGIN");
        }
    } catch (const SmtpException& refusal) {
        // A 4xx stays a plain SmtpException: it is temporary, and a retry may succeed.
        if (refusal.ReplyCode() >= 500 && refusal.ReplyCode() <= 599)
            throw SmtpLoginRefused(refusal.Message(), refusal.ReplyCode());
        throw;
    }
}

void SmtpSession::SendContent(const SmtpContentReader& content, const SmtpMeanwhile& meanwhile)
{
    // One Data timeout covers every piece, the terminator and the final reply together.
    const QDeadlineTimer deadline(m_timeouts.Data);
    SmtpDataEncoder encoder;
    try {
        QByteArray piece;
        while (content(piece))
            m_connection.Write(encoder.Encode(piece), deadline);
    } catch (...) {
        // The server cannot tell where the content broke off: drop the line
        // rather than end a partial message.
        m_connection.Abort();
        throw;
    }
    m_connection.Write(encoder.Finish(), deadline);
    // Runs after the terminating line is written and before the reply is read, so the work
    // overlaps the server's processing.
    if (meanwhile)
        meanwhile();
    Expect(deadline, {250});
}

void SmtpSession::Reset()
{
    try {
        // A failed RSET is swallowed so the caller hears of the refusal that caused it.
        Command("RSET", {250});
    } catch (const SmtpException&) {
        // A broken connection shows in Connected(); the refusal is what the caller hears of.
    }
}

QDeadlineTimer SmtpSession::ReplyDeadline() const
{
    return QDeadlineTimer(m_timeouts.Reply);
}
