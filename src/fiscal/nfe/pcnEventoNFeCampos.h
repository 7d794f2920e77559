/*
 * Holds the field tables that map the tags of an NF-e event request and its reply onto members of
 * the event model: the request's infEvento and detEvento, the recipient, the reply header, each
 * reply item and each pending key. Each entry pairs a member pointer with a tag and, where given,
 * a field kind. Most entries use the generic helpers. Two entries instead name a reader in
 * campos_detail, which gets the TLeitor, its own entry and the target object. CamposAutXML is
 * brought in from the common groups, so every event table is found in this namespace.
 */
#pragma once

#include "fiscal/common/EventoCampos.h"
#include "fiscal/common/FieldTable.h"
#include "fiscal/common/FiscalUtilFormat.h"
#include "fiscal/common/pcnGruposComunsCampos.h"
#include "fiscal/nfe/pcnEventoNFe.h"
#include "fiscal/nfe/pcnRetEnvEventoNFe.h"

#include <array>

// The plain fields of the NF-e event groups, in reading order.
namespace pcnEventoNFe {

using enum TpcnTipoCampo;

namespace campos_detail {

// The number written back in the shortest general form: "1", "1,5".
inline void ReadVersaoEvento(TLeitor& leitor, const FieldEntry<TInfEvento>& entry, TInfEvento& infEvento)
{
    // Reads with the entry's own kind (tcDe2 in CamposInfEvento) and stores text, not a number.
    // versaoEvento therefore keeps the formatted value rather than the tag's spelling: a tag of
    // 1.00 ends up as "1".
    infEvento.versaoEvento = FloatToStr(AsDouble(leitor.rCampo(entry.Kind, entry.Tag)));
}

// Fills CNPJDest from either identity tag and prefers CNPJDest. It always reads as tcStr, whatever
// kind the entry declares.
inline void ReadCNPJDest(TLeitor& leitor, const FieldEntry<TRetInfEvento>& entry, TRetInfEvento& retorno)
{
    retorno.CNPJDest = AsText(leitor.rCampo(tcStr, entry.Tag));
    // CPFDest is tried only when the CNPJDest read gives empty text. When both reads are empty,
    // the member ends up empty.
    if (retorno.CNPJDest.empty())
        retorno.CNPJDest = AsText(leitor.rCampo(tcStr, u"CPFDest"));
}

}  // namespace campos_detail

// cOrgao is written through SetcOrgao rather than directly. tpEvento converts through the
// CodeToTpEventoNFe / TpEventoToCode pair, the same pair CamposRetInfEvento uses, so a code maps
// to the same enumeration value on the request and on the reply.
inline constexpr auto CamposInfEvento = std::to_array<FieldEntry<TInfEvento>>({
    AttributeField<&TInfEvento::id>(u"Id"),
    PropertyField<&TInfEvento::cOrgao, &TInfEvento::SetcOrgao>(u"cOrgao", tcInt),
    CodeField<&TInfEvento::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    AutorEventoField<&TInfEvento::CNPJ>(u"CNPJ"),
    Field<&TInfEvento::chNFe>(u"chNFe"),
    Field<&TInfEvento::dhEvento>(u"dhEvento", tcDatHor),
    ConvertedField<&TInfEvento::tpEvento, CodeToTpEventoNFe, TpEventoToCode>(u"tpEvento"),
    Field<&TInfEvento::nSeqEvento>(u"nSeqEvento"),
    CustomField<&TInfEvento::versaoEvento>(u"verEvento", tcDe2, &campos_detail::ReadVersaoEvento),
});

// Each the first of its tag anywhere in detEvento, nested groups included.
inline constexpr auto CamposDetEvento = std::to_array<FieldEntry<TDetEvento>>({
    Field<&TDetEvento::descEvento>(u"descEvento"),
    Field<&TDetEvento::xCorrecao>(u"xCorrecao"),
    PropertyField<&TDetEvento::xCondUso, &TDetEvento::SetxCondUso>(u"xCondUso"),
    Field<&TDetEvento::nProt>(u"nProt"),
    Field<&TDetEvento::xJust>(u"xJust"),
    Field<&TDetEvento::cOrgaoAutor>(u"cOrgaoAutor"),
    CodeField<&TDetEvento::tpAutor, TipoAutorCodes>(u"tpAutor"),
    Field<&TDetEvento::verAplic>(u"verAplic"),
    Field<&TDetEvento::dhEmi>(u"dhEmi", tcDatHor),
    CodeField<&TDetEvento::tpNF, TipoNFeCodes>(u"tpNF"),
    Field<&TDetEvento::IE>(u"IE"),
    Field<&TDetEvento::dhEntrega>(u"dhEntrega", tcDatHor),
    Field<&TDetEvento::nDoc>(u"nDoc"),
    Field<&TDetEvento::xNome>(u"xNome"),
    Field<&TDetEvento::latGPS>(u"latGPS", tcDe6),
    Field<&TDetEvento::longGPS>(u"longGPS", tcDe6),
    Field<&TDetEvento::hashComprovante>(u"hashComprovante"),
    Field<&TDetEvento::dhHashComprovante>(u"dhHashComprovante", tcDatHor),
    Field<&TDetEvento::nProtEvento>(u"nProtEvento"),
    CodeField<&TDetEvento::tpAutorizacao, AutorizacaoCodes>(u"tpAutorizacao"),
    // The EPEC totals are siblings of dest.
    Field<&TDetEvento::vNF>(u"vNF", tcDe2),
    Field<&TDetEvento::vICMS>(u"vICMS", tcDe2),
    Field<&TDetEvento::vST>(u"vST", tcDe2),
});

// CnpjCpfField gets no tag here, so the helper itself decides which identity tag it reads.
inline constexpr auto CamposDestinatario = std::to_array<FieldEntry<TDestinatario>>({
    Field<&TDestinatario::UF>(u"UF"),
    CnpjCpfField<&TDestinatario::CNPJCPF>(),
    Field<&TDestinatario::idEstrangeiro>(u"idEstrangeiro"),
    Field<&TDestinatario::IE>(u"IE"),
});

using pcnGruposComuns::CamposAutXML;

// The reply's header: each the first of its tag anywhere in the reply.
inline constexpr auto CamposRetEvento = std::to_array<FieldEntry<TRetEventoNFe>>({
    AttributeField<&TRetEventoNFe::versao>(u"versao"),
    Field<&TRetEventoNFe::idLote>(u"idLote"),
    CodeField<&TRetEventoNFe::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    Field<&TRetEventoNFe::verAplic>(u"verAplic"),
    Field<&TRetEventoNFe::cOrgao>(u"cOrgao"),
    Field<&TRetEventoNFe::cStat>(u"cStat"),
    Field<&TRetEventoNFe::xMotivo>(u"xMotivo"),
});

// CNPJDest is the only custom entry. It declares tcStr, which matches how ReadCNPJDest reads both
// tags. tpAmb uses the same TipoAmbienteCodes table as the request and the header.
inline constexpr auto CamposRetInfEvento = std::to_array<FieldEntry<TRetInfEvento>>({
    AttributeField<&TRetInfEvento::Id>(u"Id"),
    CodeField<&TRetInfEvento::tpAmb, TipoAmbienteCodes>(u"tpAmb"),
    Field<&TRetInfEvento::verAplic>(u"verAplic"),
    Field<&TRetInfEvento::cOrgao>(u"cOrgao"),
    Field<&TRetInfEvento::cStat>(u"cStat"),
    Field<&TRetInfEvento::xMotivo>(u"xMotivo"),
    Field<&TRetInfEvento::chNFe>(u"chNFe"),
    ConvertedField<&TRetInfEvento::tpEvento, CodeToTpEventoNFe, TpEventoToCode>(u"tpEvento"),
    Field<&TRetInfEvento::xEvento>(u"xEvento"),
    Field<&TRetInfEvento::nSeqEvento>(u"nSeqEvento"),
    CustomField<&TRetInfEvento::CNPJDest>(u"CNPJDest", tcStr, &campos_detail::ReadCNPJDest),
    Field<&TRetInfEvento::emailDest>(u"emailDest"),
    Field<&TRetInfEvento::cOrgaoAutor>(u"cOrgaoAutor"),
    Field<&TRetInfEvento::dhRegEvento>(u"dhRegEvento", tcDatHor),
    Field<&TRetInfEvento::nProt>(u"nProt"),
});

// The member ChavePend is filled from the chNFePend tag. Because the names differ, a search for
// one name alone will not find the other.
inline constexpr auto CamposChNFePend = std::to_array<FieldEntry<TRetchNFePendCollectionItem>>({
    Field<&TRetchNFePendCollectionItem::ChavePend>(u"chNFePend"),
});

}  // namespace pcnEventoNFe
