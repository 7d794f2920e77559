#pragma once

#include "platform/PlatformException.h"

// A failure of the mail session. A refusal by the server carries its reply
// code and the reply's lines joined by CRLF; a failure of the connection, of
// TLS or a time-out carries code 0 and the socket's or TLS library's message.
class SmtpException : public PlatformException {
public:
    explicit SmtpException(const QString& message, int replyCode = 0)
        : PlatformException(message), m_replyCode(replyCode)
    {
    }

    int ReplyCode() const { return m_replyCode; }

private:
    int m_replyCode;
};

// The server refused the login with a permanent (5xx) reply: the same account
// will be refused again.
class SmtpLoginRefused : public SmtpException {
public:
    using SmtpException::SmtpException;
};

// The server refused a message for its size: a smaller one may still go.
// Size() is what the server judged: the bytes of the content sent, or the
// size declared at MAIL when it refused before the content.
class SmtpMessageTooLarge : public SmtpException {
public:
    SmtpMessageTooLarge(const QString& message, int replyCode, qint64 size)
        : SmtpException(message, replyCode), m_size(size)
    {
    }

    qint64 Size() const { return m_size; }

private:
    qint64 m_size;
};
