#pragma once

#include <chrono>
#include <filesystem>

// Moves a file, replacing a file of the same name at the target. Returns
// whether the move happened; never raises.
bool MoveFileReplacing(const std::filesystem::path& from, const std::filesystem::path& to) noexcept;

// Whether a file of the watched folder may be read in this cycle.
enum class FileReadiness {
    Ready,        // a regular file, small enough, not modified lately
    BeingWritten, // modified moments ago: left alone until a later cycle
    Unreadable,   // not a regular file, too large, or gone: no loader opens it
};

inline constexpr std::chrono::seconds kSettleTime{5};
inline constexpr std::uintmax_t kMaxReadableSize = 256u * 1024u * 1024u;

FileReadiness CheckFileReadiness(const std::filesystem::path& file,
                                 std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now());
