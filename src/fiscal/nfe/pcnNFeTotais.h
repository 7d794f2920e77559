/*
 * Plain aggregates holding the NF-e groups that are read after the items. Every member starts at a
 * default (zero, empty text or a value-initialised enum), so fields never read keep those values.
 * Nested structs follow the XML nesting, and repeated groups are TFiscalObjectList lists whose
 * items the readers in pcnNFeRTotais.cpp append. TpagCollection adds the change to the payment
 * list, and several groups share one struct through aliases.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/common/pcnGruposComuns.h"
#include "fiscal/nfe/pcnConversaoNFe.h"

// The NF-e groups after the items: totals, transport, billing, payment,
// intermediary, additional information, export, purchase and sugar cane.
namespace pcnNFe {

// Filled by LerTotal from the ICMSTot group; every amount starts at a default Currency.
struct TICMSTot {
    Currency vBC{};
    Currency vICMS{};
    Currency vICMSDeson{};
    Currency vFCPUFDest{};
    Currency vICMSUFDest{};
    Currency vICMSUFRemet{};
    Currency vFCP{};
    Currency vBCST{};
    Currency vST{};
    Currency vFCPST{};
    Currency vFCPSTRet{};
    Currency vProd{};
    Currency vFrete{};
    Currency vSeg{};
    Currency vDesc{};
    Currency vII{};
    Currency vIPI{};
    Currency vIPIDevol{};
    Currency vPIS{};
    Currency vCOFINS{};
    Currency vOutro{};
    Currency vNF{};
    Currency vTotTrib{};
    Currency vICMSMono{};
    Currency vICMSMonoReten{};
    Currency vICMSMonoRet{};
    Currency qBCMono{};
    Currency qBCMonoReten{};
    Currency qBCMonoRet{};
};

// Read with the layout version passed on, so which members get filled can depend on it.
struct TISSQNtot {
    Currency vServ{};
    Currency vBC{};
    Currency vISS{};
    Currency vPIS{};
    Currency vCOFINS{};
    TDateTime dCompet{};
    Currency vDeducao{};
    Currency vOutro{};
    Currency vDescIncond{};
    Currency vDescCond{};
    Currency vISSRet{};
    // Value-initialised to zero until read.
    TpcnRegTribISSQN cRegTrib{};
};

// Taxes withheld.
struct TretTrib {
    Currency vRetPIS{};
    Currency vRetCOFINS{};
    Currency vRetCSLL{};
    Currency vBCIRRF{};
    Currency vIRRF{};
    Currency vBCRetPrev{};
    Currency vRetPrev{};
};

// Each member is read from its own level 2 group, and only when a total group is present.
struct TTotal {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;
};

// The carrier.
struct TTransporta {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string IE;
    std::u16string xEnder;
    std::u16string xMun;
    std::u16string UF;
};

// ICMS withheld on the transport.
struct TretTransp {
    Currency vServ{};
    Currency vBCRet{};
    Currency pICMSRet{};
    Currency vICMSRet{};
    std::u16string CFOP;
    std::int32_t cMunFG = 0;
};

// A vehicle: the towing one or a trailer.
struct TveicTransp {
    std::u16string placa;
    std::u16string UF;
    std::u16string RNTC;
};
using TreboqueCollectionItem = TveicTransp;
using TreboqueCollection = TFiscalObjectList<TreboqueCollectionItem>;

struct TLacresCollectionItem {
    std::u16string nLacre;
};
using TLacresCollection = TFiscalObjectList<TLacresCollectionItem>;

// Volumes carried.
struct TVolCollectionItem {
    std::int32_t qVol = 0;
    std::u16string esp;
    std::u16string marca;
    std::u16string nVol;
    Currency pesoL{};
    Currency pesoB{};
    // Filled from the lacres groups at level 3 inside each vol group.
    TLacresCollection Lacres;
};
using TVolCollection = TFiscalObjectList<TVolCollectionItem>;

// LerTransp reads the top-level members with CamposTransp, then each nested group and list.
struct TTransp {
    TpcnModalidadeFrete modFrete{};
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TreboqueCollection Reboque;
    std::u16string vagao;
    std::u16string balsa;
};

using pcnGruposComuns::TDupCollection;
using pcnGruposComuns::TDupCollectionItem;
using pcnGruposComuns::TFat;

// LerCobr looks for fat and dup at level 1, across the whole document rather than only inside
// cobr.
struct TCobr {
    TFat Fat;
    TDupCollection Dup;
};

struct TpagCollectionItem {
    // Defaults to ipNenhum, while the other enums here are value-initialised.
    TpcnIndicadorPagamento indPag = TpcnIndicadorPagamento::ipNenhum;
    TpcnFormaPagamento tPag{};
    std::u16string xPag;
    Currency vPag{};
    TtpIntegra tpIntegra{};
    std::u16string CNPJ;
    // 255: no card brand.
    TpcnBandeiraCartao tBand = static_cast<TpcnBandeiraCartao>(255);
    std::u16string cAut;
    TDateTime dPag{};
    std::u16string CNPJPag;
    std::u16string UFPag;
    std::u16string CNPJReceb;
    std::u16string idTermPag;
};

// The payments, with the change given.
class TpagCollection : public TFiscalObjectList<TpagCollectionItem> {
public:
    // Read by LerPag from the pag group with CamposPagTroco, only for layout version 4 or later.
    Currency vTroco{};
};

struct TinfIntermed {
    std::u16string CNPJ;
    std::u16string idCadIntTran;
};

// An observation: the field's name and its text.
struct TobsContCollectionItem {
    std::u16string xCampo;
    std::u16string xTexto;
};
using TobsContCollection = TFiscalObjectList<TobsContCollectionItem>;
using TobsFiscoCollectionItem = TobsContCollectionItem;
using TobsFiscoCollection = TFiscalObjectList<TobsFiscoCollectionItem>;

// A referenced process.
struct TprocRefCollectionItem {
    std::u16string nProc;
    TpcnIndicadorProcesso indProc{};
    TtpAto tpAto{};
};
using TprocRefCollection = TFiscalObjectList<TprocRefCollectionItem>;

struct TInfAdic {
    std::u16string infAdFisco;
    std::u16string infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;
};

struct TExporta {
    std::u16string UFembarq;
    std::u16string xLocEmbarq;
    std::u16string UFSaidaPais;
    std::u16string xLocExporta;
    std::u16string xLocDespacho;
};

struct TCompra {
    std::u16string xNEmp;
    std::u16string xPed;
    std::u16string xCont;
};

// A day's supply of sugar cane.
struct TForDiaCollectionItem {
    std::int32_t dia = 0;
    Currency qtde{};
};
using TForDiaCollection = TFiscalObjectList<TForDiaCollectionItem>;

// A deduction from the supply's value.
struct TDeducCollectionItem {
    std::u16string xDed;
    Currency vDed{};
};
using TDeducCollection = TFiscalObjectList<TDeducCollectionItem>;

// Read by LerCana: the scalar fields first, then the forDia and deduc lists.
struct TCana {
    std::u16string safra;
    std::u16string ref;
    TForDiaCollection fordia;
    // Quantities are plain doubles, while the amounts below are Currency.
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    Currency vFor{};
    Currency vTotDed{};
    Currency vLiqFor{};
};

}  // namespace pcnNFe
