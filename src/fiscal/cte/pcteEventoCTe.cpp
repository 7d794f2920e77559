/*
 * Supplies the behaviour behind the CT-e event model: the fixed conditions text of a correction
 * letter, short and long descriptions per event type, the receiving authority of an event and its
 * event code. Descriptions come from one compile-time table, kDescricoes, looked up by type
 * through DescricaoCurta and DescricaoLonga. The authority comes from the stored code or from the
 * state that UFDaChave takes from chCTe, with EPEC events sent through OrgaoEPEC instead.
 */
#include "fiscal/cte/pcteEventoCTe.h"

#include "fiscal/common/EventoDescricao.h"

#include <array>

namespace pcteEventoCTe {

// Returned by xCondUso once SetxCondUso has run. It views a string literal, so the text lives for
// the whole program.
const std::u16string_view kCondicaoUsoCCe =
    u"A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a "
    u"utilizacao de carta de correcao, para regularizacao de erro ocorrido na emissao de documentos "
    u"fiscais relativos a prestacao de servico de transporte, desde que o erro nao esteja relacionado "
    u"com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
    u"diferenca de preco, quantidade, valor da prestacao;II - a correcao de dados cadastrais que "
    u"implique mudanca do emitente, tomador, remetente ou do destinatario;III - a data de emissao ou "
    u"de saida.";

namespace {

// Short and long descriptions of the event types a CT-e event may carry.
constexpr auto kDescricoes = [] {
    using enum TpcnTpEvento;
    // Built once at compile time by an immediately invoked lambda. std::to_array takes the count
    // from the list, so an entry can be added here without changing a size. DescricaoIgual entries
    // give one text where the others give a short and a long one. A type left out of this list
    // gets the defaults that DescEvento and DescricaoTipoEvento report.
    return std::to_array<TDescricaoEvento>({
        {teCCe, u"Carta de Correcao", u"CARTA DE CORREÇÃO ELETRÔNICA"},
        {teCancelamento, u"Cancelamento", u"CANCELAMENTO DO CT-e"},
        {teManifDestConfirmacao, u"Confirmacao da Operacao", u"CONFIRMAÇÃO DA OPERAÇÃO"},
        {teManifDestCiencia, u"Ciencia da Operacao", u"CIÊNCIA DA OPERAÇÃO"},
        {teManifDestDesconhecimento, u"Desconhecimento da Operacao", u"DESCONHECIMENTO DA OPERAÇÃO"},
        {teManifDestOperNaoRealizada, u"Operacao nao Realizada", u"OPERAÇÃO NÃO REALIZADA"},
        {teEncerramento, u"Encerramento", u"ENCERRAMENTO"},
        DescricaoIgual(teEPEC, u"EPEC"),
        DescricaoIgual(teEPECNFe, u"EPEC"),
        {teInclusaoCondutor, u"Inclusao Condutor", u"INCLUSAO CONDUTOR"},
        {teMultiModal, u"Registro Multimodal", u"REGISTRO MULTIMODAL"},
        {teRegistroPassagem, u"Registro de Passagem", u"REGISTRO DE PASSAGEM"},
        {teRegistroPassagemBRId, u"Registro de Passagem BRId", u"REGISTRO DE PASSAGEM BRId"},
        {tePrestDesacordo, u"Prestacao do Servico em Desacordo", u"Prestação do Serviço em Desacordo"},
        {teGTV, u"Informacoes da GTV", u"Informações da GTV"},
        {teAutCteComplementar, u"Autorizado CTe Complemetnar", u"Autorizado CTe Complementar"},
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
        DescricaoIgual(teConfInternalizacao, u"Confirmacao de Internalizacao da Mercadoria na SUFRAMA"),
        DescricaoIgual(teCancCteComplementar, u"Cancelado CTe Complementar"),
        DescricaoIgual(teCTeSubstituicao, u"CTe de Substituicao"),
        DescricaoIgual(teCTeAnulacao, u"CTe de Anulacao"),
        DescricaoIgual(teLiberacaoEPEC, u"Liberacao de EPEC"),
        DescricaoIgual(teLiberacaoPrazoCanc, u"Liberacao Prazo Cancelamento"),
        DescricaoIgual(teAutorizadoRedespacho, u"Autorizado Redespacho"),
        DescricaoIgual(teautorizadoRedespIntermed, u"Autorizado Redespacho Intermediario"),
        DescricaoIgual(teAutorizadoSubcontratacao, u"Autorizado Subcontratacao"),
        DescricaoIgual(teautorizadoServMultimodal, u"Autorizado Servico Vinculado Multimodal"),
        DescricaoIgual(teComprEntrega, u"Comprovante de Entrega do CT-e"),
        DescricaoIgual(teCancComprEntrega, u"Cancelamento do Comprovante de Entrega do CT-e"),
        DescricaoIgual(teCancPrestDesacordo, u"Cancelamento Prestacao do Servico em Desacordo"),
        DescricaoIgual(teInsucessoEntregaCTe, u"Insucesso na Entrega do CT-e"),
        DescricaoIgual(teCancInsucessoEntregaCTe, u"Cancelamento do Insucesso de Entrega do CT-e"),
    });
}();

// The authority an EPEC goes to, by the state of the key.
std::int32_t OrgaoEPEC(std::int32_t uf)
{
    // Codes in neither list give 0. Traced: uf 11 gives 35, uf 26 gives 43, uf 35 gives 43 and uf
    // 99 gives 0. A uf of 0 is listed and gives 35.
    switch (uf) {
    case 0:
    case 11: case 12: case 13: case 14: case 15: case 16: case 17:
    case 21: case 22: case 23: case 24: case 25:
    case 27: case 28: case 29:
    case 31: case 32: case 33:
    case 41: case 42: case 43:
    case 52: case 53:
        return 35;
    case 26: case 35: case 50: case 51:
        return 43;
    default:
        return 0;
    }
}

}  // namespace

// The argument is discarded: each call copies kCondicaoUsoCCe into FxCondUso. This is why
// TEventoCTe::Ler can pass an empty value and still end with the full text.
void TDetEvento::SetxCondUso(std::u16string_view)
{
    FxCondUso = kCondicaoUsoCCe;
}

std::int32_t TInfEvento::cOrgao() const
{
    // For an EPEC the stored FcOrgao is not consulted at all. A key whose state is 26 gives 43
    // even after SetcOrgao(35).
    if (tpEvento == TpcnTpEvento::teEPEC)
        return OrgaoEPEC(UFDaChave(chCTe));
    // Zero counts as nothing stored, so SetcOrgao(0) brings back the key's state.
    return FcOrgao != 0 ? FcOrgao : UFDaChave(chCTe);
}

std::u16string TInfEvento::DescEvento() const
{
    return DescricaoCurta(kDescricoes, tpEvento);
}

std::u16string TInfEvento::TipoEvento() const
{
    // The code is written through the shared event code table, not the CT-e table that the field
    // tables read with.
    return TpEventoToCode(tpEvento);
}

std::u16string TInfEvento::DescricaoTipoEvento(TpcnTpEvento tipo)
{
    // Static, so it needs no event. It looks up the long text where DescEvento looks up the short
    // one.
    return DescricaoLonga(kDescricoes, tipo);
}

}  // namespace pcteEventoCTe
