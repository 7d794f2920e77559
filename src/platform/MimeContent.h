#pragma once

#include <QByteArray>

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
    // The file, open for reading, goes out in base64 lines.
    void AddFile(std::unique_ptr<QFile> file);

    // Fills the next piece; false when the message is complete. Raises
    // PlatformException when a file cannot be read.
    bool Next(QByteArray& piece);

private:
    struct Segment {
        QByteArray Text;
        std::unique_ptr<QFile> File;
    };

    std::vector<Segment> m_segments;
    std::size_t m_next = 0;
};
