#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/nfe/pcnEventoNFe.h"

namespace pcnEventoNFe {

// One event as loaded, with the first reply entry found with it.
struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEvento RetInfEvento;
    std::u16string XML;  // the whole text the item was loaded from
};
using TInfEventoCollection = TFiscalObjectList<TInfEventoCollectionItem>;

// The NF-e event holder: each load appends at most one event to Evento.
class TEventoNFe {
public:
    std::int64_t idLote = 0;
    TInfEventoCollection Evento;
    std::u16string Versao;

    // LerXMLFromString of the file's text, read as lines
    // (PlainXmlOfFileLines); a file that cannot be read raises EFOpenError.
    bool LerXML(const std::filesystem::path& CaminhoArquivo);
    // True when the text holds an event or a reply to one: one item is then
    // appended, made of the first event and the first reply entry. Otherwise
    // false, and Evento is left as it was.
    bool LerXMLFromString(std::u16string AXML);

private:
    // The same for a text in its plain form; the item's XML is AXML, or
    // that text when none is given.
    bool Ler(TXmlText texto, std::optional<std::u16string> AXML);
};

}  // namespace pcnEventoNFe
