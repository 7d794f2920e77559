#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/nfe/pcnNFe.h"

class TNFeHolder;
class TNotasFiscais;

// One NF-e document of a loaded file: its model and the text it was read from.
class NotaFiscal {
public:
    // A new document with the presets of the owning list's holder.
    explicit NotaFiscal(const TNotasFiscais& Collection2);
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    pcnNFe::TNFe NFe;
    // Path of the file the document came from; empty until a file load sets it.
    std::filesystem::path NomeArq;

    // Reads the text of one document into NFe; raises the reader's errors.
    bool LerXML(std::u16string_view AXML);

    // The document as loaded, in UTF-8 form.
    const std::u16string& XMLOriginal() const { return FXMLOriginal; }
    void SetXMLOriginal(std::u16string_view value);
    // XMLOriginal when it holds a signature, else empty.
    const std::u16string& XMLAssinado() const;
    const std::u16string& XML() const { return FXMLOriginal; }
    void SetXML(std::u16string_view value) { LerXML(value); }

private:
    std::u16string FXMLOriginal;
    bool FAssinado = false;
};

// The NF-e documents of the holder: loads files and splits them into documents.
class TNotasFiscais {
public:
    // Raises ENFeHolderException when there is no owning holder.
    explicit TNotasFiscais(TNFeHolder* AOwner);
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    const TNFeHolder& Owner() const { return *FOwner; }

    NotaFiscal& Add();
    // Indexes count from 0; one outside the list raises EListError.
    NotaFiscal& Items(int index) { return FItems.ItemAt(index); }
    const NotaFiscal& Items(int index) const { return FItems.ItemAt(index); }
    int Count() const { return FItems.Count(); }
    void Clear() { FItems.Clear(); }

    // Appends the documents of a file; true when the list holds any afterwards.
    // File errors and the reader's errors propagate; NomeArq is set only when
    // the whole file was read.
    bool LoadFromFile(const std::filesystem::path& CaminhoArquivo);
    // Appends the documents of a text; true when the list holds any afterwards.
    bool LoadFromString(std::u16string_view AXMLString);

private:
    TNFeHolder* FOwner;
    TFiscalObjectList<NotaFiscal> FItems;
};
