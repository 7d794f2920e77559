/*
 * Declares the data of each NF-e item: TDetCollectionItem pairs a product (TProd) with its taxes
 * (TImposto), the devolution values and the item's notes. Repeated subgroups are TFiscalObjectList
 * aliases of small structs, nested by value. TProd holds the NVE, DI, detExport, rastro, med, arma
 * and CredPresumido lists, each DI item holds its own adi list, and TComb holds origComb. Every
 * member starts at zero or empty, and TveicProd is the only struct with behaviour, in
 * CombDescricao.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/nfe/pcnConversaoNFe.h"
#include "fiscal/nfe/pcnNFeImpostos.h"

// The items of an NF-e and their products.
namespace pcnNFe {

struct TNVECollectionItem {
    std::u16string NVE;
};
using TNVECollection = TFiscalObjectList<TNVECollectionItem>;

// An addition of an import declaration.
struct TAdiCollectionItem {
    std::int32_t nAdicao = 0;
    std::int32_t nSeqAdi = 0;
    std::u16string cFabricante;
    Currency vDescDI{};
    std::u16string nDraw;
};
using TAdiCollection = TFiscalObjectList<TAdiCollectionItem>;

// An import declaration.
struct TDICollectionItem {
    std::u16string nDi;
    TDateTime dDi{};
    std::u16string xLocDesemb;
    std::u16string UFDesemb;
    TDateTime dDesemb{};
    TpcnTipoViaTransp tpViaTransp{};
    Currency vAFRMM{};
    TpcnTipoIntermedio tpIntermedio{};
    std::u16string CNPJ;
    std::u16string UFTerceiro;
    std::u16string cExportador;
    // The additions live inside their declaration's item, so they are copied and cleared together
    // with it.
    TAdiCollection adi;
};
using TDICollection = TFiscalObjectList<TDICollectionItem>;

struct TdetExportCollectionItem {
    std::u16string nDraw;
    std::u16string nRE;
    std::u16string chNFe;
    Currency qExport{};
};
using TdetExportCollection = TFiscalObjectList<TdetExportCollectionItem>;

// A traceable batch.
struct TRastroCollectionItem {
    std::u16string nLote;
    Currency qLote{};
    TDateTime dFab{};
    TDateTime dVal{};
    std::u16string cAgreg;
};
using TRastroCollection = TFiscalObjectList<TRastroCollectionItem>;

// A new vehicle.
struct TveicProd {
    TpcnTipoOperacao tpOP{};
    std::u16string chassi;
    std::u16string cCor;
    std::u16string xCor;
    std::u16string pot;
    std::u16string Cilin;
    // pesoL and pesoB are text here, not numbers, so they are kept exactly as written.
    std::u16string pesoL;
    std::u16string pesoB;
    std::u16string nSerie;
    // Kept as text: CombDescricao parses it and returns it unchanged when it is not a known
    // number.
    std::u16string tpComb;
    std::u16string nMotor;
    std::u16string CMT;
    std::u16string dist;
    std::int32_t anoMod = 0;
    std::int32_t anoFab = 0;
    std::u16string tpPint;
    std::int32_t tpVeic = 0;
    std::int32_t espVeic = 0;
    std::u16string VIN;
    TpcnCondicaoVeiculo condVeic{};
    std::u16string cMod;
    std::u16string cCorDENATRAN;
    std::int32_t lota = 0;
    std::int32_t tpRest = 0;

    // The fuel code with its description; the code itself when it is not known.
    std::u16string CombDescricao() const;
};

struct TmedCollectionItem {
    std::u16string cProdANVISA;
    std::u16string xMotivoIsencao;
    std::u16string nLote;
    Currency qLote{};
    TDateTime dFab{};
    TDateTime dVal{};
    Currency vPMC{};
};
using TmedCollection = TFiscalObjectList<TmedCollectionItem>;

struct TarmaCollectionItem {
    TpcnTipoArma tpArma{};
    std::u16string nSerie;
    std::u16string nCano;
    std::u16string descr;
};
using TarmaCollection = TFiscalObjectList<TarmaCollectionItem>;

struct TCIDE {
    Currency qBCProd{};
    Currency vAliqProd{};
    Currency vCIDE{};
};

struct TICMSComb {
    Currency vBCICMS{};
    Currency vICMS{};
    Currency vBCICMSST{};
    Currency vICMSST{};
};

struct TICMSInter {
    Currency vBCICMSSTDest{};
    Currency vICMSSTDest{};
};

struct TICMSCons {
    Currency vBCICMSSTCons{};
    Currency vICMSSTCons{};
    std::u16string UFcons;
};

// The pump's meter readings.
struct Tencerrante {
    std::int32_t nBico = 0;
    std::int32_t nBomba = 0;
    std::int32_t nTanque = 0;
    Currency vEncIni{};
    Currency vEncFin{};
};

struct TorigCombCollectionItem {
    TindImport indImport{};
    std::int32_t cUFOrig = 0;
    Currency pOrig{};
};
using TorigCombCollection = TFiscalObjectList<TorigCombCollectionItem>;

// Fuel.
struct TComb {
    std::int32_t cProdANP = 0;
    Currency pMixGN{};
    std::u16string descANP;
    Currency pGLP{};
    Currency pGNn{};
    Currency pGNi{};
    Currency vPart{};
    std::u16string CODIF;
    Currency qTemp{};
    std::u16string UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    Currency pBio{};
    TorigCombCollection origComb;
};

struct TCredPresumidoCollectionItem {
    std::u16string cCredPresumido;
    // pCredPresumido and vCredPresumido are double, not Currency like the item's other values.
    double pCredPresumido = 0;
    double vCredPresumido = 0;
};
using TCredPresumidoCollection = TFiscalObjectList<TCredPresumidoCollectionItem>;

struct TProd {
    std::u16string cProd;
    std::int32_t nItem = 0;
    std::u16string cEAN;
    std::u16string cBarra;
    std::u16string xProd;
    std::u16string NCM;
    TNVECollection NVE;
    std::u16string EXTIPI;
    std::u16string CFOP;
    std::u16string uCom;
    Currency qCom{};
    // vUnCom and vUnTrib are double while quantities and totals are Currency, so unit prices use a
    // different numeric type from the totals.
    double vUnCom = 0;
    Currency vProd{};
    std::u16string cEANTrib;
    std::u16string cBarraTrib;
    std::u16string uTrib;
    Currency qTrib{};
    double vUnTrib = 0;
    Currency vFrete{};
    Currency vSeg{};
    Currency vDesc{};
    Currency vOutro{};
    TpcnIndicadorTotal IndTot{};
    TDICollection DI;
    std::u16string xPed;
    std::u16string nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    // veicProd and comb are members by value, so every product has them, left zero-filled when the
    // item is neither a vehicle nor fuel.
    TveicProd veicProd;
    TmedCollection med;
    TarmaCollection arma;
    TComb comb;
    std::u16string nRECOPI;
    std::u16string nFCI;
    std::u16string CEST;
    // indEscala starts at ieNenhum instead of {}.
    TpcnIndEscala indEscala = TpcnIndEscala::ieNenhum;
    std::u16string CNPJFab;
    std::u16string cBenef;
    TCredPresumidoCollection CredPresumido;
};

// An observation of an item: the field's name and its text.
struct TobsItem {
    std::u16string xCampo;
    std::u16string xTexto;
};

// One item of the det list. Prod and Imposto are held by value, so creating an item creates every
// one of their groups.
struct TDetCollectionItem {
    TProd Prod;
    TImposto Imposto;
    Currency pDevol{};
    Currency vIPIDevol{};
    std::u16string infAdProd;
    // obsCont and obsFisco are single entries, not lists, so an item holds at most one of each.
    TobsItem obsCont;
    TobsItem obsFisco;
};
using TDetCollection = TFiscalObjectList<TDetCollectionItem>;

}  // namespace pcnNFe
