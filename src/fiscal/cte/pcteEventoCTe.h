#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/cte/pcteConversaoCTe.h"

// The CT-e event model: the event request's groups and one reply entry.
// Groups are value members; repeated groups are owning lists. Fields start
// empty, 0 or at their enumeration's first value.
namespace pcteEventoCTe {

// One correction of a correction letter.
struct TInfCorrecaoCollectionItem {
    std::u16string grupoAlterado;
    std::u16string campoAlterado;
    std::u16string valorAlterado;
    std::int32_t nroItemAlterado = 0;
};
using TInfCorrecaoCollection = TFiscalObjectList<TInfCorrecaoCollectionItem>;

// A kind of valuables carried under a GTV.
struct TInfEspecieCollectionItem {
    TEspecie tpEspecie{};
    Currency vEspecie{};
};
using TInfEspecieCollection = TFiscalObjectList<TInfEspecieCollectionItem>;

// Sender or recipient of a GTV.
struct TInfRemDest {
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string UF;
    std::u16string xNome;
};

struct TInfGTVCollectionItem {
    std::u16string nDoc;
    std::u16string id;
    std::u16string serie;
    std::u16string subserie;
    TDateTime dEmi{};
    std::int32_t nDV = 0;
    Currency qCarga{};
    TInfEspecieCollection infEspecie;
    TInfRemDest rem;
    TInfRemDest dest;
    std::u16string placa;
    std::u16string UF;
    std::u16string RNTRC;
};
using TInfGTVCollection = TFiscalObjectList<TInfGTVCollectionItem>;

// The key of an NF-e delivered.
struct TInfEntregaCollectionItem {
    std::u16string chNFe;
};
using TInfEntregaCollection = TFiscalObjectList<TInfEntregaCollectionItem>;

// The fixed conditions of use of a CT-e correction letter.
extern const std::u16string_view kCondicaoUsoCCe;

// The details of an event: every event type's fields in one group.
class TDetEvento {
public:
    std::u16string descEvento;
    std::u16string nProt;
    std::u16string xJust;
    std::u16string xOBS;
    Currency vICMS{};
    Currency vICMSST{};
    Currency vTPrest{};
    Currency vCarga{};
    TpcteTomador toma{};
    std::u16string UF;
    std::u16string CNPJCPF;
    std::u16string IE;
    TpcteModal modal{};
    std::u16string UFIni;
    std::u16string UFFim;
    TpcteTipoCTe tpCTe{};
    TDateTime dhEmi{};
    std::u16string xRegistro;
    std::u16string nDoc;
    TInfCorrecaoCollection infCorrecao;
    TDateTime dhEntrega{};
    std::u16string xNome;
    double latitude = 0;
    double longitude = 0;
    std::u16string hashEntrega;
    TDateTime dhHashEntrega{};
    TInfGTVCollection infGTV;
    TInfEntregaCollection infEntrega;
    std::u16string nProtCE;
    TDateTime dhTentativaEntrega{};
    std::int32_t nTentativa = 0;
    TtpMotivo tpMotivo{};
    std::u16string xJustMotivo;
    std::u16string hashTentativaEntrega;
    TDateTime dhHashTentativaEntrega{};
    std::u16string nProtIE;

    // Empty until set; setting it stores the fixed text, whatever is given.
    const std::u16string& xCondUso() const { return FxCondUso; }
    void SetxCondUso(std::u16string_view ignored);

private:
    std::u16string FxCondUso;
};

// The infEvento group of an event.
class TInfEvento {
public:
    std::u16string Id;
    TpcnTipoAmbiente tpAmb{};
    std::u16string CNPJ;  // the author's CNPJ, or CPF
    std::u16string chCTe;
    TDateTime dhEvento{};
    TpcnTpEvento tpEvento{};
    std::int32_t nSeqEvento = 0;
    std::u16string versaoEvento;  // as written in the detail group
    TDetEvento detEvento;

    // The receiving authority. An EPEC goes to the authority that serves the
    // key's state, whatever is stored; any other event gives the stored code,
    // or the key's state when none is stored.
    std::int32_t cOrgao() const;
    void SetcOrgao(std::int32_t value) { FcOrgao = value; }

    // Short description of tpEvento; "" for a type without one.
    std::u16string DescEvento() const;
    // Event code of tpEvento; "" for an ordinal outside the type.
    std::u16string TipoEvento() const;
    // Long description of a type; "Não Definido" for a type without one.
    static std::u16string DescricaoTipoEvento(TpcnTpEvento tipo);

private:
    std::int32_t FcOrgao = 0;
};

// One entry of the authority's reply.
struct TRetInfEvento {
    std::u16string Id;
    TpcnTipoAmbiente tpAmb{};
    std::u16string verAplic;
    std::int32_t cOrgao = 0;
    std::int32_t cStat = 0;
    std::u16string xMotivo;
    std::u16string chCTe;
    TpcnTpEvento tpEvento{};
    std::u16string xEvento;
    std::int32_t nSeqEvento = 0;
    std::u16string CNPJDest;
    std::u16string emailDest;
    TDateTime dhRegEvento{};
    std::u16string nProt;
    std::u16string XML;  // the entry's own text
    std::u16string NomeArquivo;
};

}  // namespace pcteEventoCTe
