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
    // Opens the file, which goes out in base64 lines: the bytes it holds now,
    // whatever is written to it later. Raises PlatformException when it cannot
    // be opened or is no regular file; the open never waits, so a pipe that no
    // one writes is refused too.
    void AddFile(const QString& path);

    // The bytes the pieces add up to.
    qint64 Size() const { return m_size; }

    // Fills the next piece; false when the message is complete. Raises
    // PlatformException when a file cannot be read or has become shorter.
    bool Next(QByteArray& piece);

private:
    struct Segment {
        QByteArray Text;
        std::unique_ptr<QFile> File;
        QString Path;
        qint64 FileLeft = 0;  // bytes of the file still to go
    };

    std::vector<Segment> m_segments;
    std::size_t m_next = 0;
    qint64 m_size = 0;
};
