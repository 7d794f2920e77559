/*
 * Reads the tax part of one NF-e item from Leitor into the item. LerImposto narrows to the imposto
 * group, reads its direct fields, then reads each tax group at level 3 in a fixed order. ICMS and
 * IPI have their own readers because their CST is adjusted after the plain field reads. LerICMS
 * splits its field table around motRedAdRem, so that field is read only when pRedAdRem is set.
 */
#include "fiscal/nfe/pcnNFeR.h"

#include "fiscal/nfe/pcnNFeCamposImpostos.h"

namespace pcnNFe {
namespace {

// Position of the first entry with that tag, or N when none matches; being constexpr, a missing
// tag fails the build through the static_assert below.
template <class G, std::size_t N>
constexpr std::size_t IndiceCampo(const std::array<FieldEntry<G>, N>& campos, std::u16string_view tag)
{
    for (std::size_t i = 0; i < N; ++i)
        if (campos[i].Tag == tag)
            return i;
    return N;
}

}  // namespace

void TNFeR::LerImposto(TDetCollectionItem& item)
{
    TImposto& imposto = item.Imposto;
    CortarItem(2, u"imposto");
    ReadFields(Leitor, CamposImposto, imposto);
    if (!Leitor.rExtrai(3, u"ICMS").empty())
        LerICMS(imposto.ICMS);
    LerGrupo(3, u"ICMSUFDest", CamposICMSUFDest, imposto.ICMSUFDest);
    if (!Leitor.rExtrai(3, u"IPI").empty())
        LerIPI(imposto.IPI);
    LerGrupo(3, u"II", CamposII, imposto.II);
    LerGrupo(3, u"PIS", CamposPIS, imposto.PIS);
    LerGrupo(3, u"PISST", CamposPISST, imposto.PISST);
    LerGrupo(3, u"COFINS", CamposCOFINS, imposto.COFINS);
    LerGrupo(3, u"COFINSST", CamposCOFINSST, imposto.COFINSST);
    LerGrupo(3, u"ISSQN", CamposISSQN, imposto.ISSQN);
    // Returned goods: their IPI is apart from the item's own.
    if (!Leitor.rExtrai(2, u"impostoDevol").empty()) {
        // The fields of the returned-goods group and its IPI are stored on the item itself, not on
        // imposto.
        ReadFields(Leitor, CamposImpostoDevol, item);
        LerGrupo(3, u"IPI", CamposIPIDevol, item);
    }
}

void TNFeR::LerICMS(TICMS& icms)
{
    constexpr std::size_t motivo = IndiceCampo(CamposICMS, u"motRedAdRem");
    static_assert(motivo < CamposICMS.size());
    const FieldTable<TICMS> campos(CamposICMS);
    ReadFields(Leitor, campos.first(motivo), icms);
    // motRedAdRem is taken only when pRedAdRem differs from a default Currency; otherwise it keeps
    // what it held.
    if (icms.pRedAdRem != Currency{})
        campos[motivo].Read(Leitor, campos[motivo], icms);
    ReadFields(Leitor, campos.subspan(motivo + 1), icms);

    // Two variants share their CST codes with plain ones.
    using enum TpcnCSTIcms;
    // ICMSPart is checked first, so ICMSST is looked at only when ICMSPart is absent. For example,
    // CST 10 under ICMSPart becomes cstPart10, while any other CST stays as read.
    if (!Leitor.rExtrai(4, u"ICMSPart").empty()) {
        if (icms.CST == cst10)
            icms.CST = cstPart10;
        else if (icms.CST == cst90)
            icms.CST = cstPart90;
    } else if (!Leitor.rExtrai(4, u"ICMSST").empty()) {
        if (icms.CST == cst41)
            icms.CST = cstRep41;
        else if (icms.CST == cst60)
            icms.CST = cstRep60;
    }
}

void TNFeR::LerIPI(TIPI& ipi)
{
    ReadFields(Leitor, CamposIPI, ipi);
    // Without IPITrib or IPINT the CST follows the operation: 53 on entry, 03 on exit.
    ipi.CST = NFe.Ide.tpNF == TpcnTipoNFe::tnEntrada ? TpcnCstIpi::ipi53 : TpcnCstIpi::ipi03;
    LerGrupo(3, u"IPITrib", CamposIPITrib, ipi);
    LerGrupo(3, u"IPINT", CamposIPINT, ipi);
}

}  // namespace pcnNFe
