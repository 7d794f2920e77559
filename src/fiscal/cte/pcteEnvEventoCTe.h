#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/XmlEncoding.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/cte/pcteEventoCTe.h"

namespace pcteEventoCTe {

// An event with its signature and the first reply entry found with it.
struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEvento RetInfEvento;
};
using TInfEventoCollection = TFiscalObjectList<TInfEventoCollectionItem>;

// Holds the CT-e events read for the life of the program.
class TEventoCTe {
public:
    std::int64_t idLote = 0;  // never read
    TInfEventoCollection Evento;
    std::u16string Versao;  // never read
    std::u16string XML;  // the text last given to LerXMLFromString
    TVersaoCTe VersaoDF = TVersaoCTe::ve200;  // never read

    // LerXMLFromString of the file's text, read as lines
    // (PlainXmlOfFileLines). A file that cannot be read raises EFOpenError.
    bool LerXML(const std::filesystem::path& CaminhoArquivo);
    // True when the text holds an event or a reply: one item is then appended
    // to Evento. False otherwise, Evento unchanged. Never raises for any text.
    bool LerXMLFromString(const std::u16string& AXML);

private:
    // The same for a text in its plain form; XML becomes AXML, or that text
    // when none is given.
    bool Ler(TXmlText texto, std::optional<std::u16string> AXML);
};

}  // namespace pcteEventoCTe
