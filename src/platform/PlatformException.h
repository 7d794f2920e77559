#pragma once

#include <QString>

#include <stdexcept>

// A failure of a platform service. The message is meant for the log: the peer's
// reply or the system's own text, kept as it came.
class PlatformException : public std::runtime_error {
public:
    explicit PlatformException(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString Message() const { return QString::fromUtf8(what()); }

    // The text with each control character shown as "?": names and replies
    // quoted in a message never break its line.
    static QString Visible(QString text)
    {
        for (QChar& c : text)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = u'?';
        return text;
    }
};
