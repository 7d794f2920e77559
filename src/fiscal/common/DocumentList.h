#pragma once

#include "fiscal/common/DocumentKind.h"
#include "fiscal/common/DocumentPieces.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/ReadBudget.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/common/XmlDocumentText.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The documents of a kind that a holder keeps: a list that loads files and
// cuts the plain form of their text into documents (TDocumentPieces), one Item
// per document, read by the item's LerDocumento within one budget for the
// load (ReadBudget.h). Derived is the kind's list
// class (the items are built from it); Item is built as Item(const Derived&)
// and has the kind's description as Item::Kind.
template <class Derived, class Item, class Holder>
class TDocumentList {
public:
    TDocumentList(const TDocumentList&) = delete;
    TDocumentList& operator=(const TDocumentList&) = delete;

    const Holder& Owner() const { return FOwner; }

    Item& Add() { return FItems.ItemAt(FItems.Add(std::make_unique<Item>(static_cast<const Derived&>(*this)))); }
    // Indexes count from 0; one outside the list raises EListError.
    Item& ItemAt(int index) { return FItems.ItemAt(index); }
    const Item& ItemAt(int index) const { return FItems.ItemAt(index); }
    int Count() const { return FItems.Count(); }
    void Clear() { FItems.Clear(); }

    // Appends the documents of a file; true when the list holds any afterwards.
    // File errors and the reader's errors propagate, ending the load with the
    // items added so far; NomeArq is set only when the whole file was read.
    bool LoadFromFile(const std::filesystem::path& CaminhoArquivo)
    {
        const int before = Count();
        const bool loaded = LoadPieces(PlainXmlOfBytes(LoadFileBytes(CaminhoArquivo)));
        if (loaded)
            for (int i = before; i < Count(); ++i)
                ItemAt(i).NomeArq = CaminhoArquivo;
        return loaded;
    }

    // Appends the documents of a text; true when the list holds any afterwards.
    bool LoadFromString(std::u16string_view AXMLString) { return LoadPieces(PlainXmlOfText(AXMLString)); }

    // Appends the documents of a stream's whole content, read from its start
    // as a file's bytes; no file name is kept.
    bool LoadFromStream(std::istream& AStream) { return LoadPieces(PlainXmlOfBytes(ReadWholeStream(AStream))); }

protected:
    explicit TDocumentList(Holder& AOwner) : FOwner(AOwner) {}
    ~TDocumentList() = default;

private:
    // The documents share the text they were cut from, and one budget.
    bool LoadPieces(TXmlText plain)
    {
        const auto text = std::make_shared<const std::string>(std::move(plain.Bytes));
        const auto budget = std::make_shared<TReadBudget>(TReadBudget::ForLoad(text->size()));
        TDocumentPieces pieces(*text, Item::Kind, plain.Encoding);
        while (const std::optional<std::string_view> piece = pieces.Next())
            Add().LerDocumento(text, *piece, plain.Encoding, budget);
        return Count() > 0;
    }

    Holder& FOwner;
    TFiscalObjectList<Item> FItems;
};
