#include "fiscal/nfe/pcnEventoNFe.h"

#include "fiscal/common/EventoDescricao.h"

#include <array>

namespace pcnEventoNFe {
namespace {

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
        DescricaoIgual(teRegistroCTe, u"CT-e Autorizado para NF-e"),
        DescricaoIgual(teRegistroPassagemNFeCancelado, u"Registro de Passagem para NF-e Cancelado"),
        DescricaoIgual(teRegistroPassagemNFeRFID, u"Registro de Passagem para NF-e RFID"),
        DescricaoIgual(teCTeCancelado, u"CT-e Cancelado"),
        DescricaoIgual(teCTeAutorizado, u"CT-e Autorizado"),
        DescricaoIgual(teMDFeCancelado, u"MDF-e Cancelado"),
        DescricaoIgual(teMDFeCancelado2, u"MDF-e Cancelado"),
        DescricaoIgual(teMDFeAutorizado, u"MDF-e Autorizado"),
        DescricaoIgual(teMDFeAutorizado2, u"MDF-e Autorizado"),
        DescricaoIgual(teVistoriaSuframa, u"Vistoria SUFRAMA"),
        DescricaoIgual(tePedProrrog1, u"Pedido de Prorrogacao"),
        DescricaoIgual(tePedProrrog2, u"Pedido de Prorrogacao"),
        DescricaoIgual(teCanPedProrrog1, u"Cancelamento de Pedido de Prorrogacao"),
        DescricaoIgual(teCanPedProrrog2, u"Cancelamento de Pedido de Prorrogacao"),
        DescricaoIgual(teEventoFiscoPP1, u"Evento Fisco"),
        DescricaoIgual(teEventoFiscoPP2, u"Evento Fisco"),
        DescricaoIgual(teEventoFiscoCPP1, u"Evento Fisco"),
        DescricaoIgual(teEventoFiscoCPP2, u"Evento Fisco"),
        DescricaoIgual(teConfInternalizacao, u"Confirmacao de Internalizacao da Mercadoria na SUFRAMA"),
        DescricaoIgual(teCancSubst, u"Cancelamento por substituicao"),
        DescricaoIgual(teComprEntrega, u"Comprovante de Entrega do CT-e"),
        DescricaoIgual(teComprEntregaNFe, u"Comprovante de Entrega da NF-e"),
        DescricaoIgual(teCancComprEntregaNFe, u"Cancelamento Comprovante de Entrega da NF-e"),
        DescricaoIgual(teAtorInteressadoNFe, u"Ator interessado na NF-e"),
    });
}();

}  // namespace

void TDetEvento::SetxCondUso(std::u16string value)
{
    FxCondUso = value.empty() ? std::u16string(kCondicaoUsoCCe) : std::move(value);
}

std::int32_t TInfEvento::cOrgao() const
{
    return FcOrgao != 0 ? FcOrgao : UFDaChave(chNFe);
}

std::u16string TInfEvento::DescEvento() const
{
    return DescricaoCurta(kDescricoes, tpEvento);
}

std::u16string TInfEvento::TipoEvento() const
{
    return TpEventoToCode(tpEvento);
}

std::u16string TInfEvento::DescricaoTipoEvento(TpcnTpEvento TipoEvento)
{
    return DescricaoLonga(kDescricoes, TipoEvento);
}

}  // namespace pcnEventoNFe
