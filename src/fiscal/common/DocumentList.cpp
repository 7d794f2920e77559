#include "fiscal/common/DocumentList.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/TextFile.h"

#include <optional>

namespace {

struct TByteRange {
    std::size_t Start;
    std::size_t End;
};

// The first declaration ("<?" to the next "?>") of a byte text, where
// ExtractXmlDeclaration finds it in the widened text. Its bytes are ASCII, so
// in valid UTF-8 it also lies where it lies in the decoded text.
std::optional<TByteRange> DeclarationOf(std::string_view bytes)
{
    const std::size_t start = bytes.find("<?");
    const std::size_t end = start == std::string_view::npos ? start : bytes.find("?>", start + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return TByteRange{start, end + 2};
}

// DocumentListText of the widened bytes (which narrowing gives back).
std::string ListTextOfBytes(std::string bytes)
{
    if (!BytesDeclareUtf8Encoding(bytes))
        return bytes;
    const std::optional<TByteRange> declaration = DeclarationOf(bytes);
    const std::string_view all(bytes);
    const std::string_view head = declaration ? all.substr(0, declaration->Start) : all;
    const std::string_view tail = declaration ? all.substr(declaration->End) : std::string_view();
    const std::string_view declared =
        declaration ? all.substr(declaration->Start, declaration->End - declaration->Start) : std::string_view();
    // The declaration starts and ends with ASCII bytes, so the bytes are UTF-8
    // exactly when it and both sides of it are.
    std::string text;
    text.reserve(bytes.size());
    if (TryAppendUtf8AsAnsiBytes(text, head) && IsStrictUtf8(declared) && TryAppendUtf8AsAnsiBytes(text, tail))
        return text;
    if (declaration)
        bytes.erase(declaration->Start, declaration->End - declaration->Start);
    return bytes;
}

} // namespace

std::string DocumentListText(std::u16string_view text)
{
    return ListTextOfBytes(TextToAnsiBytes(text));
}

std::string DocumentFileListText(const std::filesystem::path& file, const TDocumentKind& kind)
{
    std::string bytes = LoadFileBytes(file);
    if (!kind.AddsUtf8Declaration || DeclarationOf(bytes))
        return ListTextOfBytes(std::move(bytes));
    // Behind the UTF-8 declaration, which the list's cut removes again.
    return Utf8BytesToAnsiBytes(bytes);
}
