#include "fiscal/cfe/pcnCFeComum.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/TextFile.h"

#include <cmath>

namespace pcnCFe {

TDateTime TDataHoraEmissao::dEmi() const
{
    return TDateTime{std::trunc(FDataHora.Value)};
}

TDateTime TDataHoraEmissao::hEmi() const
{
    return TDateTime{FDataHora.Value - std::trunc(FDataHora.Value)};
}

void TDataHoraEmissao::SetdEmi(TDateTime value)
{
    FDataHora.Value = std::trunc(value.Value) + hEmi().Value;
}

void TDataHoraEmissao::SethEmi(TDateTime value)
{
    FDataHora.Value = dEmi().Value + (value.Value - std::trunc(value.Value));
}

void TIdeSAT::ClearSessao()
{
    cNF = 0;
    nCFe = 0;
    static_cast<TDataHoraEmissao&>(*this) = TDataHoraEmissao();
    cDV = 0;
    assinaturaQRCODE.clear();
}

std::u16string ChaveDoId(std::u16string_view Id)
{
    return RemoveAllOccurrences(u"CFE", UpperAZ(Id));
}

std::u16string EspacoAposNomesDeMarcas(std::u16string Texto)
{
    auto ehDoNome = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'-' || c == u'.' || c == u':';
    };
    for (std::size_t i = Texto.find(u'<'); i != std::u16string::npos; i = Texto.find(u'<', i)) {
        ++i;
        while (i < Texto.size() && ehDoNome(Texto[i]))
            ++i;
        if (i < Texto.size() && (Texto[i] == u'\t' || Texto[i] == u'\r' || Texto[i] == u'\n'))
            Texto[i] = u' ';
    }
    return Texto;
}

std::string CarregaArquivoSAT(const std::filesystem::path& AFileName)
{
    return TextToAnsiBytes(LoadTextFile(AFileName));
}

}  // namespace pcnCFe
