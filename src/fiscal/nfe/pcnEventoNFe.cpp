/*
 * Supplies the descriptions and derived values of the NF-e event model. A constant table maps
 * event types to a short and a long description, and Descricao searches it. The getters fall back
 * when a value is missing: cOrgao derives the authority from the access key, and xCondUso defaults
 * to the correction letter's fixed text.
 */
#include "fiscal/nfe/pcnEventoNFe.h"

#include "fiscal/common/FiscalUtilMath.h"

#include <array>

namespace pcnEventoNFe {
namespace {

struct TDescricaoEvento {
    TpcnTpEvento Tipo;
    std::u16string_view Curta;
    std::u16string_view Longa;
};

// A type whose long description is its short one.
constexpr TDescricaoEvento Igual(TpcnTpEvento tipo, std::u16string_view descricao)
{
    return {tipo, descricao, descricao};
}

// Types not listed have no description. Several types share the same texts, such as both EPEC
// types.
constexpr auto kDescricoes = [] {
    using enum TpcnTpEvento;
    return std::to_array<TDescricaoEvento>({
        {teCCe, u"Carta de Correcao", u"CARTA DE CORREÇÃO ELETRÔNICA"},
        {teCancelamento, u"Cancelamento", u"CANCELAMENTO DE NF-e"},
        {teManifDestConfirmacao, u"Confirmacao da Operacao", u"CONFIRMAÇÃO DA OPERAÇÃO"},
        {teManifDestCiencia, u"Ciencia da Operacao", u"CIÊNCIA DA OPERAÇÃO"},
        {teManifDestDesconhecimento, u"Desconhecimento da Operacao", u"DESCONHECIMENTO DA OPERAÇÃO"},
        {teManifDestOperNaoRealizada, u"Operacao nao Realizada", u"OPERAÇÃO NÃO REALIZADA"},
        {teEncerramento, u"Encerramento", u"ENCERRAMENTO"},
        {teEPEC, u"EPEC", u"EPEC"},
        {teEPECNFe, u"EPEC", u"EPEC"},
        {teInclusaoCondutor, u"Inclusao Condutor", u"INCLUSAO CONDUTOR"},
        {teMultiModal, u"Registro Multimodal", u"REGISTRO MULTIMODAL"},
        {teRegistroPassagem, u"Registro de Passagem", u"REGISTRO DE PASSAGEM"},
        {teRegistroPassagemBRId, u"Registro de Passagem BRId", u"REGISTRO DE PASSAGEM BRId"},
        {teRegistroPassagemNFe, u"Registro de Passagem NF-e", u"REGISTRO DE PASSAGEM NF-e"},
        Igual(teRegistroCTe, u"CT-e Autorizado para NF-e"),
        Igual(teRegistroPassagemNFeCancelado, u"Registro de Passagem para NF-e Cancelado"),
        Igual(teRegistroPassagemNFeRFID, u"Registro de Passagem para NF-e RFID"),
        Igual(teCTeCancelado, u"CT-e Cancelado"),
        Igual(teCTeAutorizado, u"CT-e Autorizado"),
        Igual(teMDFeCancelado, u"MDF-e Cancelado"),
        Igual(teMDFeCancelado2, u"MDF-e Cancelado"),
        Igual(teMDFeAutorizado, u"MDF-e Autorizado"),
        Igual(teMDFeAutorizado2, u"MDF-e Autorizado"),
        Igual(teVistoriaSuframa, u"Vistoria SUFRAMA"),
        Igual(tePedProrrog1, u"Pedido de Prorrogacao"),
        Igual(tePedProrrog2, u"Pedido de Prorrogacao"),
        Igual(teCanPedProrrog1, u"Cancelamento de Pedido de Prorrogacao"),
        Igual(teCanPedProrrog2, u"Cancelamento de Pedido de Prorrogacao"),
        Igual(teEventoFiscoPP1, u"Evento Fisco"),
        Igual(teEventoFiscoPP2, u"Evento Fisco"),
        Igual(teEventoFiscoCPP1, u"Evento Fisco"),
        Igual(teEventoFiscoCPP2, u"Evento Fisco"),
        Igual(teConfInternalizacao, u"Confirmacao de Internalizacao da Mercadoria na SUFRAMA"),
        Igual(teCancSubst, u"Cancelamento por substituicao"),
        Igual(teComprEntrega, u"Comprovante de Entrega do CT-e"),
        Igual(teComprEntregaNFe, u"Comprovante de Entrega da NF-e"),
        Igual(teCancComprEntregaNFe, u"Cancelamento Comprovante de Entrega da NF-e"),
        Igual(teAtorInteressadoNFe, u"Ator interessado na NF-e"),
    });
}();

const TDescricaoEvento* Descricao(TpcnTpEvento tipo)
{
    // The scan runs in table order and stops at the first match; nullptr means the type has no
    // entry.
    for (const TDescricaoEvento& descricao : kDescricoes)
        if (descricao.Tipo == tipo)
            return &descricao;
    return nullptr;
}

}  // namespace

void TDetEvento::SetxCondUso(std::u16string value)
{
    // An empty value is never stored, so xCondUso is empty only until the first call.
    FxCondUso = value.empty() ? std::u16string(kCondicaoUsoCCe) : std::move(value);
}

std::int32_t TInfEvento::cOrgao() const
{
    // A stored 0 counts as unset, so SetcOrgao(0) brings back the value derived from the key.
    if (FcOrgao != 0)
        return FcOrgao;
    std::int32_t uf = 0;
    // Only the first two characters of the key are parsed; a key starting "35" gives 35, and one
    // that TryStrToInt rejects gives 0.
    return TryStrToInt(std::u16string_view(chNFe).substr(0, 2), uf) ? uf : 0;
}

std::u16string TInfEvento::DescEvento() const
{
    const TDescricaoEvento* descricao = Descricao(tpEvento);
    // Short text, as "Cancelamento" for teCancelamento.
    return descricao ? std::u16string(descricao->Curta) : std::u16string();
}

std::u16string TInfEvento::TipoEvento() const
{
    // Uses the general TpEventoToCode, not the NF-e read table.
    return TpEventoToCode(tpEvento);
}

std::u16string TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento)
{
    const TDescricaoEvento* descricao = Descricao(TipoEvento);
    // Long text, as "CANCELAMENTO DE NF-e" for teCancelamento; for entries built by Igual both
    // texts are the same.
    return std::u16string(descricao ? descricao->Longa : u"Não Definido");
}

}  // namespace pcnEventoNFe
