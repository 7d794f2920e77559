#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "fiscal/common/DocumentList.h"
#include "fiscal/common/FiscalDocument.h"
#include "fiscal/cte/pcteCTe.h"

class TCTeHolder;
class TConhecimentos;

// One transport document of a loaded file: its model and the text it was read from.
class Conhecimento : public TFiscalDocument {
public:
    // CT-e OS, GTV-e and CT-e files, in that order: the first form whose
    // document end tag occurs in a file cuts it, CT-e when none does. No
    // namespace is removed.
    static const TDocumentKind Kind;

    // A new document with the presets of the owning list's holder.
    explicit Conhecimento(const TConhecimentos& Collection2);

    pcteCTe::TCTe CTe;

    // Reads the text of one document into CTe; raises the reader's errors.
    bool LerXML(std::u16string_view AXML);
    void SetXML(std::u16string_view value) { LerXML(value); }
    // Reads one document of a loaded file's plain text, which it shares,
    // within the budget of the load (none: the document is the load).
    void LerDocumento(std::shared_ptr<const std::string> file, std::string_view document, TTextEncoding encoding,
                      std::shared_ptr<TReadBudget> budget);
};

// The transport documents of the holder: loads files and splits them into documents.
class TConhecimentos : public TDocumentList<TConhecimentos, Conhecimento, TCTeHolder> {
public:
    // Raises ECTeHolderException when there is no owning holder.
    explicit TConhecimentos(TCTeHolder* AOwner);

    // The holder that owns the list.
    const TCTeHolder& CTeHolder() const { return Owner(); }

    Conhecimento& Items(int index) { return ItemAt(index); }
    const Conhecimento& Items(int index) const { return ItemAt(index); }
};
