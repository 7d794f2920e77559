#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <vector>

// Switches of the test mail server.
struct SmtpTestServerOptions {
    enum class Certificate { Trusted, Untrusted, WrongName };
    // What EHLO says of SizeLimit: "SIZE <limit>", a bare "SIZE", or nothing.
    enum class SizeAdvertisement { Limit, Bare, None };
    // Where RefuseMessage is refused: after its content, or at its MAIL or RCPT command.
    enum class Stage { Content, Mail, Recipient };

    bool StartTls = true;                      // false: STARTTLS is not offered
    Certificate ServerCertificate = Certificate::Trusted;  // as seen by a client trusting CaFile()
    int RefuseMessage = 0;                     // number (from 1) of the message refused with a 554 reply
    Stage RefuseAt = Stage::Content;           // counted by the messages that reached that stage
    QString RefuseReply;                       // the reply refusing it instead of the 554
    int DropMessage = 0;                       // number of the message whose connection drops in DATA
    int StallMessage = 0;                      // number of the message whose content is never answered
    bool Silent = false;                       // accepts connections and never answers
    bool Discard = false;                      // keeps no message: each is answered at once
    QStringList ExcludedAuth;                  // mechanisms not offered: "PLAIN", "LOGIN"
    QString TlsMinimum = "TLSv1_2";            // TLS versions offered: "TLSv1", "TLSv1_1", "TLSv1_2", "TLSv1_3"
    QString TlsMaximum = "TLSv1_3";
    QString User = "tester";
    QString Password = "s3cret-for-tests";
    QString AuthReply;                         // the reply to a wrong login instead of a 535
    qint64 SizeLimit = 0;                      // enforced with "552 5.3.4", at MAIL or after the content; 0 for none
    qint64 SizeAdded = 0;                      // bytes of its own counted on top of a received message
    SizeAdvertisement AdvertiseSize = SizeAdvertisement::Limit;
    std::optional<QString> AnnouncedSize;      // what EHLO says after SIZE instead, whatever the limit
    bool SizeRefusalCloses = false;            // the connection is closed after a refusal for size
};

struct ReceivedAttachment {
    QString FileName;  // from Content-Disposition's filename
    QString Name;      // from Content-Type's name
    QString ContentType;
    QString Disposition;
    QByteArray Data;
};

// A message the server accepted, decoded by Python's own MIME parser.
struct ReceivedMessage {
    QString MailFrom;
    QStringList MailOptions;  // the parameters of MAIL, such as "SIZE=1234"
    QStringList RcptTos;
    QString Login;
    QString Tls;  // the TLS version the message came over
    QString From;
    QString To;
    QString Subject;
    QString ContentType;
    QStringList Defects;  // MIME defects found by the parser
    std::vector<ReceivedAttachment> Attachments;
    QByteArray Raw;  // the message as received, dots unstuffed
};

// This machine's TLS library cannot offer the TLS versions asked for.
class SmtpTestServerUnsupported : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A real SMTP server (aiosmtpd) on a free port of 127.0.0.1 with STARTTLS,
// AUTH PLAIN/LOGIN and a throw-away CA, running for the life of this object.
// Raises SmtpTestServerUnsupported or std::runtime_error when it cannot start.
class SmtpTestServer {
public:
    explicit SmtpTestServer(const SmtpTestServerOptions& options = {});
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    static QString Host() { return "127.0.0.1"; }
    quint16 Port() const { return m_port; }
    QString CaFile() const;

    // The accepted messages in the order they arrived.
    std::vector<ReceivedMessage> Messages() const;
    // The names of the commands received, in order, before TLS or after ("EHLO", "AUTH", ...).
    QStringList Commands() const;
    // The messages refused for their size, in order: "MAIL <declared size>" or "DATA <received size>".
    QStringList SizeRefusals() const;
    // From the next connection on, the server enforces this limit (0 for none)
    // and says so as asked, instead of what its options said.
    void ChangeSizeLimit(qint64 limit, SmtpTestServerOptions::SizeAdvertisement advertised);

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};
