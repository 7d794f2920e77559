#pragma once

#include "fiscal/common/DocumentKind.h"
#include "fiscal/common/ReadBudget.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/XmlEncoding.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// The text side of one document of a loaded file: the text it was read from
// and the file it came from. Each kind's item adds its model and its reading.
class TFiscalDocument {
public:
    // Path of the file the document came from; empty until a file load sets it.
    std::filesystem::path NomeArq;

    // The document as loaded, in UTF-8 form: behind the UTF-8 declaration,
    // its UTF-8 bytes one character each (made when first asked for).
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

    // Keeps the document, a piece of a file's plain text (shared, not
    // copied), as XMLOriginal and gives the text the kind's reader reads, in
    // the same encoding: its entities decoded, its line ends LF, without the
    // kind's namespace declaration.
    std::string PrepareForReading(std::shared_ptr<const std::string> file, std::string_view document,
                                  TTextEncoding encoding, const TDocumentKind& kind);

    // Reads a document, a piece of a file's plain text, into model with the
    // kind's Reader, within the load's budget (none: the document's own).
    template <class Reader, class Model>
    void ReadDocument(Model& model, const TDocumentKind& kind, std::shared_ptr<const std::string> file,
                      std::string_view document, TTextEncoding encoding, std::shared_ptr<TReadBudget> budget)
    {
        Reader reader(model);
        reader.Leitor.SetBudget(std::move(budget));
        reader.Leitor.SetArquivo(PrepareForReading(std::move(file), document, encoding, kind), encoding);
        reader.LerXml();
    }

    // Reads a document given as native text.
    template <class Reader, class Model>
    void ReadText(Model& model, const TDocumentKind& kind, std::u16string_view xml)
    {
        TXmlText plain = PlainXmlOfText(xml);
        const auto text = std::make_shared<const std::string>(std::move(plain.Bytes));
        ReadDocument<Reader>(model, kind, text, *text, plain.Encoding, nullptr);
    }

private:
    // The document's plain text until XMLOriginal is first asked for.
    mutable std::shared_ptr<const std::string> FFile;
    mutable std::string_view FDocument;
    TTextEncoding FEncoding = TTextEncoding::Utf8;
    // XMLOriginal once asked for, or as set.
    mutable std::u16string FXMLOriginal;
    mutable bool FInUtf8Form = true;
};
