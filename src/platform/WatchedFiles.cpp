#include "platform/WatchedFiles.h"

namespace fs = std::filesystem;

bool MoveFileReplacing(const fs::path& from, const fs::path& to) noexcept
{
    std::error_code ec;
    if (fs::is_directory(to, ec))
        return false; // a file never replaces a folder
    fs::rename(from, to, ec);
    return !ec;
}

FileReadiness CheckFileReadiness(const fs::path& file, fs::file_time_type now)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::is_regular_file(status))
        return FileReadiness::Unreadable;
    const auto size = fs::file_size(file, ec);
    if (ec || size > kMaxReadableSize)
        return FileReadiness::Unreadable;
    const auto modified = fs::last_write_time(file, ec);
    if (ec)
        return FileReadiness::Unreadable;
    if (modified > now - kSettleTime)
        return FileReadiness::BeingWritten;
    return FileReadiness::Ready;
}
