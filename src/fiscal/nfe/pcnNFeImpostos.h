/*
 * Declares plain value structs for the taxes of one item, gathered by value in TImposto. None has
 * methods, so readers and writers set and read the members directly. Every member starts in a zero
 * state: Currency and enum members through {}, integers at 0 and strings empty. The one exception
 * is indDeduzDeson, which starts at tiNao.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/nfe/pcnConversaoNFe.h"

// The taxes of an NF-e item.
namespace pcnNFe {

// Every ICMS variant's fields in one group.
struct TICMS {
    TpcnOrigemMercadoria orig{};
    // CST and CSOSN are separate members, so both always hold a value. Which one applies is left
    // to the code that reads or writes the group.
    TpcnCSTIcms CST{};
    TpcnCSOSNIcms CSOSN{};
    TpcnDeterminacaoBaseIcms modBC{};
    Currency pRedBC{};
    Currency vBC{};
    Currency pICMS{};
    Currency vICMS{};
    TpcnDeterminacaoBaseIcmsST modBCST{};
    Currency pMVAST{};
    Currency pRedBCST{};
    Currency vBCST{};
    Currency pICMSST{};
    Currency vICMSST{};
    std::u16string UFST;
    Currency pBCOp{};
    Currency vBCSTRet{};
    Currency vICMSSTRet{};
    TpcnMotivoDesoneracaoICMS motDesICMS{};
    Currency pCredSN{};
    Currency vCredICMSSN{};
    Currency vBCSTDest{};
    Currency vICMSSTDest{};
    Currency vICMSDeson{};
    Currency vICMSOp{};
    Currency pDif{};
    Currency vICMSDif{};
    Currency vBCFCP{};
    Currency pFCP{};
    Currency vFCP{};
    Currency vBCFCPST{};
    Currency pFCPST{};
    Currency vFCPST{};
    Currency vBCFCPSTRet{};
    Currency pFCPSTRet{};
    Currency vFCPSTRet{};
    Currency pST{};
    Currency pRedBCEfet{};
    Currency vBCEfet{};
    Currency pICMSEfet{};
    Currency vICMSEfet{};
    Currency vICMSSubstituto{};
    Currency vICMSSTDeson{};
    TpcnMotivoDesoneracaoICMS motDesICMSST{};
    Currency pFCPDif{};
    Currency vFCPDif{};
    Currency vFCPEfet{};
    Currency adRemICMS{};
    Currency vICMSMono{};
    Currency qBCMono{};
    Currency adRemICMSReten{};
    Currency vICMSMonoReten{};
    Currency qBCMonoReten{};
    Currency pRedAdRem{};
    TmotRedAdRem motRedAdRem{};
    Currency vICMSMonoOp{};
    Currency vICMSMonoDif{};
    Currency adRemICMSRet{};
    Currency vICMSMonoRet{};
    Currency qBCMonoRet{};
    TIndicador indDeduzDeson = TIndicador::tiNao;
    std::u16string cBenefRBC;
};

struct TIPI {
    std::u16string clEnq;
    std::u16string CNPJProd;
    std::u16string cSelo;
    // qSelo is a plain 32-bit count, while the group's other quantities are Currency.
    std::int32_t qSelo = 0;
    std::u16string cEnq;
    TpcnCstIpi CST{};
    Currency vBC{};
    Currency qUnid{};
    Currency vUnid{};
    Currency pIPI{};
    Currency vIPI{};
};

// Import duty.
struct TII {
    // Spelled vBc here and in TPISST, unlike vBC in the other groups, so code that names it must
    // use this exact spelling.
    Currency vBc{};
    Currency vDespAdu{};
    Currency vII{};
    Currency vIOF{};
};

struct TPIS {
    TpcnCstPis CST{};
    Currency vBC{};
    Currency pPIS{};
    Currency vPIS{};
    Currency qBCProd{};
    Currency vAliqProd{};
};

struct TPISST {
    Currency vBc{};
    Currency pPis{};
    Currency qBCProd{};
    Currency vAliqProd{};
    Currency vPIS{};
    TIndSomaPISST indSomaPISST{};
};

struct TCOFINS {
    TpcnCstCofins CST{};
    Currency vBC{};
    Currency pCOFINS{};
    Currency vCOFINS{};
    Currency vBCProd{};
    Currency vAliqProd{};
    Currency qBCProd{};
};

struct TCOFINSST {
    Currency vBC{};
    Currency pCOFINS{};
    Currency qBCProd{};
    Currency vAliqProd{};
    Currency vCOFINS{};
    TIndSomaCOFINSST indSomaCOFINSST{};
};

// Service tax.
struct TISSQN {
    Currency vBC{};
    Currency vAliq{};
    Currency vISSQN{};
    // cMunFG, cMun and cPais are integers and stay 0 when unset.
    std::int32_t cMunFG = 0;
    std::u16string cListServ;
    TpcnISSQNcSitTrib cSitTrib{};
    Currency vDeducao{};
    Currency vOutro{};
    Currency vDescIncond{};
    Currency vDescCond{};
    TpcnindISSRet indISSRet{};
    Currency vISSRet{};
    TpcnindISS indISS{};
    std::u16string cServico;
    std::int32_t cMun = 0;
    std::int32_t cPais = 0;
    std::u16string nProcesso;
    TpcnindIncentivo indIncentivo{};
};

// The ICMS share of the destination state.
struct TICMSUFDest {
    Currency vBCUFDest{};
    Currency vBCFCPUFDest{};
    Currency pFCPUFDest{};
    Currency pICMSUFDest{};
    Currency pICMSInter{};
    Currency pICMSInterPart{};
    Currency vFCPUFDest{};
    Currency vICMSUFDest{};
    Currency vICMSUFRemet{};
};

// Each tax group is held by value, so every item carries all of them even when the document holds
// only some, and copying a TImposto copies them all.
struct TImposto {
    Currency vTotTrib{};
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;
};

}  // namespace pcnNFe
