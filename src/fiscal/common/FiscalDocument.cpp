/*
 * Holds a document's XML either as text set directly or as a view into a shared file buffer. The
 * const XMLOriginal lazily turns either form into cached UTF-8 text, and it changes the cache as
 * it does so. PrepareForReading records the buffer and returns a normalized copy for parsing.
 */
#include "fiscal/common/FiscalDocument.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextSearch.h"

#include <algorithm>

namespace {

// Every occurrence of piece (when not empty) removed, in place.
void EraseAll(std::string& text, std::string_view piece)
{
    constexpr std::size_t npos = std::string::npos;
    if (piece.empty())
        return;
    std::size_t at = FindBytes(text, piece);
    if (at == npos)
        return;
    // kept is the write position; each stretch between matches is copied down over the removed
    // bytes, e.g. removing "ab" from "xabyab" leaves "xy".
    std::size_t kept = at;
    while (at != npos) {
        const std::size_t from = at + piece.size();
        at = FindBytes(text, piece, from);
        const std::size_t end = at == npos ? text.size() : at;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(end),
                  text.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += end - from;
    }
    text.resize(kept);
}

// Line ends as XML reads them: CR LF and a lone CR become LF.
void UseLineFeeds(std::string& text)
{
    std::size_t kept = text.find('\r');
    if (kept == std::string::npos)
        return;
    for (std::size_t i = kept; i < text.size(); ++i) {
        // A CR followed by LF is dropped and the LF is copied on the next step; a lone CR, even at
        // the end, becomes LF.
        if (text[i] != '\r')
            text[kept++] = text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            text[kept++] = '\n';
    }
    text.resize(kept);
}

} // namespace

void TFiscalDocument::SetXMLOriginal(std::u16string_view value)
{
    // With the file view gone, XMLOriginal re-encodes this text as UTF-8 on its first read.
    FFile.reset();
    FDocument = {};
    FXMLOriginal = value;
    FInUtf8Form = false;
}

const std::u16string& TFiscalDocument::XMLOriginal() const
{
    // Converts the file bytes once and then releases the shared buffer, so later reads use the
    // cache.
    if (FFile) {
        FXMLOriginal = AnsiBytesToText(Utf8XmlBytes(FDocument, FEncoding));
        FInUtf8Form = true;
        FFile.reset();
        FDocument = {};
    } else if (!FInUtf8Form) {
        FXMLOriginal = EncodeXmlAsUtf8(FXMLOriginal);
        FInUtf8Form = true;
    }
    return FXMLOriginal;
}

const std::u16string& TFiscalDocument::XMLAssinado() const
{
    static const std::u16string none;
    // The static empty string outlives the call, so the returned reference stays valid.
    return HasSignatureElement(XMLOriginal()) ? FXMLOriginal : none;
}

std::string TFiscalDocument::PrepareForReading(std::shared_ptr<const std::string> file, std::string_view document,
                                               TTextEncoding encoding, const TDocumentKind& kind)
{
    FFile = std::move(file);
    FDocument = document;
    FEncoding = encoding;
    FXMLOriginal.clear();
    std::string text = DecodeDocumentEntities(document, encoding);
    UseLineFeeds(text);
    EraseAll(text, kind.NamespaceDeclaration);
    return text;
}
