/*
 * Builds the bytes of a multipart/mixed mail with one base64 part per attached file. Clear fixes
 * the date, message identifier and boundary, so Open, BaseSize and AttachmentSize on the same
 * message agree on sizes. Open checks the addresses first. It then lays out Header, a PartHeader
 * and the file for each attachment, and Closing, all as MimeContent segments. Files are only
 * opened there, not read.
 */
#include "platform/MimeMessage.h"

#include "platform/MimeEncoding.h"
#include "platform/PlatformException.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

MimeMessage::MimeMessage()
{
    Clear();
}

void MimeMessage::Clear()
{
    m_subject.clear();
    m_sender.clear();
    m_recipients.clear();
    m_attachments.clear();
    m_date = QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1();
    m_id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // "=_" never occurs in base64 text, so no line of a part can match the boundary.
    m_boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
}

void MimeMessage::SetRecipients(const QString& addressText)
{
    m_recipients.clear();
    // Both separators count, and entries that are blank after trimming are dropped: " x , ; y"
    // gives the two recipients "x" and "y".
    for (const QString& address : addressText.split(QRegularExpression("[,;]"), Qt::SkipEmptyParts))
        if (!address.trimmed().isEmpty())
            m_recipients << address.trimmed();
}

MimeContent MimeMessage::Open() const
{
    if (m_sender.isEmpty())
        throw PlatformException("The message has no sender");
    if (m_recipients.isEmpty())
        throw PlatformException("The message has no recipient");
    MimeCheckPlainAddress<PlatformException>(m_sender);
    for (const QString& recipient : m_recipients)
        MimeCheckPlainAddress<PlatformException>(recipient);

    MimeContent content;
    content.AddText(Header());
    for (const QString& path : m_attachments) {
        content.AddText(PartHeader(path));
        content.AddFile(path);
    }
    content.AddText(Closing());
    return content;
}

qint64 MimeMessage::BaseSize() const
{
    return Header().size() + Closing().size();
}

qint64 MimeMessage::AttachmentSize(const QString& filePath, qint64 fileBytes) const
{
    return PartHeader(filePath).size() + MimeBase64LinesSize(fileBytes);
}

QByteArray MimeMessage::Header() const
{
    // The text after the last "@" becomes the domain of the Message-ID; a sender with no "@" gives
    // its whole text.
    const QString domain = m_sender.section(u'@', -1);
    QByteArray head;
    head += "From: " + m_sender.toLatin1() + "\r\n";
    head += "To: " + m_recipients.join(",\r\n ").toLatin1() + "\r\n";
    head += "Subject: " + MimeHeaderText(m_subject) + "\r\n";
    head += "Date: " + m_date + "\r\n";
    head += "Message-ID: <" + m_id + "@" + domain.toLatin1() + ">\r\n";
    head += "MIME-Version: 1.0\r\n";
    // The boundary is "=_" and 32 hex digits: short printable ASCII without "=?", so MimeParameter
    // writes it in plain quotes.
    head += "Content-Type: multipart/mixed;\r\n " + MimeParameter("boundary", QString::fromLatin1(m_boundary)) + "\r\n";
    head += "\r\n";
    return head;
}

QByteArray MimeMessage::PartHeader(const QString& filePath) const
{
    // Only the last path component names the part, in both the name and the filename parameters.
    const QString fileName = QFileInfo(filePath).fileName();
    return "--" + m_boundary + "\r\n"
           + "Content-Type: application/octet-stream;\r\n " + MimeEncodedWordParameter("name", fileName) + "\r\n"
           + "Content-Transfer-Encoding: base64\r\n"
           + "Content-Disposition: attachment;\r\n " + MimeParameter("filename", fileName) + "\r\n"
           + "\r\n";
}

QByteArray MimeMessage::Closing() const
{
    return "--" + m_boundary + "--\r\n";
}
