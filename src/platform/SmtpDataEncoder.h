#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Turns message content into the DATA stream of SMTP, piece by piece: every
// line ends in CRLF (a bare CR or LF becomes CRLF), a line that begins with "."
// gets a second one, and the end is marked by a line holding "." alone. The
// text between line breaks is copied as one block.
class SmtpDataEncoder {
public:
    QByteArray Encode(QByteArrayView piece);

    // The end of the content: a CRLF when the last line lacks one, then ".\r\n".
    QByteArray Finish();

private:
    bool m_atLineStart = true;
    bool m_afterCr = false;
};
