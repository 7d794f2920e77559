#include "platform/MimeContent.h"

#include "platform/MimeEncoding.h"
#include "platform/PlatformException.h"

#include <QFile>

namespace {

// Bytes read at a time: 1024 whole base64 lines.
constexpr qint64 kChunk = 57 * 1024;

// A whole chunk unless the file ends first: a short read in the middle would
// put base64 padding inside the attachment.
QByteArray ReadChunk(QFile& file)
{
    QByteArray chunk = file.read(kChunk);
    while (!chunk.isEmpty() && chunk.size() < kChunk) {
        const QByteArray more = file.read(kChunk - chunk.size());
        if (more.isEmpty())
            break;
        chunk += more;
    }
    return chunk;
}

} // namespace

MimeContent::MimeContent() = default;
MimeContent::MimeContent(MimeContent&&) noexcept = default;
MimeContent& MimeContent::operator=(MimeContent&&) noexcept = default;
MimeContent::~MimeContent() = default;

void MimeContent::AddText(const QByteArray& text)
{
    m_segments.push_back({text, nullptr});
}

void MimeContent::AddFile(std::unique_ptr<QFile> file)
{
    m_segments.push_back({QByteArray(), std::move(file)});
}

bool MimeContent::Next(QByteArray& piece)
{
    while (m_next < m_segments.size()) {
        Segment& segment = m_segments[m_next];
        if (!segment.File) {
            piece = std::move(segment.Text);
            ++m_next;
            return true;
        }
        const QByteArray chunk = ReadChunk(*segment.File);
        if (!chunk.isEmpty()) {
            piece = MimeBase64Lines(chunk);
            return true;
        }
        if (segment.File->error() != QFileDevice::NoError)
            throw PlatformException("Could not read " + PlatformException::Visible(segment.File->fileName()) + ": " + segment.File->errorString());
        segment.File.reset();
        ++m_next;
    }
    return false;
}
