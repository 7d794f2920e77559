/*
 * Loads a regular file's bytes under a size limit, raising EFOpenError through CannotOpen at each
 * failed check. It then decodes them by byte-order mark (UTF-8, UTF-16LE or UTF-16BE, else
 * Windows-1252 through AnsiBytesToText) and rewrites every line end as CR LF. LoadTextFile chains
 * LoadFileBytes and DecodeTextLines, and JoinTextLines runs the same line joining on 8-bit text.
 */
#include "fiscal/common/TextFile.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace {

[[noreturn]] void CannotOpen(const std::filesystem::path& path, std::u16string_view reason)
{
    throw EFOpenError(Concat(u"Cannot open file \"", Utf8BytesToTextReplacing(path.string()), u"\". ", reason));
}

std::u16string DecodeByMark(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return Utf8BytesToTextReplacing(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return Utf16BytesToText(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF"))
        return Utf16BytesToText(bytes.substr(2), true);
    return AnsiBytesToText(bytes);
}

// Every line of text followed by CR LF: lines end at CR, LF or CR LF.
template <class Char>
std::basic_string<Char> JoinLines(std::basic_string_view<Char> text)
{
    std::basic_string<Char> lines;
    // Reserves room for one added unit per 32 characters plus a final CR LF, so most texts append
    // without growing again.
    lines.reserve(text.size() + text.size() / 32 + 2);
    const Char cr = '\r';
    const Char lf = '\n';
    std::size_t copied = 0;
    // The next CR and the next LF, each looked for again once passed.
    std::size_t nextCr = text.find(cr);
    std::size_t nextLf = text.find(lf);
    for (std::size_t i = std::min(nextCr, nextLf); i != text.npos; i = std::min(nextCr, nextLf)) {
        lines.append(text.substr(copied, i - copied));
        lines.push_back(cr);
        lines.push_back(lf);
        // For "a\r\nb", i = 1 is a CR followed by LF, so copied becomes 3 and the pair yields a
        // single CR LF; a lone CR or LF advances by 1.
        copied = i + (text[i] == cr && i + 1 < text.size() && text[i + 1] == lf ? 2 : 1);
        // Only a position already passed is looked for again, so the LF of a CR LF pair (at copied
        // - 1) is skipped rather than taken as a second line end.
        if (nextCr < copied)
            nextCr = text.find(cr, copied);
        if (nextLf < copied)
            nextLf = text.find(lf, copied);
    }
    lines.append(text.substr(copied));
    // An empty text stays empty; a text ending in CR or LF already got its CR LF inside the loop.
    if (!text.empty() && text.back() != cr && text.back() != lf) {
        lines.push_back(cr);
        lines.push_back(lf);
    }
    return lines;
}

} // namespace

std::string LoadFileBytes(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        CannotOpen(path, AnsiBytesToText(error.message()));
    // Refuses directories, FIFOs, devices and sockets before any attempt to open them.
    if (!std::filesystem::is_regular_file(status))
        CannotOpen(path, u"Not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        CannotOpen(path, AnsiBytesToText(error.message()));
    if (size > kMaxFileSize)
        CannotOpen(path, u"File too large");

    std::ifstream file(path, std::ios::binary);
    if (!file)
        CannotOpen(path, u"Access denied");
    // Read to the end, so that a file still growing beyond the limit is refused too;
    // one byte more than the size tells whether it grew.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t read = 0;
    while (file) {
        if (read == bytes.size())
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxFileSize + 1));
        file.read(bytes.data() + read, static_cast<std::streamsize>(bytes.size() - read));
        read += static_cast<std::size_t>(file.gcount());
        if (read > kMaxFileSize)
            CannotOpen(path, u"File too large");
    }
    // Drops the spare byte and any unfilled room.
    bytes.resize(read);
    // Reaching the end sets eof and fail, which is the normal way out of the loop; only bad counts
    // as an error.
    if (file.bad())
        CannotOpen(path, u"Read error");
    return bytes;
}

std::u16string DecodeTextLines(std::string_view bytes)
{
    // Kept as a named string because JoinLines reads it through a view.
    const std::u16string text = DecodeByMark(bytes);
    return JoinLines(std::u16string_view(text));
}

std::string JoinTextLines(std::string_view text)
{
    return JoinLines(text);
}

std::u16string LoadTextFile(const std::filesystem::path& path)
{
    return DecodeTextLines(LoadFileBytes(path));
}
