#include "platform/MimeMessage.h"

#include "platform/MimeEncoding.h"
#include "platform/PlatformException.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace {

QByteArray Header(const QString& subject, const QString& sender, const QStringList& recipients,
                  const QByteArray& boundary)
{
    const QString domain = sender.section(u'@', -1);
    QByteArray head;
    head += "From: " + sender.toLatin1() + "\r\n";
    head += "To: " + recipients.join(",\r\n ").toLatin1() + "\r\n";
    head += "Subject: " + MimeHeaderText(subject) + "\r\n";
    head += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    head += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain.toLatin1() + ">\r\n";
    head += "MIME-Version: 1.0\r\n";
    head += "Content-Type: multipart/mixed;\r\n " + MimeParameter("boundary", QString::fromLatin1(boundary)) + "\r\n";
    head += "\r\n";
    return head;
}

QByteArray PartHeader(const QString& fileName, const QByteArray& boundary)
{
    return "--" + boundary + "\r\n"
           + "Content-Type: application/octet-stream;\r\n " + MimeParameter("name", fileName) + "\r\n"
           + "Content-Transfer-Encoding: base64\r\n"
           + "Content-Disposition: attachment;\r\n " + MimeParameter("filename", fileName) + "\r\n"
           + "\r\n";
}

} // namespace

void MimeMessage::Clear()
{
    m_subject.clear();
    m_sender.clear();
    m_recipients.clear();
    m_attachments.clear();
}

void MimeMessage::SetRecipients(const QString& addressText)
{
    m_recipients.clear();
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

    // "=_" never occurs in base64 text, so no line of a part can match the boundary.
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    MimeContent content;
    content.AddText(Header(m_subject, m_sender, m_recipients, boundary));
    for (const QString& path : m_attachments) {
        content.AddText(PartHeader(QFileInfo(path).fileName(), boundary));
        content.AddFile(path);
    }
    content.AddText("--" + boundary + "--\r\n");
    return content;
}
