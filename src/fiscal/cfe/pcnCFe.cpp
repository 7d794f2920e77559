/*
 * Clears and loads the receipt: Clear resets every group, ClearSessao only what one sale fills,
 * and both loaders read through TCFeR, keeping the original bytes once the reader returns.
 */
#include "fiscal/cfe/pcnCFe.h"

#include "fiscal/cfe/pcnCFeR.h"

namespace pcnCFe {

void TMPCollection::Clear()
{
    TFiscalObjectList::Clear();
    vTroco = {};
}

void TCFe::Clear()
{
    infCFe = {};
    ide = {};
    Emit = {};
    ClearSessao();
}

void TCFe::ClearSessao()
{
    // Swapping with a new string frees the buffer as well as the text.
    std::string().swap(FXMLOriginal);
    NomeArquivo.clear();
    ide.ClearSessao();
    Dest = {};
    Entrega = {};
    Det.Clear();
    Total = {};
    Pagto.Clear();
    InfAdic = {};
    obsFisco.Clear();
    signature.Clear();
}

bool TCFe::LoadFromFile(const std::filesystem::path& AFileName)
{
    FXMLOriginal = LerArquivoSAT<TCFeR>(*this, AFileName);
    NomeArquivo = AFileName;
    return true;
}

void TCFe::SetXMLString(const std::string& AValue)
{
    LerTextoSAT<TCFeR>(*this, PlainXmlOfBytes(AValue));
    FXMLOriginal = AValue;
}

}  // namespace pcnCFe
