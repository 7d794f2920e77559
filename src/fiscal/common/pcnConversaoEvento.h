/*
 * Lists the fiscal event types and builds two compile-time tables over them: the event code
 * written for each type, and a display name for most types. EventCodeTable is laid out so that a
 * type's ordinal is its index. That lets TpEventoToCode read it by position instead of searching.
 * The static_asserts stop the build if an entry is added, dropped or moved out of that order.
 * AgreesWithEventCodeTable lets other tables that read codes back into types be checked against
 * the written codes, and TpEventoToName looks names up through EnumToCode over the shorter name
 * table.
 */
#pragma once

#include "fiscal/common/ConversionEngine.h"

#include <string>

// Fiscal event types and their event codes.

enum class TpcnTpEvento : std::uint8_t {
    teNaoMapeado,
    teCCe,
    teCancelamento,
    teManifDestConfirmacao,
    teManifDestCiencia,
    teManifDestDesconhecimento,
    teManifDestOperNaoRealizada,
    teEncerramento,
    teEPEC,
    teInclusaoCondutor,
    teMultiModal,
    teRegistroPassagem,
    teRegistroPassagemBRId,
    teEPECNFe,
    teRegistroCTe,
    teRegistroPassagemNFeCancelado,
    teRegistroPassagemNFeRFID,
    teCTeCancelado,
    teMDFeCancelado,
    teVistoriaSuframa,
    tePedProrrog1,
    tePedProrrog2,
    teCanPedProrrog1,
    teCanPedProrrog2,
    teEventoFiscoPP1,
    teEventoFiscoPP2,
    teEventoFiscoCPP1,
    teEventoFiscoCPP2,
    teRegistroPassagemNFe,
    teConfInternalizacao,
    teCTeAutorizado,
    teMDFeAutorizado,
    tePrestDesacordo,
    teGTV,
    teMDFeAutorizado2,
    teNaoEmbarque,
    teMDFeCancelado2,
    teMDFeAutorizadoComCTe,
    teRegPasNfeProMDFe,
    teRegPasNfeProMDFeCte,
    teRegPasAutMDFeComCte,
    teCancelamentoMDFeAutComCTe,
    teAverbacaoExportacao,
    teAutCteComplementar,
    teCancCteComplementar,
    teCTeSubstituicao,
    teCTeAnulacao,
    teLiberacaoEPEC,
    teLiberacaoPrazoCanc,
    teAutorizadoRedespacho,
    teautorizadoRedespIntermed,
    teAutorizadoSubcontratacao,
    teautorizadoServMultimodal,
    teCancSubst,
    teAlteracaoPoltrona,
    teComprEntrega,
    teCancComprEntrega,
    teInclusaoDFe,
    teAutorizadoSubstituicao,
    teAutorizadoAjuste,
    teLiberacaoPrazoCancelado,
    tePagamentoOperacao,
    teExcessoBagagem,
    teEncerramentoFisco,
    teComprEntregaNFe,
    teCancComprEntregaNFe,
    teAtorInteressadoNFe,
    teComprEntregaCTe,
    teCancComprEntregaCTe,
    teConfirmaServMDFe,
    teAlteracaoPagtoServMDFe,
    teCancPrestDesacordo,
    teInsucessoEntregaCTe,
    teCancInsucessoEntregaCTe,
};
// The last value has ordinal 73, so a type appended after it must change this number and gain an
// entry at the end of EventCodeTable, or the size and order checks below fail.
static_assert(Ordinal(TpcnTpEvento::teCancInsucessoEntregaCTe) == 73, "74 event types");

// The code written for each event type, indexed by ordinal. Seven codes stand
// for two types each, so this table is never read back: the NF-e and CT-e
// converters decide what a code reads as.
inline constexpr auto EventCodeTable = [] {
    using enum TpcnTpEvento;
    // Entries must follow the enum order exactly: entry i is the code for the type with ordinal i.
    // So teCCe (ordinal 1) is "110110", and teCancSubst (ordinal 53) is "110112", the same code as
    // teEncerramento at index 7.
    return std::to_array<CodeEntry<TpcnTpEvento>>({
        {u"-99999", teNaoMapeado},
        {u"110110", teCCe},
        {u"110111", teCancelamento},
        {u"210200", teManifDestConfirmacao},
        {u"210210", teManifDestCiencia},
        {u"210220", teManifDestDesconhecimento},
        {u"210240", teManifDestOperNaoRealizada},
        {u"110112", teEncerramento},
        {u"110113", teEPEC},
        {u"110114", teInclusaoCondutor},
        {u"110160", teMultiModal},
        {u"310620", teRegistroPassagem},
        {u"510620", teRegistroPassagemBRId},
        {u"110140", teEPECNFe},
        {u"610600", teRegistroCTe},
        {u"610501", teRegistroPassagemNFeCancelado},
        {u"610550", teRegistroPassagemNFeRFID},
        {u"610601", teCTeCancelado},
        {u"610611", teMDFeCancelado},
        {u"990900", teVistoriaSuframa},
        {u"111500", tePedProrrog1},
        {u"111501", tePedProrrog2},
        {u"111502", teCanPedProrrog1},
        {u"111503", teCanPedProrrog2},
        {u"411500", teEventoFiscoPP1},
        {u"411501", teEventoFiscoPP2},
        {u"411502", teEventoFiscoCPP1},
        {u"411503", teEventoFiscoCPP2},
        {u"610500", teRegistroPassagemNFe},
        {u"990910", teConfInternalizacao},
        {u"000000", teCTeAutorizado},
        {u"610610", teMDFeAutorizado},
        {u"610110", tePrestDesacordo},
        {u"110170", teGTV},
        {u"310610", teMDFeAutorizado2},
        {u"110115", teNaoEmbarque},
        {u"310611", teMDFeCancelado2},
        {u"610614", teMDFeAutorizadoComCTe},
        {u"610510", teRegPasNfeProMDFe},
        {u"610514", teRegPasNfeProMDFeCte},
        {u"610554", teRegPasAutMDFeComCte},
        {u"610615", teCancelamentoMDFeAutComCTe},
        {u"790700", teAverbacaoExportacao},
        {u"240130", teAutCteComplementar},
        {u"240131", teCancCteComplementar},
        {u"240140", teCTeSubstituicao},
        {u"240150", teCTeAnulacao},
        {u"240160", teLiberacaoEPEC},
        {u"240170", teLiberacaoPrazoCanc},
        {u"440130", teAutorizadoRedespacho},
        {u"440140", teautorizadoRedespIntermed},
        {u"440150", teAutorizadoSubcontratacao},
        {u"440160", teautorizadoServMultimodal},
        {u"110112", teCancSubst},
        {u"110116", teAlteracaoPoltrona},
        {u"110180", teComprEntrega},
        {u"110181", teCancComprEntrega},
        {u"110115", teInclusaoDFe},
        {u"240140", teAutorizadoSubstituicao},
        {u"240150", teAutorizadoAjuste},
        {u"240170", teLiberacaoPrazoCancelado},
        {u"110116", tePagamentoOperacao},
        {u"110117", teExcessoBagagem},
        {u"310112", teEncerramentoFisco},
        {u"110130", teComprEntregaNFe},
        {u"110131", teCancComprEntregaNFe},
        {u"110150", teAtorInteressadoNFe},
        {u"610130", teComprEntregaCTe},
        {u"610131", teCancComprEntregaCTe},
        {u"110117", teConfirmaServMDFe},
        {u"110118", teAlteracaoPagtoServMDFe},
        {u"610111", teCancPrestDesacordo},
        {u"110190", teInsucessoEntregaCTe},
        {u"110191", teCancInsucessoEntregaCTe},
    });
}();

// True when every entry sits at the index equal to its value's ordinal. Swapping the first two
// entries, for example, fails at i = 0 because teCCe has ordinal 1. Being constexpr, it can run
// inside the static_assert below.
template <std::size_t N>
constexpr bool IsIndexedByOrdinal(const CodeTable<TpcnTpEvento, N>& table) noexcept
{
    for (std::size_t i = 0; i < N; ++i)
        if (Ordinal(table[i].Value) != i)
            return false;
    return true;
}
// Fails the build unless the table has exactly 74 entries in ordinal order, which is what lets
// TpEventoToCode and AgreesWithEventCodeTable index it by ordinal.
static_assert(IsWriteTable(EventCodeTable, TpcnTpEvento::teCancInsucessoEntregaCTe) &&
              EventCodeTable.size() == 74 && IsIndexedByOrdinal(EventCodeTable));

// A family's event-code table reads each code as a type written with that code.
template <std::size_t N>
constexpr bool AgreesWithEventCodeTable(const CodeTable<TpcnTpEvento, N>& table) noexcept
{
    // For each entry the ordinal is range-checked first, and the || stops there, so EventCodeTable
    // is never indexed past its 74 entries. Then the entry's code must equal the code written for
    // its type. {u"110112", teCancSubst} passes because index 53 holds "110112", while {u"110112",
    // teCCe} fails against "110110" at index 1. One mismatch makes the whole table fail.
    for (const CodeEntry<TpcnTpEvento>& entry : table)
        if (Ordinal(entry.Value) >= EventCodeTable.size() || EventCodeTable[Ordinal(entry.Value)].Code != entry.Code)
            return false;
    // An empty table passes, since the loop has nothing to reject.
    return true;
}

// Event code of a type; "" for an ordinal outside the type.
inline std::u16string TpEventoToCode(TpcnTpEvento value)
{
    // The ordinal is used directly as a position, relying on the order checked above. The enum's
    // one-byte underlying type allows ordinals up to 255, and 74 through 255 fall outside the
    // table.
    const std::size_t index = Ordinal(value);
    // teNaoMapeado is in range and gives "-99999", so an empty result comes only from an
    // out-of-range value, never from an unmapped type.
    return index < EventCodeTable.size() ? std::u16string(EventCodeTable[index].Code) : std::u16string();
}

// Names of the event types: the value name without "te", with three
// exceptions; nine types have none.
inline constexpr auto TpEventoNames = [] {
    using enum TpcnTpEvento;
    // The types without a name are teComprEntrega, teCancComprEntrega, teInclusaoDFe,
    // teAutorizadoSubstituicao, teAutorizadoAjuste, teLiberacaoPrazoCancelado,
    // tePagamentoOperacao, teConfirmaServMDFe and teAlteracaoPagtoServMDFe. The differing names
    // belong to teautorizadoRedespIntermed and teautorizadoServMultimodal, which gain a capital A,
    // and to teCancSubst, named "CancelamentoPorSubstituicao".
    return std::to_array<CodeEntry<TpcnTpEvento>>({
        {u"NaoMapeado", teNaoMapeado},
        {u"CCe", teCCe},
        {u"Cancelamento", teCancelamento},
        {u"ManifDestConfirmacao", teManifDestConfirmacao},
        {u"ManifDestCiencia", teManifDestCiencia},
        {u"ManifDestDesconhecimento", teManifDestDesconhecimento},
        {u"ManifDestOperNaoRealizada", teManifDestOperNaoRealizada},
        {u"Encerramento", teEncerramento},
        {u"EPEC", teEPEC},
        {u"InclusaoCondutor", teInclusaoCondutor},
        {u"MultiModal", teMultiModal},
        {u"RegistroPassagem", teRegistroPassagem},
        {u"RegistroPassagemBRId", teRegistroPassagemBRId},
        {u"EPECNFe", teEPECNFe},
        {u"RegistroCTe", teRegistroCTe},
        {u"RegistroPassagemNFeCancelado", teRegistroPassagemNFeCancelado},
        {u"RegistroPassagemNFeRFID", teRegistroPassagemNFeRFID},
        {u"CTeCancelado", teCTeCancelado},
        {u"MDFeCancelado", teMDFeCancelado},
        {u"VistoriaSuframa", teVistoriaSuframa},
        {u"PedProrrog1", tePedProrrog1},
        {u"PedProrrog2", tePedProrrog2},
        {u"CanPedProrrog1", teCanPedProrrog1},
        {u"CanPedProrrog2", teCanPedProrrog2},
        {u"EventoFiscoPP1", teEventoFiscoPP1},
        {u"EventoFiscoPP2", teEventoFiscoPP2},
        {u"EventoFiscoCPP1", teEventoFiscoCPP1},
        {u"EventoFiscoCPP2", teEventoFiscoCPP2},
        {u"RegistroPassagemNFe", teRegistroPassagemNFe},
        {u"ConfInternalizacao", teConfInternalizacao},
        {u"CTeAutorizado", teCTeAutorizado},
        {u"MDFeAutorizado", teMDFeAutorizado},
        {u"PrestDesacordo", tePrestDesacordo},
        {u"GTV", teGTV},
        {u"MDFeAutorizado2", teMDFeAutorizado2},
        {u"NaoEmbarque", teNaoEmbarque},
        {u"MDFeCancelado2", teMDFeCancelado2},
        {u"MDFeAutorizadoComCTe", teMDFeAutorizadoComCTe},
        {u"RegPasNfeProMDFe", teRegPasNfeProMDFe},
        {u"RegPasNfeProMDFeCte", teRegPasNfeProMDFeCte},
        {u"RegPasAutMDFeComCte", teRegPasAutMDFeComCte},
        {u"CancelamentoMDFeAutComCTe", teCancelamentoMDFeAutComCTe},
        {u"AverbacaoExportacao", teAverbacaoExportacao},
        {u"AutCteComplementar", teAutCteComplementar},
        {u"CancCteComplementar", teCancCteComplementar},
        {u"CTeSubstituicao", teCTeSubstituicao},
        {u"CTeAnulacao", teCTeAnulacao},
        {u"LiberacaoEPEC", teLiberacaoEPEC},
        {u"LiberacaoPrazoCanc", teLiberacaoPrazoCanc},
        {u"AutorizadoRedespacho", teAutorizadoRedespacho},
        {u"AutorizadoRedespIntermed", teautorizadoRedespIntermed},
        {u"AutorizadoSubcontratacao", teAutorizadoSubcontratacao},
        {u"AutorizadoServMultimodal", teautorizadoServMultimodal},
        {u"CancelamentoPorSubstituicao", teCancSubst},
        {u"AlteracaoPoltrona", teAlteracaoPoltrona},
        {u"ExcessoBagagem", teExcessoBagagem},
        {u"EncerramentoFisco", teEncerramentoFisco},
        {u"ComprEntregaNFe", teComprEntregaNFe},
        {u"CancComprEntregaNFe", teCancComprEntregaNFe},
        {u"AtorInteressadoNFe", teAtorInteressadoNFe},
        {u"ComprEntregaCTe", teComprEntregaCTe},
        {u"CancComprEntregaCTe", teCancComprEntregaCTe},
        {u"CancPrestDesacordo", teCancPrestDesacordo},
        {u"InsucessoEntregaCTe", teInsucessoEntregaCTe},
        {u"CancInsucessoEntregaCTe", teCancInsucessoEntregaCTe},
    });
}();
// 65 is the 74 types less the nine skipped; adding a named type means raising this count.
static_assert(IsWriteTable(TpEventoNames, TpcnTpEvento::teCancInsucessoEntregaCTe) && TpEventoNames.size() == 65);

// Because nine types are skipped, positions in TpEventoNames stop matching ordinals after
// teAlteracaoPoltrona: teExcessoBagagem, ordinal 62, sits at index 55. So the name is found
// through EnumToCode over the table, rather than by indexing as TpEventoToCode does.
inline std::u16string TpEventoToName(TpcnTpEvento value)
{
    return EnumToCode(value, TpEventoNames);
}
