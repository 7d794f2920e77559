#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "fiscal/common/DocumentList.h"
#include "fiscal/common/FiscalDocument.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/nfe/pcnNFe.h"

class TNFeHolder;
class TNotasFiscais;

// One NF-e document of a loaded file: its model and the text it was read from.
class NotaFiscal : public TFiscalDocument {
public:
    // NF-e files: documents end with "</NFe>", wrapped ones with "</nfeProc>"
    // or "</procNFe>"; a file without a declaration is taken as UTF-8; the
    // NF-e default namespace declaration is removed before reading.
    static const TDocumentKind Kind;

    // A new document with the presets of the owning list's holder.
    explicit NotaFiscal(const TNotasFiscais& Collection2);

    pcnNFe::TNFe NFe;

    // Reads the text of one document into NFe; raises the reader's errors.
    bool LerXML(std::u16string_view AXML);
    // The same for a text given as its bytes, each one character (as a file
    // loaded by the list gives them).
    bool LerXML(std::string_view AXML);
    void SetXML(std::u16string_view value) { LerXML(value); }

private:
    bool Ler(std::u16string texto);
};

// The NF-e documents of the holder: loads files and splits them into documents.
class TNotasFiscais : public TDocumentList<TNotasFiscais, NotaFiscal, TNFeHolder> {
public:
    // Raises ENFeHolderException when there is no owning holder.
    explicit TNotasFiscais(TNFeHolder* AOwner);

    // Appends the documents of the stream's whole content, read from its start
    // as bytes, each one character; unlike a file load it adds no declaration
    // and sets no NomeArq. True when the list holds any documents afterwards.
    bool LoadFromStream(std::istream& AStream) { return LoadFromString(ReadStreamAsAnsiText(AStream)); }

    NotaFiscal& Items(int index) { return ItemAt(index); }
    const NotaFiscal& Items(int index) const { return ItemAt(index); }
};
