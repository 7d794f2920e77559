#pragma once

#include "platform/MimeMessage.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes bytes to the file name of folder; returns its path.
inline QString WriteTestFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    return file.fileName();
}

// A message without attachments from account to account.
inline MimeMessage AddressedMessage(const QString& account, const QString& subject = "12345678000195")
{
    MimeMessage message;
    message.SetSubject(subject);
    message.SetSender(account);
    message.SetRecipients(account);
    return message;
}
