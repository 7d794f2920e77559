#include "fiscal/common/FiscalDocument.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextSearch.h"

#include <algorithm>

namespace {

// Every occurrence of piece (when not empty) removed, as ReplaceAllIfPresent
// does, in place.
void EraseAll(std::u16string& text, std::u16string_view piece)
{
    constexpr std::size_t npos = std::u16string::npos;
    if (piece.empty())
        return;
    auto find = [&](std::size_t from) { return FindPattern(text, piece, from); };
    std::size_t at = find(0);
    if (at == npos)
        return;
    std::size_t kept = at;
    while (at != npos) {
        const std::size_t from = at + piece.size();
        at = find(from);
        const std::size_t end = at == npos ? text.size() : at;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(end),
                  text.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += end - from;
    }
    text.resize(kept);
}

} // namespace

void TFiscalDocument::SetXMLOriginal(std::u16string_view value)
{
    Keep(value, TextToAnsiBytes(value));
}

void TFiscalDocument::Keep(std::u16string_view value, std::string narrowed)
{
    // Narrowing loses a character only where it writes "?" for another one.
    const bool exact = std::equal(value.begin(), value.end(), narrowed.begin(),
                                  [](char16_t c, char b) { return b != '?' || c == u'?'; });
    if (exact) {
        KeepBytes(std::move(narrowed));
        return;
    }
    FLoadedBytes = std::string();
    FXMLOriginal = value;
    FInUtf8Form = false;
}

void TFiscalDocument::KeepBytes(std::string bytes)
{
    FLoadedBytes = std::move(bytes);
    FXMLOriginal = std::u16string();
    FInUtf8Form = false;
}

const std::u16string& TFiscalDocument::XMLOriginal() const
{
    if (!FInUtf8Form) {
        FXMLOriginal = EncodeXmlAsUtf8(FLoadedBytes.empty() ? FXMLOriginal : AnsiBytesToText(FLoadedBytes));
        FLoadedBytes = std::string();
        FInUtf8Form = true;
    }
    return FXMLOriginal;
}

const std::u16string& TFiscalDocument::XMLAssinado() const
{
    static const std::u16string none;
    return HasSignatureElement(XMLOriginal()) ? FXMLOriginal : none;
}

std::u16string TFiscalDocument::PrepareForReading(std::u16string_view AXML, const TDocumentKind& kind)
{
    std::string bytes = TextToAnsiBytes(AXML);
    std::u16string text = ReadingText(bytes, kind);
    Keep(AXML, std::move(bytes));
    return text;
}

std::u16string TFiscalDocument::PrepareForReading(std::string_view bytes, const TDocumentKind& kind)
{
    std::u16string text = ReadingText(bytes, kind);
    KeepBytes(std::string(bytes));
    return text;
}

std::u16string TFiscalDocument::ReadingText(std::string_view bytes, const TDocumentKind& kind)
{
    // Narrowing keeps every ASCII character where it was, so the narrowed
    // text declares UTF-8 exactly when the text does.
    std::u16string text = TranslateXmlEntities(bytes, true, BytesDeclareUtf8Encoding(bytes));
    EraseAll(text, kind.NamespaceDeclaration);
    return text;
}
