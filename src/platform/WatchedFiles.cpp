#include "platform/WatchedFiles.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

bool MoveFileReplacing(const fs::path& from, const fs::path& to) noexcept
{
    // Mostly nothing is in the way: one call, which never replaces anything.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Something is there, or the file system cannot say so in that call.
    if (errno != EEXIST && errno != EINVAL && errno != ENOSYS)
        return false;
    std::error_code ec;
    if (fs::is_directory(to, ec))
        return false; // nothing replaces a folder
    fs::rename(from, to, ec);
    return !ec;
}

FileReadiness CheckFileReadiness(const fs::path& file, fs::file_time_type now)
{
    // One look at the file gives its kind, size and age together.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)
        || static_cast<std::uintmax_t>(status.st_size) > kMaxReadableSize)
        return FileReadiness::Unreadable;
    const std::chrono::system_clock::time_point modified(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    if (std::chrono::file_clock::from_sys(modified) > now - kSettleTime)
        return FileReadiness::BeingWritten;
    return FileReadiness::Ready;
}
