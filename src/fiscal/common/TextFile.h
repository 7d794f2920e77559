#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Files larger than this are not read.
inline constexpr std::uintmax_t kMaxFileSize = 256u * 1024u * 1024u;

// The whole content of a regular file. A file that is missing, unreadable, not
// a regular file (directory, FIFO, device, socket) or larger than
// kMaxFileSize raises EFOpenError.
std::string LoadFileBytes(const std::filesystem::path& path);

// Text from file bytes, read as lines: a byte-order mark selects UTF-8 (each
// invalid sequence one U+FFFD), UTF-16LE or UTF-16BE and is dropped; other
// bytes are widened from Windows-1252. Lines end at CR, LF or CR LF, and every
// line, the last one too, is followed by CR LF.
std::u16string DecodeTextLines(std::string_view bytes);

// DecodeTextLines of the file's bytes.
std::u16string LoadTextFile(const std::filesystem::path& path);

// The lines of an 8-bit text as DecodeTextLines joins them: each line, the
// last one too, followed by CR LF.
std::string JoinTextLines(std::string_view text);
