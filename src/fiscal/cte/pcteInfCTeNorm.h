/*
 * Declares the plain aggregates that hold the infCTeNorm group of a normal CT-e. They have no
 * member functions and keep no rules of their own about which groups are filled. Members start
 * empty, at zero or value-initialized. Repeated groups are TFiscalObjectList lists nested several
 * levels deep, for example emiDocAnt, then idDocAnt, then idDocAntPap and idDocAntEle, or infNF,
 * then infUnidTransp, then infUnidCarga. Transport-mode groups come from pcteModais.h and billing
 * parts from pcnGruposComuns, and TInfCTeNorm holds both by value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/common/pcnGruposComuns.h"
#include "fiscal/cte/pcteConversaoCTe.h"
#include "fiscal/cte/pcteModais.h"

// The content of a normal document: the service, the cargo, the documents
// carried, the transport modes and the rest of the infCTeNorm group.
namespace pcteCTe {

// qCarga is Currency, the same type used for the cargo quantities of TInfCarga and
// TInfQCollectionItem.
struct TinfServico {
    std::u16string xDescServ;
    Currency qCarga{};
};

struct TinfDocRefCollectionItem {
    std::u16string nDoc;
    std::u16string serie;
    std::u16string subserie;
    TDateTime dEmi{};
    Currency vDoc{};
    std::u16string chBPe;
};
using TinfDocRefCollection = TFiscalObjectList<TinfDocRefCollectionItem>;

// A quantity of the cargo; cUnid holds the ordinal given, also one outside the table.
struct TInfQCollectionItem {
    TUnidMed cUnid{};
    std::u16string tpMed;
    Currency qCarga{};
};
using TInfQCollection = TFiscalObjectList<TInfQCollectionItem>;

struct TInfCarga {
    Currency vCarga{};
    std::u16string proPred;
    std::u16string xOutCat;
    TInfQCollection infQ;
    Currency vCargaAverb{};
};

// A cargo unit.
struct TinfUnidCargaCollectionItem {
    TpcnUnidCarga tpUnidCarga{};
    std::u16string idUnidCarga;
    TLacreCollection lacUnidCarga;
    // qtdRat is a double, not Currency, so it follows binary floating-point rounding.
    double qtdRat = 0;
};
using TinfUnidCargaCollection = TFiscalObjectList<TinfUnidCargaCollectionItem>;

// A transport unit.
struct TinfUnidTranspCollectionItem {
    TpcnUnidTransp tpUnidTransp{};
    std::u16string idUnidTransp;
    TLacreCollection lacUnidTransp;
    // A transport unit owns its own list of cargo units. The NF, NF-e and other-document items
    // also hold cargo units directly, beside their transport units.
    TinfUnidCargaCollection infUnidCarga;
    double qtdRat = 0;
};
using TinfUnidTranspNFCollection = TFiscalObjectList<TinfUnidTranspCollectionItem>;
using TinfUnidTranspOutrosCollection = TFiscalObjectList<TinfUnidTranspCollectionItem>;

// A paper invoice.
struct TInfNFCollectionItem {
    std::u16string nRoma;
    std::u16string nPed;
    TpcteModeloNF modelo{};
    std::u16string serie;
    std::u16string nDoc;
    TDateTime dEmi{};
    Currency vBC{};
    Currency vICMS{};
    Currency vBCST{};
    Currency vST{};
    Currency vProd{};
    Currency vNF{};
    std::int32_t nCFOP = 0;
    Currency nPeso{};
    std::u16string PIN;
    TDateTime dPrev{};
    TinfUnidTranspNFCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
};
using TInfNFCollection = TFiscalObjectList<TInfNFCollectionItem>;

// Unlike a paper invoice, an NF-e item carries only its key, PIN and planned date besides the two
// unit lists.
struct TInfNFeCollectionItem {
    std::u16string chave;
    std::u16string PIN;
    TDateTime dPrev{};
    TinfUnidTranspNFCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
};
using TInfNFeCollection = TFiscalObjectList<TInfNFeCollectionItem>;

// Another document.
struct TInfOutrosCollectionItem {
    TpcteTipoDocumento tpDoc{};
    std::u16string descOutros;
    std::u16string nDoc;
    TDateTime dEmi{};
    Currency vDocFisc{};
    TDateTime dPrev{};
    // TinfUnidTranspOutrosCollection and TinfUnidTranspNFCollection are the same list type. The
    // three document kinds therefore hold interchangeable transport-unit lists.
    TinfUnidTranspOutrosCollection infUnidTransp;
    TinfUnidCargaCollection infUnidCarga;
};
using TInfOutrosCollection = TFiscalObjectList<TInfOutrosCollectionItem>;

// The documents carried.
struct TInfDoc {
    TInfNFCollection infNF;
    TInfNFeCollection infNFe;
    TInfOutrosCollection infOutros;
};

// A previous paper document.
struct TIdDocAntPapCollectionItem {
    TpcteTipoDocumentoAnterior tpDoc{};
    std::u16string serie;
    std::u16string subser;
    std::u16string nDoc;
    TDateTime dEmi{};
};
using TIdDocAntPapCollection = TFiscalObjectList<TIdDocAntPapCollectionItem>;

// A previous electronic document: chave in layout 2.00, chCTe later.
struct TIdDocAntEleCollectionItem {
    std::u16string chave;
    std::u16string chCTe;
};
using TIdDocAntEleCollection = TFiscalObjectList<TIdDocAntEleCollectionItem>;

// Each item holds a paper list and an electronic list together; nothing here keeps either of them
// empty.
struct TIdDocAntCollectionItem {
    TIdDocAntPapCollection idDocAntPap;
    TIdDocAntEleCollection idDocAntEle;
};
using TIdDocAntCollection = TFiscalObjectList<TIdDocAntCollectionItem>;

// An issuer of previous transport documents.
struct TEmiDocAntCollectionItem {
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string UF;
    std::u16string xNome;
    // An issuer owns several idDocAnt items, each with its own two lists, so previous documents
    // sit three list levels below docAnt.
    TIdDocAntCollection idDocAnt;
};
using TEmiDocAntCollection = TFiscalObjectList<TEmiDocAntCollectionItem>;

struct TDocAnt {
    TEmiDocAntCollection emiDocAnt;
};

// An insurance entry.
struct TSegCollectionItem {
    TpcteRspSeg respSeg{};
    std::u16string xSeg;
    std::u16string nApol;
    std::u16string nAver;
    Currency vCarga{};
};
using TSegCollection = TFiscalObjectList<TSegCollectionItem>;

// A dangerous product; the quantities are kept as written.
struct TPeriCollectionItem {
    std::u16string nONU;
    std::u16string xNomeAE;
    std::u16string xClaRisco;
    std::u16string grEmb;
    std::u16string qTotProd;
    std::u16string qVolTipo;
    std::u16string pontoFulgor;
    std::u16string qTotEmb;
    // uniAP is the only typed member of this item; every other measure stays a string.
    TpUniMed uniAP{};
};
using TPeriCollection = TFiscalObjectList<TPeriCollectionItem>;

// A new vehicle carried.
struct TVeicNovosCollectionItem {
    std::u16string chassi;
    std::u16string cCor;
    std::u16string xCor;
    std::u16string cMod;
    Currency vUnit{};
    Currency vFrete{};
};
using TVeicNovosCollection = TFiscalObjectList<TVeicNovosCollectionItem>;

using pcnGruposComuns::TDupCollection;
using pcnGruposComuns::TDupCollectionItem;
using pcnGruposComuns::TFat;

// Billing.
struct TCobr {
    // Both types come from pcnGruposComuns through the using declarations above, so changes there
    // reach this group.
    TFat fat;
    TDupCollection dup;
};

// The paper document of a taker who pays ICMS.
struct TRefNF {
    std::u16string CNPJCPF;
    std::u16string modelo;
    // serie, subserie and nro are integers here, unlike the string serie of TInfNFCollectionItem,
    // so leading zeros are not kept.
    std::int32_t serie = 0;
    std::int32_t subserie = 0;
    std::int32_t nro = 0;
    Currency valor{};
    TDateTime dEmi{};
};

// All three references are members at once; nothing here limits which of them are filled.
struct TTomaICMS {
    std::u16string refNFe;
    TRefNF refNF;
    std::u16string refCte;
};

struct TTomaNaoICMS {
    std::u16string refCteAnu;
};

// The substitution of an earlier document.
struct TInfCteSub {
    std::u16string chCte;
    std::u16string refCteAnu;
    TTomaICMS tomaICMS;
    TTomaNaoICMS tomaNaoICMS;
    // The only member in this header given a named enumerator, TIndicador::tiNao, instead of a
    // value-initialized default.
    TIndicador indAlteraToma = TIndicador::tiNao;
};

struct TinfGlobalizado {
    std::u16string xObs;
};

struct TinfCTeMultimodalCollectionItem {
    std::u16string chCTeMultimodal;
};
using TinfCTeMultimodalCollection = TFiscalObjectList<TinfCTeMultimodalCollectionItem>;

// Services linked to a multimodal transport.
struct TinfServVinc {
    TinfCTeMultimodalCollection infCTeMultimodal;
};

struct TinfGTVeCompCollectionItem {
    TtpComp tpComp{};
    Currency vComp{};
    std::u16string xComp;
};
using TinfGTVeCompCollection = TFiscalObjectList<TinfGTVeCompCollectionItem>;

// A cash-in-transit document referenced.
struct TinfGTVeCollectionItem {
    std::u16string chCTe;
    TinfGTVeCompCollection Comp;
};
using TinfGTVeCollection = TFiscalObjectList<TinfGTVeCollectionItem>;

// The content of a normal document (the infCTeNorm group).
struct TInfCTeNorm {
    TInfCarga infCarga;
    TInfDoc infDoc;
    TDocAnt docAnt;
    TSegCollection seg;
    // Every transport-mode group is held at once by value, whatever the document's modal is, and
    // each starts in its own default state.
    TRodo rodo;
    TRodoOS rodoOS;
    TAereo aereo;
    TAquav aquav;
    TFerrov ferrov;
    TDuto duto;
    TMultimodal multimodal;
    TPeriCollection peri;
    TVeicNovosCollection veicNovos;
    TCobr cobr;
    TInfCteSub infCteSub;
    TinfGlobalizado infGlobalizado;
    TinfServVinc infServVinc;
    TinfServico infServico;
    // refCTeCanc is a single key string, while infDocRef and infGTVe are lists.
    TinfDocRefCollection infDocRef;
    std::u16string refCTeCanc;
    TinfGTVeCollection infGTVe;
};

}  // namespace pcteCTe
