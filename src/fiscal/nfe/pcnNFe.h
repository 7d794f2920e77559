#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/common/pcnGruposComuns.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/nfe/pcnConversaoNFe.h"
#include "fiscal/nfe/pcnNFeItens.h"
#include "fiscal/nfe/pcnNFeTotais.h"
#include "fiscal/nfe/pcnProcNFe.h"

// The NF-e document model. Groups are value members; repeated groups are
// owning lists. Fields start empty, 0 or at their enumeration's first value
// unless a default is given.
namespace pcnNFe {

// The access key and the layout version.
class TInfNFe {
public:
    std::u16string ID;

    // The stored version when above 0, else 2.
    double Versao() const;
    void SetVersao(double value) { FVersao = value; }
    // versao="x.xx" for a writer; 2.00 when no version is stored.
    std::u16string VersaoStr() const;

private:
    double FVersao = 0;
};

struct TRefNF {
    std::int32_t cUF = 0;
    std::u16string AAMM;
    std::u16string CNPJ;
    std::int32_t modelo = 0;
    std::int32_t serie = 0;
    std::int32_t nNF = 0;
};

struct TRefNFP {
    std::int32_t cUF = 0;
    std::u16string AAMM;
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string modelo;
    std::int32_t serie = 0;
    std::int32_t nNF = 0;
};

struct TRefECF {
    TpcnECFModRef modelo{};
    std::u16string nECF;
    std::u16string nCOO;
};

struct TNFrefCollectionItem {
    std::u16string refNFe;
    std::u16string refNFeSig;
    std::u16string refCTe;
    TRefNF RefNF;
    TRefNFP RefNFP;
    TRefECF RefECF;
};
using TNFrefCollection = TFiscalObjectList<TNFrefCollectionItem>;

struct TIde {
    std::int32_t cUF = 0;
    std::int32_t cNF = 0;
    std::u16string natOp;
    TpcnIndicadorPagamento indPag{};
    std::int32_t modelo = 0;
    std::int32_t serie = 0;
    std::int32_t nNF = 0;
    TDateTime dEmi{};
    TDateTime dSaiEnt{};
    TDateTime hSaiEnt{};
    TpcnTipoNFe tpNF{};
    TpcnDestinoOperacao idDest{};
    std::int32_t cMunFG = 0;
    TNFrefCollection NFref;
    TpcnTipoImpressao tpImp{};
    TpcnTipoEmissao tpEmis{};
    std::int32_t cDV = 0;
    TpcnTipoAmbiente tpAmb{};
    TpcnFinalidadeNFe finNFe{};
    TpcnConsumidorFinal indFinal{};
    TpcnPresencaComprador indPres{};
    TindIntermed indIntermed{};
    TpcnProcessoEmissao procEmi{};
    std::u16string verProc;
    TDateTime dhCont{};
    std::u16string xJust;
};

// The issuer's and the recipient's address.
struct TenderEmit {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    std::int32_t cMun = 0;
    std::u16string xMun;
    std::u16string UF;
    std::int32_t CEP = 0;
    std::int32_t cPais = 0;
    std::u16string xPais;
    std::u16string fone;
};
using TenderDest = TenderEmit;

struct TEmit {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string xFant;
    TenderEmit EnderEmit;
    std::u16string IE;
    std::u16string IEST;
    std::u16string IM;
    std::u16string CNAE;
    TpcnCRT CRT = TpcnCRT::crtRegimeNormal;
};

// The tax office that issued the document.
struct TAvulsa {
    std::u16string CNPJ;
    std::u16string xOrgao;
    std::u16string matr;
    std::u16string xAgente;
    std::u16string fone;
    std::u16string UF;
    std::u16string nDAR;
    TDateTime dEmi{};
    Currency vDAR{};
    std::u16string repEmi;
    TDateTime dPag{};
};

struct TDest {
    std::u16string CNPJCPF;
    std::u16string idEstrangeiro;
    std::u16string xNome;
    TenderDest EnderDest;
    TpcnindIEDest indIEDest{};
    std::u16string IE;
    std::u16string ISUF;
    std::u16string IM;
    std::u16string Email;
};

// The pick-up and the delivery place: an address with the party's identity.
struct TRetirada : TenderEmit {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string Email;
    std::u16string IE;
};
using TEntrega = TRetirada;

using pcnGruposComuns::TautXMLCollection;
using pcnGruposComuns::TautXMLCollectionItem;
using pcnGruposComuns::TinfRespTec;

struct TinfNFeSupl {
    std::u16string qrCode;
    std::u16string urlChave;
};

// One NF-e document. A copy is deep (its lists copy their items).
struct TNFe {
    TNFe();

    // Reads one document's bytes (PlainXmlOfBytes) into this document;
    // raises the reader's errors.
    void SetXMLString(std::string_view AValue);

    TInfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TTransp Transp;
    TCobr Cobr;
    TpagCollection pag;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    TCana cana;
    TinfNFeSupl infNFeSupl;
    TSignature signature;
    TProcNFe procNFe;
    TinfRespTec infRespTec;
};

}  // namespace pcnNFe
