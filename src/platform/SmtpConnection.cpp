/*
 * Drives a QSslSocket synchronously for a mail session. Open, StartTls, Write, ReadLine and Close
 * each start socket work and then block in WaitUntil, which runs a short event loop until a
 * condition holds or the deadline passes. Every failure goes through Fail, which drops the socket
 * before throwing, so later calls find no connection. TLS errors reported during the handshake are
 * gathered in m_tlsErrors, and FailureText prefers them.
 */
#include "platform/SmtpConnection.h"

#include "platform/SmtpException.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// Longest reply line and most reply lines taken from a server; also bounds
// what is buffered while waiting for a line end.
constexpr qsizetype kMaxLine = 16 * 1024;
constexpr int kMaxReplyLines = 256;
// Bytes left queued before a write returns.
constexpr qint64 kWriteBacklog = 256 * 1024;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

SmtpConnection::SmtpConnection() = default;

SmtpConnection::~SmtpConnection() = default;

bool SmtpConnection::IsOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void SmtpConnection::Open(const QString& host, quint16 port, QDeadlineTimer deadline)
{
    Abort();
    m_socket = std::make_unique<QSslSocket>();
    // Capping the read buffer bounds what a server can make this side hold; ReadLine treats a full
    // buffer with no line end as a line that is too long.
    m_socket->setReadBufferSize(kMaxLine);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_tlsErrors.clear();
    // The socket is the context object, so this lambda is disconnected when the socket is
    // destroyed.
    QObject::connect(m_socket.get(), &QSslSocket::sslErrors, m_socket.get(),
                     [this](const QList<QSslError>& errors) {
                         for (const QSslError& e : errors)
                             m_tlsErrors << e.errorString();
                     });
    m_socket->connectToHost(host, port);
    const QString what = QString("the connection to %1:%2").arg(host).arg(port);
    // A failed connect ends back in UnconnectedState, so both states stop the wait and IsOpen then
    // decides.
    WaitUntil([this] {
        const auto state = m_socket->state();
        return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
    }, deadline, what);
    if (!IsOpen())
        Fail("Could not connect to " + host + ":" + QString::number(port) + ": " + FailureText());
}

void SmtpConnection::StartTls(const QSslConfiguration& configuration, QDeadlineTimer deadline)
{
    if (!IsOpen())
        Fail("Not connected to the mail server");
    m_socket->setSslConfiguration(configuration);
    m_socket->startClientEncryption();
    WaitUntil([this] { return m_socket->isEncrypted() || !IsOpen(); }, deadline, "the TLS handshake");
    if (!m_socket->isEncrypted())
        Fail("TLS handshake failed: " + FailureText());
}

QHostAddress SmtpConnection::LocalAddress() const
{
    return m_socket ? m_socket->localAddress() : QHostAddress();
}

void SmtpConnection::Write(const QByteArray& bytes, QDeadlineTimer deadline)
{
    if (!IsOpen())
        Fail("Not connected to the mail server");
    m_socket->write(bytes);
    WaitUntil([this] {
        // Waiting only until less than 256 KiB is queued, plain and encrypted counted together,
        // lets a caller stream a message piece by piece with bounded memory.
        return !IsOpen() || m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < kWriteBacklog;
    }, deadline, "the mail server to take the data");
    if (!IsOpen())
        Fail("Connection lost while sending: " + FailureText());
}

bool SmtpConnection::HasPendingInput() const
{
    return m_socket && m_socket->bytesAvailable() > 0;
}

QString SmtpConnection::ReadLine(QDeadlineTimer deadline)
{
    if (!m_socket)
        Fail("Not connected to the mail server");
    WaitUntil([this] {
        return m_socket->canReadLine() || m_socket->bytesAvailable() >= kMaxLine || !IsOpen();
    }, deadline, "the reply of the mail server");
    if (m_socket->canReadLine()) {
        QByteArray line = m_socket->readLine(kMaxLine + 1);
        if (line.endsWith('\n')) {
            // Both CRLF and a bare LF end a line; control characters left inside become "?".
            line.chop(line.endsWith("\r\n") ? 2 : 1);
            return PlatformException::Visible(QString::fromUtf8(line));
        }
    }
    if (m_socket->bytesAvailable() >= kMaxLine)
        Fail("Reply line of the mail server too long");
    Fail("Connection closed by the mail server: " + FailureText());
}

SmtpReply SmtpConnection::ReadReply(QDeadlineTimer deadline)
{
    SmtpReply reply;
    for (;;) {
        const QString line = ReadLine(deadline);
        const QByteArray head = line.left(4).toLatin1();
        // A line is a three-digit code followed by nothing, a space or a "-". For example
        // "250-first" then "250 last" gives code 250 with both lines.
        const bool wellFormed = head.size() >= 3 && IsDigit(head[0]) && IsDigit(head[1]) && IsDigit(head[2])
                                && (head.size() == 3 || head[3] == ' ' || head[3] == '-');
        if (!wellFormed)
            Fail("Malformed reply of the mail server: " + line);
        // The code kept is that of the last line read.
        reply.Code = head.left(3).toInt();
        reply.Lines << line;
        if (head.size() == 3 || head[3] == ' ')
            return reply;
        if (reply.Lines.size() >= kMaxReplyLines)
            Fail("Reply of the mail server too long");
    }
}

void SmtpConnection::Close(QDeadlineTimer deadline) noexcept
{
    // A time-out in the wait raises inside Fail, which has already aborted; the catch swallows it
    // so Close stays noexcept.
    try {
        if (IsOpen()) {
            m_socket->disconnectFromHost();
            WaitUntil([this] { return m_socket->state() == QAbstractSocket::UnconnectedState; },
                      deadline, "the connection to close");
        }
    } catch (...) {
        // The socket is dropped below.
    }
    Abort();
}

void SmtpConnection::Abort() noexcept
{
    if (!m_socket)
        return;
    m_socket->abort();
    m_socket.reset();
}

void SmtpConnection::WaitUntil(const std::function<bool()>& done, QDeadlineTimer deadline, const QString& what)
{
    if (!m_socket)
        Fail("Not connected to the mail server");
    // The condition is checked again after every wake-up, since any of the socket signals or the
    // timer ends one pass of the loop.
    while (!done()) {
        if (deadline.hasExpired())
            Fail("Timed out waiting for " + what);
        // A fresh loop and timer are made on each pass, and their connections end when they go out
        // of scope at the end of that pass.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QSslSocket* s = m_socket.get();
        QObject::connect(s, &QSslSocket::errorOccurred, &loop, &QEventLoop::quit);
        QObject::connect(s, &QSslSocket::stateChanged, &loop, &QEventLoop::quit);
        QObject::connect(s, &QSslSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(s, &QSslSocket::bytesWritten, &loop, &QEventLoop::quit);
        QObject::connect(s, &QSslSocket::encryptedBytesWritten, &loop, &QEventLoop::quit);
        QObject::connect(s, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
        // QTimer takes int milliseconds, so the remaining time is capped at the largest int.
        timer.start(int(std::min<qint64>(deadline.remainingTime(), std::numeric_limits<int>::max())));
        loop.exec();
    }
}

void SmtpConnection::Fail(const QString& message)
{
    // Dropping the socket first means nothing more is sent after a half-finished exchange.
    Abort();
    throw SmtpException(message);
}

QString SmtpConnection::FailureText() const
{
    // Certificate and handshake errors are reported in place of the socket's own error text.
    if (!m_tlsErrors.isEmpty())
        return m_tlsErrors.join("; ");
    return m_socket ? m_socket->errorString() : QString("not connected");
}
