#include "fiscal/cfe/pcnCFeCanc.h"

#include "fiscal/cfe/pcnCFeCancR.h"
#include "fiscal/common/CodePage.h"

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
    FXMLOriginal.clear();
    NomeArquivo.clear();
    ide.ClearSessao();
    Dest = {};
    Total = {};
    InfAdic = {};
    signature.Clear();
}

bool TCFeCanc::LoadFromFile(const std::filesystem::path& AFileName)
{
    SetXMLString(pcnCFe::CarregaArquivoSAT(AFileName));
    NomeArquivo = AFileName;
    return true;
}

void TCFeCanc::SetXMLString(const std::string& AValue)
{
    TCFeCancR reader(*this);
    reader.Leitor.SetArquivo(pcnCFe::EspacoAposNomesDeMarcas(AnsiBytesToText(AValue)));
    reader.LerXml();
    FXMLOriginal = AValue;
}

}  // namespace pcnCFeCanc
