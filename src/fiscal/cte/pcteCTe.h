/*
 * Declares the value model a transport document is read into: TCTe holds one struct per section,
 * and repeated sections are TFiscalObjectList lists of item structs. The tables in pcteCTeCampos.h
 * map each group's plain members to tags, while sub-groups, lists and the signature are left out
 * of those tables and read apart. A Conhecimento presets infCTe.versao and several ide members
 * from its holder's settings before the text is read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/common/pcnGruposComuns.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/cte/pcteConversaoCTe.h"
#include "fiscal/cte/pcteInfCTeNorm.h"
#include "fiscal/cte/pcteProcCTe.h"

// The model of the transport documents: CT-e, CT-e OS and GTV-e. Groups are
// value members; repeated groups are owning lists. Fields start empty, 0 or
// at their enumeration's first value unless a default is given.
namespace pcteCTe {

// The access key and the layout version.
struct TInfCTe {
    std::u16string Id;
    // Zero stands for no version read; a Conhecimento presets it from the holder's layout setting.
    double versao = 0;

    // versao="x.xx" for a writer; 2.00 when no version is stored.
    std::u16string VersaoStr() const;
};

struct TToma03 {
    // Read from the toma tag; the reader also copies toma4's code here.
    TpcteTomador Toma{};
};

// The addresses of the parties.
struct TEndereco {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    // cMun, CEP and cPais are integers, so a leading zero in the text is not kept.
    std::int32_t cMun = 0;
    std::u16string xMun;
    std::int32_t CEP = 0;
    std::u16string UF;
    std::int32_t cPais = 0;
    std::u16string xPais;
};

// The issuer's address, and the origin and destination of a GTV-e.
struct TEnderEmit {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    std::int32_t cMun = 0;
    std::u16string xMun;
    std::int32_t CEP = 0;
    std::u16string UF;
    // Must stay the last entry in CamposEnderEmit, because origem and destino read that table with
    // its final entry cut off.
    std::u16string fone;
};

// The collection place of the sender; the delivery place of the receiver.
struct TLocColeta {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    std::int32_t cMun = 0;
    std::u16string xMun;
    std::u16string UF;
};
using TLocEnt = TLocColeta;

struct TToma4 {
    TpcteTomador toma{};
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string xNome;
    std::u16string xFant;
    std::u16string fone;
    // Not in CamposToma4; the nested address is read apart from the taker's plain fields.
    TEndereco enderToma;
    std::u16string email;
};

struct TinfPercursoCollectionItem {
    std::u16string UFPer;
};
using TinfPercursoCollection = TFiscalObjectList<TinfPercursoCollectionItem>;

struct TIde {
    std::int32_t cUF = 0;
    // cCT and CFOP are read as integer text, so an empty or non-integer tag raises EConvertError.
    std::int32_t cCT = 0;
    std::int32_t CFOP = 0;
    std::u16string natOp;
    // Read only before layout 3, and only when the tag is present; otherwise it stays
    // value-initialized.
    TpcteFormaPagamento forPag{};
    // Read from the tag mod as integer text; a Conhecimento presets it from the holder's model
    // setting.
    std::int32_t modelo = 0;
    std::int32_t serie = 0;
    std::int32_t nCT = 0;
    TDateTime dhEmi{};
    // Preset from the holder's printing component when one is attached.
    TpcnTipoImpressao tpImp{};
    // tpEmis and tpAmb are preset from the holder's settings.
    TpcnTipoEmissao tpEmis{};
    std::int32_t cDV = 0;
    TpcnTipoAmbiente tpAmb{};
    // Preset to tcNormal by a Conhecimento.
    TpcteTipoCTe tpCTe{};
    TpcnProcessoEmissao procEmi{};
    // Preset to the text CTeHolder.
    std::u16string verProc;
    // Read only from layout 3 on.
    TIndicador indGlobalizado = TIndicador::tiNao;
    // Read from the tag spelled refCTE.
    std::u16string refCTe;
    std::int32_t cMunEnv = 0;
    std::u16string xMunEnv;
    std::u16string UFEnv;
    TpcteModal modal{};
    TpcteTipoServico tpServ{};
    std::int32_t cMunIni = 0;
    std::u16string xMunIni;
    std::u16string UFIni;
    std::int32_t cMunFim = 0;
    std::u16string xMunFim;
    std::u16string UFFim;
    // Read only when present.
    TpcteRetira retira{};
    std::u16string xDetRetira;
    // Read only from layout 3 on.
    TpcnindIEDest indIEToma{};
    TDateTime dhSaidaOrig{};
    TDateTime dhChegadaDest{};
    TToma03 toma03;
    TToma4 toma4;
    TinfPercursoCollection infPercurso;
    TDateTime dhCont{};
    std::u16string xJust;
};

struct TPassCollectionItem {
    std::u16string xPass;
};
using TPassCollection = TFiscalObjectList<TPassCollectionItem>;

struct TFluxo {
    std::u16string xOrig;
    TPassCollection pass;
    std::u16string xDest;
    std::u16string xRota;
};

struct TSemData {
    TpcteTipoDataPeriodo tpPer{};
};
struct TComData {
    TpcteTipoDataPeriodo tpPer{};
    TDateTime dProg{};
};
struct TNoPeriodo {
    TpcteTipoDataPeriodo tpPer{};
    TDateTime dIni{};
    TDateTime dFim{};
};
struct TSemHora {
    TpcteTipoHorarioIntervalo tpHor{};
};
struct TComHora {
    TpcteTipoHorarioIntervalo tpHor{};
    TDateTime hProg{};
};
struct TNoInter {
    TpcteTipoHorarioIntervalo tpHor{};
    TDateTime hIni{};
    TDateTime hFim{};
};

// The delivery forecast: the kind of date and of time given, and each part.
struct TEntrega {
    // All six sub-groups are always members, so TipoData and TipoHora tell which of them hold the
    // values that were read.
    TpcteTipoDataPeriodo TipoData{};
    TpcteTipoHorarioIntervalo TipoHora{};
    TSemData semData;
    TComData comData;
    TNoPeriodo noPeriodo;
    TSemHora semHora;
    TComHora comHora;
    TNoInter noInter;
};

struct TObsContCollectionItem {
    std::u16string xCampo;
    std::u16string xTexto;
};
using TObsContCollection = TFiscalObjectList<TObsContCollectionItem>;

struct TCompl {
    std::u16string xCaracAd;
    std::u16string xCaracSer;
    std::u16string xEmi;
    TFluxo fluxo;
    TEntrega Entrega;
    std::u16string origCalc;
    std::u16string destCalc;
    std::u16string xObs;
    TObsContCollection ObsCont;
    // Uses the same item type and table as ObsCont.
    TObsContCollection ObsFisco;
};

struct TEmit {
    std::u16string CNPJ;
    std::u16string IE;
    std::u16string IEST;
    std::u16string xNome;
    std::u16string xFant;
    TEnderEmit enderEmit;
    // Read only when the CRT tag is present.
    TCRT CRT{};
};

// The service taker of a CT-e OS.
struct TToma {
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string xNome;
    std::u16string xFant;
    std::u16string fone;
    TEndereco enderToma;
    std::u16string email;
};

struct TRem {
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string xNome;
    std::u16string xFant;
    std::u16string fone;
    TEndereco enderReme;
    std::u16string email;
    TLocColeta locColeta;
};

// What the shipper and the receiver have in common besides their address.
struct TParte {
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string xNome;
    std::u16string fone;
    std::u16string email;
};

// TExped and TReceb share TParte's fields and table, and differ only in the name of their address
// member.
struct TExped : TParte {
    TEndereco enderExped;
};

struct TReceb : TParte {
    TEndereco enderReceb;
};

struct TDest {
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string xNome;
    std::u16string fone;
    std::u16string ISUF;
    TEndereco enderDest;
    std::u16string email;
    TLocEnt locEnt;
};

struct TinfEspecieCollectionItem {
    TEspecie tpEspecie{};
    // Read with two decimals.
    double vEspecie = 0;
    TtpNumerario tpNumerario{};
    std::u16string xMoedaEstr;
};
using TinfEspecieCollection = TFiscalObjectList<TinfEspecieCollectionItem>;

struct TinfVeiculoCollectionItem {
    std::u16string placa;
    std::u16string UF;
    std::u16string RNTRC;
};
using TinfVeiculoCollection = TFiscalObjectList<TinfVeiculoCollectionItem>;

// The cash-in-transit detail of a GTV-e.
struct TdetGTV {
    TinfEspecieCollection infEspecie;
    // Read with four decimals.
    double qCarga = 0;
    TinfVeiculoCollection infVeiculo;
};

struct TCompCollectionItem {
    std::u16string xNome;
    // Every Currency member of the model is read with two decimals, rates included.
    Currency vComp{};
};
using TCompCollection = TFiscalObjectList<TCompCollectionItem>;

struct TVPrest {
    Currency vTPrest{};
    Currency vRec{};
    // Read with CamposComp, one item per component.
    TCompCollection Comp;
};

struct TCST00 {
    TpcnCSTIcms CST{};
    Currency vBC{};
    Currency pICMS{};
    Currency vICMS{};
};

struct TCST20 {
    TpcnCSTIcms CST{};
    Currency pRedBC{};
    Currency vBC{};
    Currency pICMS{};
    Currency vICMS{};
};

struct TCST45 {
    TpcnCSTIcms CST{};
};

struct TCST60 {
    TpcnCSTIcms CST{};
    Currency vBCSTRet{};
    Currency vICMSSTRet{};
    Currency pICMSSTRet{};
    Currency vCred{};
};

struct TCST90 {
    TpcnCSTIcms CST{};
    Currency pRedBC{};
    Currency vBC{};
    Currency pICMS{};
    Currency vICMS{};
    Currency vCred{};
};

struct TICMSOutraUF {
    TpcnCSTIcms CST{};
    Currency pRedBCOutraUF{};
    Currency vBCOutraUF{};
    Currency pICMSOutraUF{};
    Currency vICMSOutraUF{};
};

struct TICMSSN {
    TpcnCSTIcms CST{};
    // Read in every layout, while this variant's CST is read only from layout 3 on.
    std::int32_t indSN = 0;
};

// The ICMS variants; SituTrib tells which one the document carries.
struct TICMS {
    // Set by the reader to the variant it finds, and shown through the same reading codes as each
    // variant's CST.
    TpcnCSTIcms SituTrib{};
    TCST00 ICMS00;
    TCST20 ICMS20;
    TCST45 ICMS45;
    TCST60 ICMS60;
    TCST90 ICMS90;
    TICMSOutraUF ICMSOutraUF;
    TICMSSN ICMSSN;
};

// The ICMS share of the destination state.
struct TICMSUFFim {
    Currency vBCUFFim{};
    Currency pFCPUFFim{};
    Currency pICMSUFFim{};
    Currency pICMSInter{};
    Currency pICMSInterPart{};
    Currency vFCPUFFim{};
    Currency vICMSUFFim{};
    Currency vICMSUFIni{};
};

struct TinfTribFed {
    Currency vPIS{};
    Currency vCOFINS{};
    Currency vIR{};
    Currency vINSS{};
    Currency vCSLL{};
};

struct TImp {
    TICMS ICMS;
    Currency vTotTrib{};
    std::u16string infAdFisco;
    TICMSUFFim ICMSUFFim;
    TinfTribFed infTribFed;
};

// The complemented document of layouts 2.00 and 3.00.
struct TInfCteComp {
    // Taken from the tag chave before layout 3, and from chCTe from layout 3 on.
    std::u16string chave;
};

// A complemented document of layout 4.00.
struct TInfCteCompCollectionItem {
    std::u16string chCTe;
};
using TInfCteCompCollection = TFiscalObjectList<TInfCteCompCollectionItem>;

struct TInfCteAnu {
    // Read from the tag spelled chCte.
    std::u16string chCTe;
    TDateTime dEmi{};
};

using pcnGruposComuns::TautXMLCollection;
using pcnGruposComuns::TautXMLCollectionItem;
using pcnGruposComuns::TinfRespTec;

struct TinfCTeSupl {
    std::u16string qrCodCTe;
};

// One transport document.
struct TCTe {
    TInfCTe infCTe;
    TIde ide;
    TCompl Compl;  // compl is a reserved word
    TEmit Emit;  // emit is a keyword of the window toolkit
    TToma toma;
    TRem rem;
    TExped exped;
    TReceb receb;
    TDest dest;
    TVPrest vPrest;
    TImp imp;
    // Its infCteSub.indAlteraToma is preset to tiNao by a Conhecimento.
    TInfCTeNorm infCTeNorm;
    TInfCteComp infCteComp;
    // The layout 4.00 list; infCteComp holds the single key of the older layouts.
    TInfCteCompCollection infCteComp10;
    TInfCteAnu infCteAnu;
    TautXMLCollection autXML;
    TinfRespTec infRespTec;
    TinfCTeSupl infCTeSupl;
    // origem and destino are read with CamposOrigemDestino, which stops before fone, so their fone
    // stays empty.
    TEnderEmit origem;
    TEnderEmit destino;
    TdetGTV detGTV;
    // Filled from the authorization protocol with CamposProtCTe.
    TProcCTe procCTe;
    // Filled by ReadSignature, not by a field table.
    TSignature signature;
};

}  // namespace pcteCTe
