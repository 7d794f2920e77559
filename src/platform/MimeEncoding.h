#pragma once

#include "platform/PlatformException.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Encodings of a MIME message. None of them lets a control character into a header.

// Header text: kept as it is when short printable ASCII, otherwise UTF-8 in
// encoded words (RFC 2047), each on its own folded line.
QByteArray MimeHeaderText(const QString& text);

// A header parameter: name="value" when the value is short printable ASCII
// without quotes, backslashes or "=?", otherwise UTF-8 percent-encoded (RFC 2231)
// in numbered sections that each fit a line, separated by ";" and a fold.
QByteArray MimeParameter(const QByteArray& name, const QString& value);

// The same value in the form common mail readers take in Content-Type's
// name: name="value" when MimeParameter keeps it plain, otherwise UTF-8 in
// encoded words (RFC 2047) inside the quotes, each on its own folded line.
QByteArray MimeEncodedWordParameter(const QByteArray& name, const QString& value);

// Base64 of the bytes in lines of 76 characters, each ending in CRLF.
QByteArray MimeBase64Lines(QByteArrayView bytes);

// The size of MimeBase64Lines of so many bytes.
qint64 MimeBase64LinesSize(qint64 bytes);

// True for a bare address (no display name) of printable ASCII without blanks,
// angle brackets, commas or semicolons: safe in a header and in an SMTP command.
bool MimeIsPlainAddress(const QString& address);

// Raises Exception, a PlatformException, naming the address unless it is a plain one.
template <class Exception>
void MimeCheckPlainAddress(const QString& address)
{
    if (!MimeIsPlainAddress(address))
        throw Exception("Not a plain mail address: \"" + PlatformException::Visible(address) + "\"");
}
