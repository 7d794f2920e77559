#pragma once

#include "platform/SmtpConnection.h"
#include "platform/SmtpException.h"
#include "platform/SmtpTimeouts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MimeContent;
class MimeMessage;

// Where and as whom a session logs in.
struct SmtpAccount {
    QString Host;
    quint16 Port = 587;
    QString CaFile;  // a CA trusted besides the system's; empty for none
    QString UserName;  // empty: no authentication
    QString Password;

    bool operator==(const SmtpAccount&) const = default;
};

// Whether a refusal of a message is about its size: a 552 to MAIL or to the
// end of the content whose enhanced code is none, 5.3.4 or 5.2.3, or any 5xx
// whose enhanced code is 5.3.4 or 5.2.3. A 552 5.2.2 is a full mailbox.
bool SmtpRefusesSize(int replyCode, const QString& replyText, bool toMailOrContent);

// Fills the next piece of a message's content; false once the content is complete.
using SmtpContentReader = std::function<bool(QByteArray& piece)>;

// Work done while the server takes in the end of a message, once the whole
// content is on its way and before its answer is read; it must not raise.
using SmtpMeanwhile = std::function<void()>;

// A client session with a mail server over explicit TLS: greeting, EHLO,
// STARTTLS (TLS 1.2 or later, the server's certificate and host name verified
// against the system's CAs and the account's CA file), EHLO again and
// AUTH PLAIN or LOGIN, whichever the server offers. A server that offers no
// STARTTLS is refused before anything else is said. Each failure raises
// SmtpException; the waits keep the windows alive and end at their bounds.
// Messages declare their size (RFC 1870) when the server takes SIZE.
class SmtpSession {
public:
    explicit SmtpSession(SmtpTimeouts timeouts = {});
    ~SmtpSession();
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;

    // True from a successful Connect until Disconnect or a broken connection.
    bool Connected() const;
    // Connects, securing and logging in; an open session is closed first.
    // When the server refuses with a reply the session says QUIT before it
    // closes; a login refused for good raises SmtpLoginRefused.
    void Connect(const SmtpAccount& account);
    // The largest message the connected server takes, when it names one.
    std::optional<qint64> SizeLimit() const;
    // Sends one message, its envelope taken from its sender and recipients.
    // A file that cannot be opened raises PlatformException before anything is said.
    qint64 Send(const MimeMessage& message, const SmtpMeanwhile& meanwhile = {});
    // Sends the message as content opened from it.
    qint64 Send(const MimeMessage& message, MimeContent& content, const SmtpMeanwhile& meanwhile = {});
    // Sends content declared as size bytes, given piece by piece and
    // dot-stuffed on the way; returns the bytes of content the server took.
    // A refusal leaves the session usable for the next message (after RSET); a
    // refusal for the message's size raises SmtpMessageTooLarge. A failure
    // while the content is on its way drops the connection, so no partial
    // message is ever taken for a whole one.
    qint64 Send(const QString& sender, const QStringList& recipients, qint64 size, const SmtpContentReader& content,
                const SmtpMeanwhile& meanwhile = {});
    // Says QUIT and closes; never raises.
    void Disconnect() noexcept;

private:
    SmtpReply Command(const QByteArray& line, std::initializer_list<int> accepted);
    SmtpReply Expect(QDeadlineTimer deadline, std::initializer_list<int> accepted);
    QList<QStringList> Hello();
    void Authenticate(const QList<QStringList>& extensions, const QString& userName, const QString& password);
    void SendContent(const SmtpContentReader& content, const SmtpMeanwhile& meanwhile);
    void Reset();
    QDeadlineTimer ReplyDeadline() const;

    SmtpTimeouts m_timeouts;
    SmtpConnection m_connection;
    bool m_ready = false;
    bool m_sizeOffered = false;
    qint64 m_sizeLimit = 0;  // 0: none named
};
