/*
 * Starts a Python SMTP server script as a child process with its own temporary folder, passing
 * every option on the command line. It reads the script's first output line to learn the port.
 * After that, results come only through files in that folder: a JSON file and a raw .eml file per
 * accepted message under messages/, plus commands.txt and refusals.txt. ChangeSizeLimit writes
 * size-limit.txt for the server to read. The destructor closes the script's standard input and
 * waits up to ten seconds before killing it.
 */
#include "support/SmtpTestServer.h"

#include "support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

// How long the constructor waits for the server's first output line before giving up.
constexpr int kStartBoundMs = 30'000;

// Throws instead of returning empty bytes, so a missing expected file fails with its path.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// Non-string elements become empty strings, and a value that is not an array gives an empty list.
QStringList Strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& v : value.toArray())
        list << v.toString();
    return list;
}

// The lines of a file of the server's folder; none when it was never written.
QStringList Lines(const QString& path)
{
    // Latin-1 decoding maps each byte to one character. Blank lines, including the one after a
    // final line end, are dropped.
    return QFile::exists(path) ? QString::fromLatin1(ReadAll(path)).split('\n', Qt::SkipEmptyParts) : QStringList();
}

QString AdvertisementName(SmtpTestServerOptions::SizeAdvertisement advertised)
{
    using Advertisement = SmtpTestServerOptions::SizeAdvertisement;
    // Any value other than Limit or Bare is passed as "none".
    return advertised == Advertisement::Limit ? "limit" : advertised == Advertisement::Bare ? "bare" : "none";
}

QStringList Arguments(const QString& folder, const SmtpTestServerOptions& options)
{
    using Certificate = SmtpTestServerOptions::Certificate;
    using Stage = SmtpTestServerOptions::Stage;
    // The script path comes first because python3 is the program started. Values that are always
    // passed are listed here, and switches and optional values are appended below only when set.
    QStringList args{TM_SMTP_SERVER_SCRIPT, folder, "--user", options.User, "--password", options.Password,
                     "--refuse", QString::number(options.RefuseMessage), "--refuse-reply", options.RefuseReply,
                     "--refuse-at", options.RefuseAt == Stage::Content ? "content"
                                    : options.RefuseAt == Stage::Mail  ? "mail"
                                                                       : "rcpt",
                     "--size-limit", QString::number(options.SizeLimit),
                     "--size-added", QString::number(options.SizeAdded),
                     "--size-advertised", AdvertisementName(options.AdvertiseSize),
                     "--drop", QString::number(options.DropMessage),
                     "--stall", QString::number(options.StallMessage),
                     "--tls-min", options.TlsMinimum, "--tls-max", options.TlsMaximum, "--certificate",
                     options.ServerCertificate == Certificate::Trusted     ? "trusted"
                     : options.ServerCertificate == Certificate::Untrusted ? "untrusted"
                                                                            : "wrong-name"};
    if (!options.StartTls)
        args << "--no-starttls";
    if (options.Silent)
        args << "--silent";
    if (options.Discard)
        args << "--discard";
    if (options.SizeRefusalCloses)
        args << "--size-refusal-closes";
    // Each excluded mechanism gets its own --exclude-auth flag, so the flag may repeat.
    for (const QString& mechanism : options.ExcludedAuth)
        args << "--exclude-auth" << mechanism;
    if (options.AnnouncedSize)
        args << "--size-announced" << *options.AnnouncedSize;
    // An empty reply leaves the flag out, and the server then answers a wrong login with its usual
    // 535.
    if (!options.AuthReply.isEmpty())
        args << "--auth-reply" << options.AuthReply;
    return args;
}

} // namespace

SmtpTestServer::SmtpTestServer(const SmtpTestServerOptions& options)
{
    // QTemporaryDir creates the folder when it is constructed, so an invalid folder means creation
    // failed.
    if (!m_folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    // This must be set before start, because the modifier runs in the child just before the script
    // starts.
    EndsWithTheTest(m_process);
    // Standard error goes to server.log, which is quoted if starting fails. Standard output is
    // left free for the ready line.
    m_process.setStandardErrorFile(m_folder.filePath("server.log"));
    m_process.start("/usr/bin/python3", Arguments(m_folder.path(), options));
    const QDeadlineTimer deadline(kStartBoundMs);
    // waitForReadyRead may return with only part of a line, so the loop goes on until a whole line
    // is there, the process has exited or the deadline has passed.
    while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning && !deadline.hasExpired())
        m_process.waitForReadyRead(int(deadline.remainingTime()));
    // After a time-out or an early exit this line may be empty, and the READY check below then
    // fails.
    const QByteArray line = m_process.readLine().trimmed();
    const QList<QByteArray> ready = line.split(' ');
    // The expected line is exactly two space-separated words: "READY <port>".
    if (ready.size() != 2 || ready[0] != "READY") {
        m_process.kill();
        m_process.waitForFinished();
        // "UNSUPPORTED " is 12 characters long, and the rest is the reason. It is thrown as its
        // own exception type, separate from the plain std::runtime_error below.
        if (line.startsWith("UNSUPPORTED "))
            throw SmtpTestServerUnsupported(line.mid(12).toStdString());
        throw std::runtime_error("the test mail server did not start: "
                                 + QString::fromUtf8(ReadAll(m_folder.filePath("server.log"))).toStdString());
    }
    // A port word that is not a number gives 0 here.
    m_port = quint16(ready[1].toUInt());
}

SmtpTestServer::~SmtpTestServer()
{
    // Standard input is closed before the wait, and a server still running after ten seconds is
    // killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10'000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString SmtpTestServer::CaFile() const
{
    return m_folder.filePath("ca.crt");
}

std::vector<ReceivedMessage> SmtpTestServer::Messages() const
{
    // Messages are read in the sorted order of their .json file names.
    const QDir folder(m_folder.filePath("messages"));
    std::vector<ReceivedMessage> messages;
    for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const QJsonObject o = QJsonDocument::fromJson(ReadAll(folder.filePath(name))).object();
        ReceivedMessage m;
        m.MailFrom = o["mail_from"].toString();
        m.MailOptions = Strings(o["mail_options"]);
        m.RcptTos = Strings(o["rcpt_tos"]);
        m.Login = o["login"].toString();
        m.Tls = o["tls"].toString();
        m.From = o["from"].toString();
        m.To = o["to"].toString();
        m.Subject = o["subject"].toString();
        m.ContentType = o["content_type"].toString();
        m.Defects = Strings(o["defects"]);
        // Each attachment's bytes are read from a separate file named by its "file" entry.
        for (const QJsonValue& a : o["attachments"].toArray()) {
            const QJsonObject part = a.toObject();
            m.Attachments.push_back({part["filename"].toString(), part["name"].toString(),
                                     part["content_type"].toString(),
                                     part["disposition"].toString(),
                                     ReadAll(folder.filePath(part["file"].toString()))});
        }
        // The raw message sits beside its JSON under the same base name with .eml, so "0001.json"
        // is read as "0001.eml".
        m.Raw = ReadAll(folder.filePath(QString(name).replace(".json", ".eml")));
        messages.push_back(std::move(m));
    }
    return messages;
}

QStringList SmtpTestServer::Commands() const
{
    return Lines(m_folder.filePath("commands.txt"));
}

QStringList SmtpTestServer::SizeRefusals() const
{
    return Lines(m_folder.filePath("refusals.txt"));
}

void SmtpTestServer::ChangeSizeLimit(qint64 limit, SmtpTestServerOptions::SizeAdvertisement advertised)
{
    // Read at each EHLO: written before the next connection, it is whole by then.
    const QString path = m_folder.filePath("size-limit.txt");
    // The file is truncated and rewritten on each call as "<limit> <advertisement>", for example
    // "1000 bare".
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QString("%1 %2").arg(limit).arg(AdvertisementName(advertised)).toLatin1()) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}
