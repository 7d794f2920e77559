#pragma once

#include "fiscal/cfe/pcnCFeComum.h"
#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversaoDocumento.h"
#include "fiscal/common/pcnConversaoImposto.h"
#include "fiscal/common/pcnConversaoPagamento.h"
#include "fiscal/common/pcnSignature.h"

#include <cstdint>
#include <filesystem>
#include <string>

// The CF-e receipt model. Groups are value members, repeated groups owning
// lists; a new group holds the values its Clear gives.
namespace pcnCFe {

struct TInfCFe {
    Currency versao;
    Currency versaoDadosEnt;
    std::int32_t versaoSB = 0;
    std::u16string ID;
};

struct Tide : TIdeSAT {
    TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
};

struct TEmit : TEmitSAT {
    TpcnRegTrib cRegTrib = TpcnRegTrib::RTSimplesNacional;
    TpcnRegTribISSQN cRegTribISSQN = TpcnRegTribISSQN::RTISSNenhum;
    TpcnindRatISSQN indRatISSQN = TpcnindRatISSQN::irSim;
};

struct TDest {
    std::u16string CNPJCPF;
    std::u16string xNome;
};

struct TEntrega {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    std::u16string xMun;
    std::u16string UF;
};

struct TobsFiscoDetCollectionItem {
    std::u16string xCampoDet;
    std::u16string xTextoDet;
};
using TobsFiscoDetCollection = TFiscalObjectList<TobsFiscoDetCollectionItem>;

struct TProd {
    std::u16string cProd;
    std::u16string cEAN;
    std::u16string xProd;
    std::u16string NCM;
    std::u16string CEST;
    std::u16string CFOP;
    std::u16string uCom;
    bool EhCombustivel = false;
    Currency qCom;
    double vUnCom = 0;
    Currency vProd;
    TpcnindRegra indRegra = TpcnindRegra::irArredondamento;
    Currency vDesc;
    Currency vOutro;
    Currency vItem;
    Currency vRatDesc;
    Currency vRatAcr;
    TobsFiscoDetCollection obsFiscoDet;
};

struct TICMS {
    TpcnOrigemMercadoria orig = TpcnOrigemMercadoria::oeNacional;
    TpcnCSTIcms CST = TpcnCSTIcms::cst00;
    TpcnCSOSNIcms CSOSN = TpcnCSOSNIcms::csosnVazio;
    Currency pICMS;
    Currency vICMS;
};

struct TPIS {
    TpcnCstPis CST = TpcnCstPis::pis01;
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
    Currency qBCProd;
    Currency vAliqProd;
};

struct TPISST {
    Currency vBc;
    Currency pPis;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vPIS;
};

struct TCOFINS {
    TpcnCstCofins CST = TpcnCstCofins::cof01;
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
    Currency vAliqProd;
    Currency qBCProd;
};

struct TCOFINSST {
    Currency vBC;
    Currency pCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCOFINS;
};

struct TISSQN {
    Currency vDeducISSQN;
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    std::int32_t cMunFG = 0;
    std::u16string cListServ;
    std::u16string cServTribMun;
    std::int32_t cNatOp = 0;
    TpcnindIncentivo indIncFisc = TpcnindIncentivo::iiNao;
};

struct TImposto {
    Currency vItem12741;
    TICMS ICMS;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
};

struct TDetCollectionItem {
    std::int32_t nItem = 0;
    TProd Prod;
    TImposto Imposto;
    std::u16string infAdProd;
};
using TDetCollection = TFiscalObjectList<TDetCollectionItem>;

struct TICMSTot {
    Currency vICMS;
    Currency vProd;
    Currency vDesc;
    Currency vPIS;
    Currency vCOFINS;
    Currency vPISST;
    Currency vCOFINSST;
    Currency vOutro;
};

struct TISSQNtot {
    Currency vBC;
    Currency vISS;
    Currency vPIS;
    Currency vCOFINS;
    Currency vPISST;
    Currency vCOFINSST;
};

struct TDescAcrEntr {
    Currency vDescSubtot;
    Currency vAcresSubtot;
};

struct TTotal {
    TICMSTot ICMSTot;
    Currency vCFe;
    TISSQNtot ISSQNtot;
    TDescAcrEntr DescAcrEntr;
    Currency vCFeLei12741;
};

struct TMPCollectionItem {
    TpcnCodigoMP cMP = TpcnCodigoMP::mpDinheiro;
    Currency vMP;
    std::int32_t cAdmC = 0;
    std::u16string cAut;
};

// The payments and the change.
class TMPCollection : public TFiscalObjectList<TMPCollectionItem> {
public:
    Currency vTroco;

    void Clear() override;
};

struct TInfAdic {
    std::u16string infCpl;
    TobsFiscoCollection obsFisco;
};

// A receipt: its own loader, reused for every file.
class TCFe {
public:
    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TEntrega Entrega;
    TDetCollection Det;
    TTotal Total;
    TMPCollection Pagto;
    TInfAdic InfAdic;
    TobsFiscoCollection obsFisco;
    TSignature signature;
    std::filesystem::path NomeArquivo;

    // Writer options, kept as given.
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    std::int32_t TamanhoIdentacao = 3;
    bool AjustarTagNro = true;

    // Everything back to its default.
    void Clear();
    // The values of one sale; infCFe and the fixed values of ide and Emit stay.
    void ClearSessao();

    // Reads the file's text (XmlFileLines) into the model, then keeps it
    // as XMLOriginal and the file's name. The file's and the reader's errors
    // propagate and leave NomeArquivo as it was. Always true.
    bool LoadFromFile(const std::filesystem::path& AFileName);
    // Reads the bytes (PlainXmlOfBytes) into the model; once read, they are
    // kept as XMLOriginal.
    void SetXMLString(const std::string& AValue);
    const std::string& XMLOriginal() const { return FXMLOriginal; }

private:
    std::string FXMLOriginal;
};

}  // namespace pcnCFe
