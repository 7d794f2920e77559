#include "fiscal/cfe/pcnCFe.h"

#include "fiscal/cfe/pcnCFeR.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/XmlPlainForm.h"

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
    TXmlText texto = XmlFileLines(AFileName);
    Ler(PlainXmlForm(texto));
    FXMLOriginal = std::move(texto.Bytes);
    NomeArquivo = AFileName;
    return true;
}

void TCFe::SetXMLString(const std::string& AValue)
{
    Ler(PlainXmlOfBytes(AValue));
    FXMLOriginal = AValue;
}

void TCFe::Ler(TXmlText Texto)
{
    TCFeR reader(*this);
    reader.Leitor.SetArquivo(std::move(Texto));
    reader.LerXml();
}

}  // namespace pcnCFe
