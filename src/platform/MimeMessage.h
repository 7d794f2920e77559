#pragma once

#include "platform/MimeContent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A mail message of content type multipart/mixed with no body text: a subject,
// a sender, recipients and one base64 attachment per file, named after the file.
// Its date, identifier and boundary are fixed when it is made or cleared.
class MimeMessage {
public:
    MimeMessage();

    // Removes the header values and the attachments: a new message.
    void Clear();

    void SetSubject(const QString& subject) { m_subject = subject; }
    const QString& Subject() const { return m_subject; }
    void SetSender(const QString& address) { m_sender = address; }
    const QString& Sender() const { return m_sender; }
    // The recipients from an address text: addresses separated by "," or ";".
    void SetRecipients(const QString& addressText);
    const QStringList& Recipients() const { return m_recipients; }
    void AddAttachment(const QString& filePath) { m_attachments << filePath; }
    const QStringList& Attachments() const { return m_attachments; }

    // Opens every attached file and lays out the message. Raises
    // PlatformException for an address that is not a plain one, a missing
    // sender or recipient, or a file that cannot be opened or is no regular
    // file; opening never waits.
    MimeContent Open() const;

    // The bytes Open() lays out are BaseSize() plus, for each attachment,
    // AttachmentSize() of its file and the bytes the file holds.
    qint64 BaseSize() const;
    qint64 AttachmentSize(const QString& filePath, qint64 fileBytes) const;

private:
    QByteArray Header() const;
    QByteArray PartHeader(const QString& filePath) const;
    QByteArray Closing() const;

    QString m_subject;
    QString m_sender;
    QStringList m_recipients;
    QStringList m_attachments;
    QByteArray m_date;
    QByteArray m_id;
    QByteArray m_boundary;
};
