#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QFile;

// The bytes of one MIME message, produced piece by piece so that attached
// files are read and encoded as they are sent, never held whole.
class MimeContent {
public:
    MimeContent();
    MimeContent(MimeContent&&) noexcept;
    MimeContent& operator=(MimeContent&&) noexcept;
    ~MimeContent();

    void AddText(const QByteArray& text);
    // Opens the file, which goes out in base64 lines. Raises PlatformException
    // when it cannot be opened or is no regular file; the open never waits, so
    // a pipe that no one writes is refused too.
    void AddFile(const QString& path);

    // Fills the next piece; false when the message is complete. Raises
    // PlatformException when a file cannot be read.
    bool Next(QByteArray& piece);

private:
    struct Segment {
        QByteArray Text;
        std::unique_ptr<QFile> File;
        QString Path;
    };

    std::vector<Segment> m_segments;
    std::size_t m_next = 0;
};
