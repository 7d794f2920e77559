#pragma once

#include "fiscal/cfe/pcnCFeComum.h"
#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/pcnSignature.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The CF-e cancellation model: the receipt's groups in a smaller layout.
namespace pcnCFeCanc {

using pcnCFe::TenderEmit;
using pcnCFe::TobsFiscoCollection;
using pcnCFe::TobsFiscoCollectionItem;
using Tide = pcnCFe::TIdeSAT;
using TEmit = pcnCFe::TEmitSAT;

// The key, the cancelled key and the cancellation's date-time.
struct TInfCFe : pcnCFe::TDataHoraEmissao {
    double versao = 0;
    std::u16string ID;
    std::u16string chCanc;
};

struct TDest {
    std::u16string CNPJCPF;
};

struct TTotal {
    Currency vCFe;
};

struct TInfAdic {
    TobsFiscoCollection obsFisco;
};

// A cancellation: its own loader, reused for every file.
class TCFeCanc {
public:
    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TTotal Total;
    TInfAdic InfAdic;
    TSignature signature;
    std::filesystem::path NomeArquivo;

    // Writer options, kept as given.
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    std::int32_t TamanhoIdentacao = 3;

    // Everything back to its default, the cancellation's date-time included.
    void Clear();
    // Dest, Total, InfAdic, signature and the values of one sale in ide.
    void ClearSessao();

    // Reads the file as TCFe::LoadFromFile does, then keeps its name. The
    // file's and the reader's errors propagate. Always true.
    bool LoadFromFile(const std::filesystem::path& AFileName);
    // Reads the bytes (PlainXmlOfBytes) into the model; once read, they are
    // kept as XMLOriginal.
    void SetXMLString(const std::string& AValue);
    const std::string& XMLOriginal() const { return FXMLOriginal; }

private:
    std::string FXMLOriginal;
};

}  // namespace pcnCFeCanc
