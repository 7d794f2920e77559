#include "platform/SmtpDataEncoder.h"

QByteArray SmtpDataEncoder::Encode(QByteArrayView piece)
{
    QByteArray out;
    out.reserve(piece.size() + piece.size() / 64 + 4);
    for (const char c : piece) {
        if (m_afterCr) {
            m_afterCr = false;
            out += '\n';
            m_atLineStart = true;
            if (c == '\n')
                continue;
        }
        if (c == '\r') {
            out += '\r';
            m_afterCr = true;
            continue;
        }
        if (c == '\n') {
            out += "\r\n";
            m_atLineStart = true;
            continue;
        }
        if (m_atLineStart && c == '.')
            out += '.';
        out += c;
        m_atLineStart = false;
    }
    return out;
}

QByteArray SmtpDataEncoder::Finish()
{
    QByteArray out;
    if (m_afterCr)
        out += '\n';
    else if (!m_atLineStart)
        out += "\r\n";
    out += ".\r\n";
    m_atLineStart = true;
    m_afterCr = false;
    return out;
}
