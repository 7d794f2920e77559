#include "fiscal/cfe/pcnCFe.h"

#include "fiscal/cfe/pcnCFeR.h"
#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"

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
    FXMLOriginal.clear();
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
    SetXMLString(CarregaArquivoSAT(AFileName));
    NomeArquivo = AFileName;
    return true;
}

void TCFe::SetXMLString(const std::string& AValue)
{
    TCFeR reader(*this);
    reader.Leitor.SetArquivo(EspacoAposNomesDeMarcas(DecodeUtf8XmlText(AnsiBytesToText(AValue))));
    reader.LerXml();
    FXMLOriginal = AValue;
}

}  // namespace pcnCFe
