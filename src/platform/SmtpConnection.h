#pragma once

#include "platform/SmtpTimeouts.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSslSocket;

// One reply of the server: its code and its lines as received, without line ends.
struct SmtpReply {
    int Code = 0;
    QStringList Lines;

    QString Text() const { return Lines.join("\r\n"); }
};

// The socket under a mail session. Every wait runs a local event loop, so the
// windows stay alive, and ends at its deadline. Each failure raises
// SmtpException and, unless it is a reply of the server, drops the socket:
// after a time-out or a broken line nothing more can be said on it.
class SmtpConnection {
public:
    SmtpConnection();
    ~SmtpConnection();
    SmtpConnection(const SmtpConnection&) = delete;
    SmtpConnection& operator=(const SmtpConnection&) = delete;

    bool IsOpen() const;
    void Open(const QString& host, quint16 port, QDeadlineTimer deadline);
    // Starts TLS on the open connection and waits for the handshake; the
    // peer's certificate and name are checked as the configuration says.
    void StartTls(const QSslConfiguration& configuration, QDeadlineTimer deadline);
    QHostAddress LocalAddress() const;

    // Queues the bytes and waits until little is left to send.
    void Write(const QByteArray& bytes, QDeadlineTimer deadline);
    SmtpReply ReadReply(QDeadlineTimer deadline);
    // True when bytes the server sent are waiting to be read.
    bool HasPendingInput() const;

    // Closes after the queued bytes are sent, waiting at most until the deadline; never raises.
    void Close(QDeadlineTimer deadline) noexcept;
    // Drops the connection at once.
    void Abort() noexcept;

private:
    QString ReadLine(QDeadlineTimer deadline);
    void WaitUntil(const std::function<bool()>& done, QDeadlineTimer deadline, const QString& what);
    [[noreturn]] void Fail(const QString& message);
    QString FailureText() const;

    std::unique_ptr<QSslSocket> m_socket;
    QStringList m_tlsErrors;
};
