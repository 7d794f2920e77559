/*
 * Clears and loads the cancellation: Clear resets infCFe, which holds the date-time, along with
 * ide and Emit, then calls ClearSessao. Both loaders read through TCFeCancR.
 */
#include "fiscal/cfe/pcnCFeCanc.h"

#include "fiscal/cfe/pcnCFeCancR.h"

namespace pcnCFeCanc {

void TCFeCanc::Clear()
{
    infCFe = {};
    ide = {};
    Emit = {};
    ClearSessao();
}

void TCFeCanc::ClearSessao()
{
    std::string().swap(FXMLOriginal);
    NomeArquivo.clear();
    ide.ClearSessao();
    Dest = {};
    Total = {};
    InfAdic = {};
    signature.Clear();
}

bool TCFeCanc::LoadFromFile(const std::filesystem::path& AFileName)
{
    FXMLOriginal = pcnCFe::LerArquivoSAT<TCFeCancR>(*this, AFileName);
    NomeArquivo = AFileName;
    return true;
}

void TCFeCanc::SetXMLString(const std::string& AValue)
{
    pcnCFe::LerTextoSAT<TCFeCancR>(*this, PlainXmlOfBytes(AValue));
    // Assigned after reading, so a throwing read leaves the previous text.
    FXMLOriginal = AValue;
}

}  // namespace pcnCFeCanc
