#include "fiscal/cfe/pcnCFeCanc.h"

#include "fiscal/cfe/pcnCFeCancR.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/XmlPlainForm.h"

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
    TXmlText texto = XmlFileLines(AFileName);
    Ler(PlainXmlForm(texto));
    FXMLOriginal = std::move(texto.Bytes);
    NomeArquivo = AFileName;
    return true;
}

void TCFeCanc::SetXMLString(const std::string& AValue)
{
    Ler(PlainXmlOfBytes(AValue));
    FXMLOriginal = AValue;
}

void TCFeCanc::Ler(TXmlText Texto)
{
    TCFeCancR reader(*this);
    reader.Leitor.SetArquivo(std::move(Texto));
    reader.LerXml();
}

}  // namespace pcnCFeCanc
