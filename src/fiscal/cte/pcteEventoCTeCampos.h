/*
 * Declares, for each CT-e event group, a compile-time table of the fields exchanged with the XML.
 * Each entry ties a tag to a member, a getter and setter pair, or a code conversion, with a value
 * kind such as tcDatHor or tcDe2 where the text needs one. Nested and repeated groups are absent
 * from their parent's table and have their own list: detEvento, infCorrecao, infGTV, infEspecie,
 * rem and dest, and infEntrega. The request and the reply both carry their event code through
 * TpEventoField.
 */
#pragma once

#include "fiscal/common/EventoCampos.h"
#include "fiscal/common/FieldTable.h"
#include "fiscal/cte/pcteEventoCTe.h"

#include <array>

// The plain fields of the CT-e event groups, in reading order.
namespace pcteEventoCTe {

using enum TpcnTipoCampo;

// The event code read through the CT-e table, written back through the shared one.
template <auto Member, class G = field_detail::ClassOf<Member>>
constexpr FieldEntry<G> TpEventoField(std::u16string_view tag)
{
    // G defaults to the class the member pointer belongs to, so callers give only the member and
    // the tag. Reading goes through CodeToTpEventoCTe and writing through TpEventoToCode.
    return ConvertedField<Member, &CodeToTpEventoCTe, &TpEventoToCode, G>(tag);
}

// cOrgao is bound through its getter and setter. A write emits the value cOrgao() derives, either
// the EPEC authority or the key's state when nothing is stored, not the raw stored field. A read
// lands in SetcOrgao.
inline constexpr auto CamposInfEvento = std::to_array<FieldEntry<TInfEvento>>({
    HandField<&TInfEvento::Id>(u"Id"),
    PropertyField<&TInfEvento::cOrgao, &TInfEvento::SetcOrgao>(u"cOrgao", tcInt),
    CodeField<&TInfEvento::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    AutorEventoField<&TInfEvento::CNPJ>(u"CNPJ"),
    Field<&TInfEvento::chCTe>(u"chCTe"),
    Field<&TInfEvento::dhEvento>(u"dhEvento", tcDatHor),
    TpEventoField<&TInfEvento::tpEvento>(u"tpEvento"),
    Field<&TInfEvento::nSeqEvento>(u"nSeqEvento"),
    HandField<&TInfEvento::versaoEvento>(u"versaoEvento"),
});

// Each the first occurrence anywhere in the detail group.
inline constexpr auto CamposDetEvento = std::to_array<FieldEntry<TDetEvento>>({
    Field<&TDetEvento::descEvento>(u"descEvento"),
    Field<&TDetEvento::nProt>(u"nProt"),
    Field<&TDetEvento::xJust>(u"xJust"),
    Field<&TDetEvento::vICMS>(u"vICMS", tcDe2),
    Field<&TDetEvento::vICMSST>(u"vICMSST", tcDe2),
    Field<&TDetEvento::vTPrest>(u"vTPrest", tcDe2),
    Field<&TDetEvento::vCarga>(u"vCarga", tcDe2),
    CodeField<&TDetEvento::toma, TomadorCodes>(u"toma"),
    Field<&TDetEvento::UF>(u"UF"),
    CnpjCpfField<&TDetEvento::CNPJCPF>(),
    Field<&TDetEvento::IE>(u"IE"),
    CodeField<&TDetEvento::modal, ModalCodes>(u"modal"),
    Field<&TDetEvento::UFIni>(u"UFIni"),
    Field<&TDetEvento::UFFim>(u"UFFim"),
    Field<&TDetEvento::xOBS>(u"xOBS"),
    Field<&TDetEvento::dhEntrega>(u"dhEntrega", tcDatHor),
    Field<&TDetEvento::nDoc>(u"nDoc"),
    Field<&TDetEvento::xNome>(u"xNome"),
    Field<&TDetEvento::latitude>(u"latitude", tcDe6),
    Field<&TDetEvento::longitude>(u"longitude", tcDe6),
    Field<&TDetEvento::hashEntrega>(u"hashEntrega"),
    Field<&TDetEvento::dhHashEntrega>(u"dhHashEntrega", tcDatHor),
    Field<&TDetEvento::nProtCE>(u"nProtCE"),
    Field<&TDetEvento::dhTentativaEntrega>(u"dhTentativaEntrega", tcDatHor),
    Field<&TDetEvento::nTentativa>(u"nTentativa"),
    CodeField<&TDetEvento::tpMotivo, TpMotivoCodes>(u"tpMotivo"),
    Field<&TDetEvento::xJustMotivo>(u"xJustMotivo"),
    Field<&TDetEvento::hashTentativaEntrega>(u"hashTentativaEntrega"),
    Field<&TDetEvento::dhHashTentativaEntrega>(u"dhHashTentativaEntrega", tcDatHor),
    Field<&TDetEvento::nProtIE>(u"nProtIE"),
    // Not read: the holder sets it.
    HandProperty<&TDetEvento::xCondUso>(u"xCondUso"),
});

// One set of these fields per item of detEvento.infCorrecao. nroItemAlterado is given no value
// kind, like the other integers in these tables.
inline constexpr auto CamposInfCorrecao = std::to_array<FieldEntry<TInfCorrecaoCollectionItem>>({
    Field<&TInfCorrecaoCollectionItem::grupoAlterado>(u"grupoAlterado"),
    Field<&TInfCorrecaoCollectionItem::campoAlterado>(u"campoAlterado"),
    Field<&TInfCorrecaoCollectionItem::valorAlterado>(u"valorAlterado"),
    Field<&TInfCorrecaoCollectionItem::nroItemAlterado>(u"nroItemAlterado"),
});

// infEspecie, rem and dest are not listed here; they use CamposInfEspecie and CamposInfRemDest.
// dEmi is tcDat, a date without time, unlike the tcDatHor stamps of the event. qCarga takes tcDe4
// where the values take tcDe2.
inline constexpr auto CamposInfGTV = std::to_array<FieldEntry<TInfGTVCollectionItem>>({
    Field<&TInfGTVCollectionItem::nDoc>(u"nDoc"),
    Field<&TInfGTVCollectionItem::id>(u"id"),
    Field<&TInfGTVCollectionItem::serie>(u"serie"),
    Field<&TInfGTVCollectionItem::subserie>(u"subserie"),
    Field<&TInfGTVCollectionItem::dEmi>(u"dEmi", tcDat),
    Field<&TInfGTVCollectionItem::nDV>(u"nDV"),
    Field<&TInfGTVCollectionItem::qCarga>(u"qCarga", tcDe4),
    Field<&TInfGTVCollectionItem::placa>(u"placa"),
    Field<&TInfGTVCollectionItem::UF>(u"UF"),
    Field<&TInfGTVCollectionItem::RNTRC>(u"RNTRC"),
});

// tpEspecie converts through EspecieCodes, which the code table checks assert to be one-to-one.
inline constexpr auto CamposInfEspecie = std::to_array<FieldEntry<TInfEspecieCollectionItem>>({
    CodeField<&TInfEspecieCollectionItem::tpEspecie, EspecieCodes>(u"tpEspecie"),
    Field<&TInfEspecieCollectionItem::vEspecie>(u"vEspecie", tcDe2),
});

// One table serves both rem and dest of a GTV, since both are TInfRemDest. CnpjCpfField takes no
// tag argument.
inline constexpr auto CamposInfRemDest = std::to_array<FieldEntry<TInfRemDest>>({
    CnpjCpfField<&TInfRemDest::CNPJCPF>(),
    Field<&TInfRemDest::IE>(u"IE"),
    Field<&TInfRemDest::UF>(u"UF"),
    Field<&TInfRemDest::xNome>(u"xNome"),
});

// One entry per item of detEvento.infEntrega.
inline constexpr auto CamposInfEntrega = std::to_array<FieldEntry<TInfEntregaCollectionItem>>({
    Field<&TInfEntregaCollectionItem::chNFe>(u"chNFe"),
});

// Unlike the request, cOrgao here is a plain int field with no derivation. CNPJDest, emailDest and
// NomeArquivo have no entry, so this table never exchanges them.
inline constexpr auto CamposRetInfEvento = std::to_array<FieldEntry<TRetInfEvento>>({
    HandField<&TRetInfEvento::Id>(u"Id"),
    CodeField<&TRetInfEvento::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    Field<&TRetInfEvento::verAplic>(u"verAplic"),
    Field<&TRetInfEvento::cOrgao>(u"cOrgao"),
    Field<&TRetInfEvento::cStat>(u"cStat"),
    Field<&TRetInfEvento::xMotivo>(u"xMotivo"),
    Field<&TRetInfEvento::chCTe>(u"chCTe"),
    TpEventoField<&TRetInfEvento::tpEvento>(u"tpEvento"),
    Field<&TRetInfEvento::xEvento>(u"xEvento"),
    Field<&TRetInfEvento::nSeqEvento>(u"nSeqEvento"),
    Field<&TRetInfEvento::dhRegEvento>(u"dhRegEvento", tcDatHor),
    Field<&TRetInfEvento::nProt>(u"nProt"),
    HandField<&TRetInfEvento::XML>(u"XML"),
});

}  // namespace pcteEventoCTe
