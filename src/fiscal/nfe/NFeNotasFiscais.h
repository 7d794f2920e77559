#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fiscal/common/DocumentList.h"
#include "fiscal/common/FiscalDocument.h"
#include "fiscal/nfe/pcnNFe.h"

class TNFeHolder;
class TNotasFiscais;

// One NF-e document of a loaded file: its model and the text it was read from.
class NotaFiscal : public TFiscalDocument {
public:
    // NF-e files: documents end with "</NFe>", wrapped ones with "</nfeProc>"
    // or "</procNFe>"; the NF-e default namespace declaration is removed
    // before reading.
    static const TDocumentKind Kind;

    // A new document with the presets of the owning list's holder.
    explicit NotaFiscal(const TNotasFiscais& Collection2);

    pcnNFe::TNFe NFe;

    // Reads the text of one document into NFe; raises the reader's errors.
    bool LerXML(std::u16string_view AXML);
    void SetXML(std::u16string_view value) { LerXML(value); }
    // Reads one document of a loaded file's plain text, which it shares,
    // within the budget of the load (none: the document is the load).
    void LerDocumento(std::shared_ptr<const std::string> file, std::string_view document, TTextEncoding encoding,
                      std::shared_ptr<TReadBudget> budget);
};

// The NF-e documents of the holder: loads files and splits them into documents.
class TNotasFiscais : public TDocumentList<TNotasFiscais, NotaFiscal, TNFeHolder> {
public:
    // Raises ENFeHolderException when there is no owning holder.
    explicit TNotasFiscais(TNFeHolder* AOwner);

    NotaFiscal& Items(int index) { return ItemAt(index); }
    const NotaFiscal& Items(int index) const { return ItemAt(index); }
};
