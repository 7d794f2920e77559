#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/common/FiscalCurrency.h"
#include "fiscal/common/FiscalDateTime.h"
#include "fiscal/common/FiscalObjectList.h"
#include "fiscal/common/pcnConversao.h"
#include "fiscal/common/pcnGruposComuns.h"
#include "fiscal/nfe/pcnConversaoNFe.h"

// The NF-e event model: the event's identification and details, and the
// authority's reply entries. Fields start empty, 0 or at their enumeration's
// first value.
namespace pcnEventoNFe {

// The conditions of use a correction letter is given when it states none.
inline constexpr std::u16string_view kCondicaoUsoCCe =
    u"A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de "
    u"1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
    u"erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de "
    u"calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
    u"dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

struct TDestinatario {
    std::u16string UF;
    std::u16string CNPJCPF;
    std::u16string idEstrangeiro;
    std::u16string IE;
};

struct TitemPedidoCollectionItem {
    std::int32_t numItem = 0;
    Currency qtdeItem{};
};
using TitemPedidoCollection = TFiscalObjectList<TitemPedidoCollectionItem>;

using pcnGruposComuns::TautXMLCollection;
using pcnGruposComuns::TautXMLCollectionItem;

class TDetEvento {
public:
    std::u16string versao;
    std::u16string descEvento;
    std::u16string xCorrecao;
    std::u16string nProt;
    std::u16string xJust;
    std::int32_t cOrgaoAutor = 0;
    TpcnTipoAutor tpAutor{};
    std::u16string verAplic;
    std::u16string chNFeRef;
    TDateTime dhEmi{};
    TpcnTipoNFe tpNF{};
    std::u16string IE;
    TDestinatario dest;
    Currency vNF{};
    Currency vICMS{};
    Currency vST{};
    TitemPedidoCollection itemPedido;
    std::u16string idPedidoCancelado;
    TDateTime dhEntrega{};
    std::u16string nDoc;
    std::u16string xNome;
    double latGPS = 0;
    double longGPS = 0;
    std::u16string hashComprovante;
    TDateTime dhHashComprovante{};
    std::u16string nProtEvento;
    TautXMLCollection autXML;
    TAutorizacao tpAutorizacao{};

    const std::u16string& xCondUso() const { return FxCondUso; }
    // An empty text stores the correction letter's fixed conditions of use.
    void SetxCondUso(std::u16string value);

private:
    std::u16string FxCondUso;
};

class TInfEvento {
public:
    std::u16string id;
    TpcnTipoAmbiente tpAmb{};
    std::u16string CNPJ;  // the author's CNPJ, or CPF
    std::u16string chNFe;
    TDateTime dhEvento{};
    TpcnTpEvento tpEvento{};
    std::int32_t nSeqEvento = 0;
    std::u16string versaoEvento;
    TDetEvento detEvento;

    // The stored code when not 0, else the state code that opens the access
    // key (0 when the key does not open with a number).
    std::int32_t cOrgao() const;
    void SetcOrgao(std::int32_t value) { FcOrgao = value; }

    // Short description of tpEvento; empty for a type without one.
    std::u16string DescEvento() const;
    // Event code of tpEvento.
    std::u16string TipoEvento() const;
    // Long description of an event type; "Não Definido" for a type without one.
    static std::u16string DescricaoTipoEvento(TpcnTpEvento TipoEvento);

private:
    std::int32_t FcOrgao = 0;
};

struct TRetchNFePendCollectionItem {
    std::u16string ChavePend;
};
using TRetchNFePendCollection = TFiscalObjectList<TRetchNFePendCollectionItem>;

// One entry of the authority's reply.
struct TRetInfEvento {
    std::u16string Id;
    TpcnTipoAmbiente tpAmb{};
    std::u16string verAplic;
    std::int32_t cOrgao = 0;
    std::int32_t cStat = 0;
    std::u16string xMotivo;
    std::u16string chNFe;
    TpcnTpEvento tpEvento{};
    std::u16string xEvento;
    std::int32_t nSeqEvento = 0;
    std::u16string CNPJDest;  // the recipient's CNPJ, or CPF
    std::u16string emailDest;
    std::int32_t cOrgaoAutor = 0;
    TDateTime dhRegEvento{};
    std::u16string nProt;
    TRetchNFePendCollection chNFePend;
    std::string XML;  // the entry in UTF-8 behind its declaration, as bytes
    std::u16string NomeArquivo;
};

}  // namespace pcnEventoNFe
