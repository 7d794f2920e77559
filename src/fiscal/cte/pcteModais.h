/*
 * Plain data types for the transport-mode groups of a normal CT-e: road, road for CT-e OS, air,
 * water, rail, pipeline and multimodal, with their nested items. A repeating element becomes a
 * TFiscalObjectList of an item struct, and a single child group becomes a direct member. The
 * readers in pcteModaisR.cpp fill them through the tables of pcteModaisCampos.h and their own
 * group and list calls. Numbers, dates, amounts and enums are value-initialized, so a missing
 * element leaves a known value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/cte/pcteConversaoCTe.h"

// The transport-mode groups of a normal document.
namespace pcteCTe {

// A seal.
struct TLacreCollectionItem {
    // CamposLacre, the table for this item, serves the road, unit and container seal lists alike.
    std::u16string nLacre;
};
using TLacreCollection = TFiscalObjectList<TLacreCollectionItem>;

// The issuer of a transport order.
struct TEmiOCC {
    std::u16string CNPJ;
    std::u16string cInt;
    std::u16string IE;
    std::u16string UF;
    std::u16string fone;
};

struct TOccCollectionItem {
    std::u16string serie;
    std::int32_t nOcc = 0;
    TDateTime dEmi{};
    // Filled from the emiOcc child group at level 4, not by the occ table.
    TEmiOCC emiOcc;
};
using TOccCollection = TFiscalObjectList<TOccCollectionItem>;

// A toll voucher.
struct TValePedCollectionItem {
    std::u16string CNPJForn;
    std::u16string nCompra;
    std::u16string CNPJPg;
    // Read as tcDe2 into a Currency.
    Currency vValePed{};
};
using TValePedCollection = TFiscalObjectList<TValePedCollectionItem>;

// The owner of a vehicle.
struct TProp {
    std::u16string CNPJCPF;
    std::u16string RNTRC;
    std::u16string xNome;
    std::u16string IE;
    std::u16string UF;
    // The owner's tpProp is a TpcteProp decoded through PropCodes, unlike the TpcteTipoPropriedade
    // tpProp of the vehicle itself.
    TpcteProp tpProp{};
};

struct TVeicCollectionItem {
    std::u16string cInt;
    std::u16string RENAVAM;
    std::u16string placa;
    std::int32_t tara = 0;
    std::int32_t capKG = 0;
    std::int32_t capM3 = 0;
    TpcteTipoPropriedade tpProp{};
    TpcteTipoVeiculo tpVeic{};
    TpcteTipoRodado tpRod{};
    TpcteTipoCarroceria tpCar{};
    std::u16string UF;
    // Read from the prop group one level under each veic.
    TProp Prop;
};
using TVeicCollection = TFiscalObjectList<TVeicCollectionItem>;

// A driver.
struct TMotoCollectionItem {
    std::u16string xNome;
    std::u16string CPF;
};
using TMotoCollection = TFiscalObjectList<TMotoCollectionItem>;

struct TRodo {
    std::u16string RNTRC;
    // In layout 2.00 this date is also copied by PrevisaoNosDocumentos into each carried document
    // whose dPrev is still zero.
    TDateTime dPrev{};
    // The only enum member in this header given a named default; lota is read with
    // CodeFieldIfPresent.
    TpcteLotacao lota = TpcteLotacao::ltNao;
    std::u16string CIOT;
    TOccCollection occ;
    TValePedCollection valePed;
    TVeicCollection veic;
    TLacreCollection lacRodo;
    TMotoCollection moto;
};

struct TPropOS {
    std::u16string CNPJCPF;
    std::u16string TAF;
    std::u16string NroRegEstadual;
    std::u16string xNome;
    std::u16string IE;
    std::u16string UF;
    TpcteProp tpProp{};
};

struct TVeicOS {
    std::u16string placa;
    std::u16string RENAVAM;
    // Filled from prop at level 4 only when the veic group was found.
    TPropOS prop;
    std::u16string UF;
};

// A charter.
struct TinfFretamento {
    TtpFretamento tpFretamento{};
    TDateTime dhViagem{};
};

// The road group of a CT-e OS.
struct TRodoOS {
    std::u16string TAF;
    std::u16string NroRegEstadual;
    TVeicOS veic;
    TinfFretamento infFretamento;
};

struct TTarifa {
    std::u16string CL;
    std::u16string cTar;
    Currency vTar{};
};

// A handling instruction.
struct TpInfManuCollectionItem {
    // Decoded from the cInfManu element with a layout-2.00 code table below layout 3 and another
    // from 3 on.
    TpInfManu nInfManu{};
};
using TpInfManuCollection = TFiscalObjectList<TpInfManuCollectionItem>;

struct TNatCarga {
    std::u16string xDime;
    TpInfManuCollection cinfManu;
    std::u16string cIMP;
};

struct TAereo {
    std::int32_t nMinu = 0;
    std::u16string nOCA;
    TDateTime dPrevAereo{};
    std::u16string xLAgEmi;
    std::u16string IdT;
    TTarifa tarifa;
    TNatCarga natCarga;
};

// A barge.
struct TBalsaCollectionItem {
    std::u16string xBalsa;
};
using TBalsaCollection = TFiscalObjectList<TBalsaCollectionItem>;

struct TInfNFAquavCollectionItem {
    std::u16string serie;
    std::u16string nDoc;
    // unidRat is held as a double and read as tcDe2, unlike the Currency amounts elsewhere.
    double unidRat = 0;
};
using TInfNFAquavCollection = TFiscalObjectList<TInfNFAquavCollectionItem>;

struct TInfNFeAquavCollectionItem {
    std::u16string chave;
    double unidRat = 0;
};
using TInfNFeAquavCollection = TFiscalObjectList<TInfNFeAquavCollectionItem>;

struct TInfDocAquav {
    TInfNFAquavCollection infNF;
    TInfNFeAquavCollection infNFe;
};

// A container.
struct TdetContCollectionItem {
    std::u16string nCont;
    TLacreCollection Lacre;
    // Filled from the container's optional infDoc at level 4; both lists stay empty without it.
    TInfDocAquav infDoc;
};
using TdetContCollection = TFiscalObjectList<TdetContCollectionItem>;

struct TAquav {
    Currency vPrest{};
    Currency vAFRMM{};
    std::u16string nBooking;
    std::u16string nCtrl;
    std::u16string xNavio;
    TBalsaCollection balsa;
    std::u16string nViag;
    TpcteDirecao direc{};
    std::u16string prtEmb;
    std::u16string prtTrans;
    std::u16string prtDest;
    TTipoNavegacao tpNav{};
    std::u16string irin;
    TdetContCollection detCont;
};

// Traffic shared by several railways.
struct TTrafMut {
    TpcteTrafegoMutuo respFat{};
    TpcteTrafegoMutuo ferrEmi{};
    // Read only from layout 3.00 on.
    std::u16string chCTeFerroOrigem;
};

struct TEnderFerro {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    // cMun and CEP are held as integers, not text.
    std::int32_t cMun = 0;
    std::u16string xMun;
    std::int32_t CEP = 0;
    std::u16string UF;
};

// A railway taking part in the transport.
struct TFerroEnvCollectionItem {
    std::u16string CNPJ;
    std::u16string cInt;
    std::u16string IE;
    std::u16string xNome;
    TEnderFerro enderFerro;
};
using TFerroEnvCollection = TFiscalObjectList<TFerroEnvCollectionItem>;

// A wagon.
struct TDetVagCollectionItem {
    std::int32_t nVag = 0;
    Currency cap{};
    std::u16string tpVag;
    Currency pesoR{};
    Currency pesoBC{};
};
using TDetVagCollection = TFiscalObjectList<TDetVagCollectionItem>;

struct TFerrov {
    TpcteTipoTrafego tpTraf{};
    TTrafMut trafMut;
    std::u16string fluxo;
    std::u16string idTrem;
    // vFrete is a HandField: LerFerrov reads it itself, from ferrov in layout 2.00 and from
    // trafMut later.
    Currency vFrete{};
    // Read directly under ferrov at level 3 in layout 2.00 and under trafMut at level 4 later.
    TFerroEnvCollection ferroEnv;
    // Only layout 2.00 fills this list; later layouts leave it empty.
    TDetVagCollection detVag;
};

// Pipeline.
struct TDuto {
    // vTar is read as tcDe6, unlike the tcDe2 tariff of TTarifa.
    Currency vTar{};
    TDateTime dIni{};
    TDateTime dFim{};
};

struct TMultimodal {
    std::u16string COTM;
    TpcnindNegociavel indNegociavel{};
    std::u16string xSeg;
    std::u16string CNPJ;
    std::u16string nApol;
    std::u16string nAver;
};

}  // namespace pcteCTe
