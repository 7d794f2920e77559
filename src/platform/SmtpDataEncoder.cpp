/*
 * Turns message pieces into SMTP DATA text. Every line end becomes CRLF, a line that starts with
 * "." gets a second dot, and Finish ends the last line and adds the closing ".". m_afterCr and
 * m_atLineStart carry across calls, so a CR and an LF split between pieces still give one CRLF.
 */
#include "platform/SmtpDataEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

// The next byte at or after from that is c, end when none.
const char* Next(const char* from, const char* end, char c)
{
    const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

} // namespace

QByteArray SmtpDataEncoder::Encode(QByteArrayView piece)
{
    QByteArray out;
    out.reserve(piece.size() + piece.size() / 64 + 4);
    const char* at = piece.data();
    const char* const end = at + piece.size();
    // The next CR and LF, found once each and kept until passed.
    const char* cr = Next(at, end, '\r');
    const char* lf = Next(at, end, '\n');
    while (at < end) {
        // A CR seen last always gets its LF here, and a following LF in the input is swallowed:
        // "x\r" then "\ny" gives "x\r\ny".
        if (m_afterCr) {
            m_afterCr = false;
            out += '\n';
            m_atLineStart = true;
            if (*at == '\n') {
                lf = Next(++at, end, '\n');
                continue;
            }
        }
        // Example: "a\n.b" becomes "a\r\n..b".
        if (m_atLineStart && *at == '.')
            out += '.';
        const char* lineEnd = std::min(cr, lf);
        if (lineEnd > at) {
            out.append(at, lineEnd - at);
            m_atLineStart = false;
        }
        if (lineEnd == end)
            break;
        if (*lineEnd == '\r') {
            out += '\r';
            m_afterCr = true;
            cr = Next(lineEnd + 1, end, '\r');
        } else {
            out += "\r\n";
            m_atLineStart = true;
            lf = Next(lineEnd + 1, end, '\n');
        }
        at = lineEnd + 1;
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
    // The state is reset so the same encoder can start a new message.
    m_atLineStart = true;
    m_afterCr = false;
    return out;
}
