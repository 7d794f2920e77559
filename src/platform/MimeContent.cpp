/*
 * Holds a message as an ordered list of segments, each either literal text or an opened regular
 * file, and hands it out piece by piece through Next. Size is summed as segments are added. A file
 * counts as the base64 size of the bytes it held then, so the total is known before any file is
 * read. Next moves each text out whole and turns each file into base64 pieces of at most 1024
 * lines, closing the file when it is done.
 */
#include "platform/MimeContent.h"

#include "platform/MimeEncoding.h"
#include "platform/PlatformException.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes read at a time: 1024 whole base64 lines.
constexpr qint64 kChunk = 57 * 1024;

// The next size bytes of the file, read in full: a short read in the middle
// would put base64 padding inside the attachment. Fewer when the file ends first.
QByteArray ReadChunk(QFile& file, qint64 size)
{
    QByteArray chunk(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(chunk.data() + done, size - done);
        if (got <= 0)
            break;
        done += got;
    }
    // On end of file or a read error the chunk is cut to what arrived; Next tells the two apart by
    // the file's error state.
    chunk.truncate(done);
    return chunk;
}

} // namespace

MimeContent::MimeContent() = default;
MimeContent::MimeContent(MimeContent&&) noexcept = default;
MimeContent& MimeContent::operator=(MimeContent&&) noexcept = default;
MimeContent::~MimeContent() = default;

void MimeContent::AddText(const QByteArray& text)
{
    m_size += text.size();
    m_segments.push_back({text, nullptr, QString()});
}

void MimeContent::AddFile(const QString& path)
{
    const auto fail = [&path](const QString& reason) {
        throw PlatformException("Could not open " + PlatformException::Visible(path) + ": " + reason);
    };
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and the S_ISREG test below
    // then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail("not a regular file");
    }
    auto file = std::make_unique<QFile>();
    // After a successful open the QFile owns the descriptor and closes it; only on failure is it
    // closed here.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(file->errorString());
    }
    m_size += MimeBase64LinesSize(status.st_size);
    m_segments.push_back({QByteArray(), std::move(file), path, status.st_size});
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
        // A file of zero bytes goes straight to the reset below and yields no piece, which matches
        // its base64 size of 0.
        if (segment.FileLeft > 0) {
            const qint64 wanted = std::min(segment.FileLeft, kChunk);
            const QByteArray chunk = ReadChunk(*segment.File, wanted);
            if (segment.File->error() != QFileDevice::NoError)
                throw PlatformException("Could not read " + PlatformException::Visible(segment.Path) + ": "
                                        + segment.File->errorString());
            if (chunk.size() < wanted)
                throw PlatformException(PlatformException::Visible(segment.Path) + " became shorter while it was sent");
            segment.FileLeft -= chunk.size();
            piece = MimeBase64Lines(chunk);
            return true;
        }
        segment.File.reset();
        ++m_next;
    }
    return false;
}
