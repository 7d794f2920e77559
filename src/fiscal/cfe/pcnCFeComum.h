#pragma once

#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/XmlDocumentText.h"
#include "fiscal/common/XmlPlainForm.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

// The groups and steps the receipt and its cancellation share.
namespace pcnCFe {

// The issue date and time: one date-time whose date part is dEmi and whose
// time part is hEmi. Setting one part keeps the other.
class TDataHoraEmissao {
public:
    TDateTime dEmi() const;
    TDateTime hEmi() const;
    void SetdEmi(TDateTime value);
    void SethEmi(TDateTime value);

private:
    TDateTime FDataHora;
};

// The identification both layouts carry.
struct TIdeSAT : TDataHoraEmissao {
    std::int32_t cUF = 0;
    std::int32_t cNF = 0;
    std::int32_t modelo = 0;
    std::int32_t nserieSAT = 0;
    std::int32_t nCFe = 0;
    std::int32_t cDV = 0;
    std::u16string CNPJ;
    std::u16string signAC;
    std::u16string assinaturaQRCODE;
    std::int32_t numeroCaixa = 0;

    // The values of one sale: cNF, nCFe, the date-time, cDV, assinaturaQRCODE.
    void ClearSessao();
};

struct TenderEmit {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    std::u16string xMun;
    std::int32_t CEP = 0;
};

// The issuer's texts both layouts carry.
struct TEmitSAT {
    std::u16string CNPJ;
    std::u16string xNome;
    std::u16string xFant;
    TenderEmit EnderEmit;
    std::u16string IE;
    std::u16string IM;
};

struct TobsFiscoCollectionItem {
    std::u16string xCampo;
    std::u16string xTexto;
};
using TobsFiscoCollection = TFiscalObjectList<TobsFiscoCollectionItem>;

// The key of an infCFe Id: upper-cased (a to z) without any "CFE".
std::u16string ChaveDoId(std::u16string_view Id);

// Reads a text in its plain form into model with Reader; the reader's errors
// propagate.
template <class Reader, class Model>
void LerTextoSAT(Model& model, TXmlText texto)
{
    Reader reader(model);
    reader.Leitor.SetArquivo(std::move(texto));
    reader.LerXml();
}

// Reads a file's text, as lines (XmlFileLines), into model with Reader and
// gives it back, for the model to keep as read. The file's and the reader's
// errors propagate.
template <class Reader, class Model>
std::string LerArquivoSAT(Model& model, const std::filesystem::path& arquivo)
{
    TXmlText texto = XmlFileLines(arquivo);
    LerTextoSAT<Reader>(model, PlainXmlForm(texto));
    return std::move(texto.Bytes);
}

}  // namespace pcnCFe
