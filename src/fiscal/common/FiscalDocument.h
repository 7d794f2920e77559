#pragma once

#include "fiscal/common/DocumentKind.h"

#include <filesystem>
#include <string>
#include <string_view>

// The text side of one document of a loaded file: the text it was read from
// and the file it came from. Each kind's item adds its model and LerXML.
class TFiscalDocument {
public:
    // Path of the file the document came from; empty until a file load sets it.
    std::filesystem::path NomeArq;

    // The document as loaded, in UTF-8 form (made when first asked for).
    const std::u16string& XMLOriginal() const;
    void SetXMLOriginal(std::u16string_view value);
    // XMLOriginal when it holds a signature, else empty.
    const std::u16string& XMLAssinado() const;
    const std::u16string& XML() const { return XMLOriginal(); }

protected:
    TFiscalDocument() = default;
    ~TFiscalDocument() = default;
    TFiscalDocument(const TFiscalDocument&) = delete;
    TFiscalDocument& operator=(const TFiscalDocument&) = delete;

    // Stores AXML as XMLOriginal and gives the text the kind's reader reads:
    // its entities decoded (in UTF-8 form when it declares UTF-8), without
    // the kind's namespace declaration.
    std::u16string PrepareForReading(std::u16string_view AXML, const TDocumentKind& kind);
    // The same for a text given as its bytes, each widened to one character:
    // what the first gives for the widened bytes, without widening them.
    std::u16string PrepareForReading(std::string_view bytes, const TDocumentKind& kind);

private:
    // The text the kind's reader reads, from the text narrowed.
    static std::u16string ReadingText(std::string_view bytes, const TDocumentKind& kind);

    // Keeps value until XMLOriginal is first asked for: narrowed into
    // FLoadedBytes when narrowing loses nothing, else in FXMLOriginal.
    void Keep(std::u16string_view value, std::string narrowed);
    // Keeps the widened bytes as the document as loaded.
    void KeepBytes(std::string bytes);

    // The UTF-8 form once asked for.
    mutable std::u16string FXMLOriginal;
    mutable std::string FLoadedBytes;
    mutable bool FInUtf8Form = true;
};
