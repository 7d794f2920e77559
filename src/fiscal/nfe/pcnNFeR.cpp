/*
 * Implements TNFeR's top-level reading. LerXml makes the whole document the current group, then
 * calls the group readers in a fixed order. Each reader cuts its group from Leitor with rExtrai,
 * treats an empty result as absence and fills the matching part of NFe through a field table. A
 * cut at a deeper level searches inside the last cut of the level above, which is why several
 * readers cut their level-1 group again before a level-2 one.
 */
#include "fiscal/nfe/pcnNFeR.h"

#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/pcnSignature.h"
#include "fiscal/nfe/pcnNFeCampos.h"
#include "fiscal/nfe/pcnNFeCamposTotais.h"

namespace pcnNFe {

bool TNFeR::LerXml()
{
    Leitor.SetGrupo(Leitor.Arquivo());
    // Key and version come first because LerIde and LerDest pass the version stored here to
    // ReadFields.
    LerChaveEVersao();
    LerIde();
    LerEmit();
    LerGrupo(1, u"avulsa", CamposAvulsa, NFe.Avulsa);
    LerDest();
    LerRetirada();
    LerEntrega();
    LerLista(1, u"autXML", NFe.autXML, CamposAutXML);
    LerDet();
    LerTotal();
    LerTransp();
    LerCobr();
    LerPag();
    LerGrupo(1, u"infIntermed", CamposInfIntermed, NFe.infIntermed);
    LerInfAdic();
    LerGrupo(1, u"exporta", CamposExporta, NFe.exporta);
    LerGrupo(1, u"compra", CamposCompra, NFe.compra);
    LerCana();
    LerGrupo(1, u"infRespTec", CamposInfRespTec, NFe.infRespTec);
    LerSignature();
    LerInfNFeSupl();
    LerGrupo(1, u"protNFe", CamposProtNFe, NFe.procNFe);
    return true;
}

void TNFeR::LerChaveEVersao()
{
    NFe.infNFe.ID = AsText(Leitor.rAtributo(u"Id=", u"infNFe"));
    // The Id must contain at least one digit, and an Id with none raises as if it were missing.
    if (KeepDigits(NFe.infNFe.ID).empty())
        throw EFiscalException(u"Não encontrei o atributo: Id");
    const std::u16string versao = AsText(Leitor.rAtributo(u"versao=", u"infNFe"));
    // -1 marks text that does not parse, so a versao that fails to parse, or one that reads as -1,
    // raises.
    if (ParseFloatOrDefault(versao, -1) == -1)
        throw EFiscalException(u"Não encontrei o atributo: versao");
    NFe.infNFe.SetVersao(ParseFloatAnySeparator(versao));
}

void TNFeR::LerIde()
{
    if (Leitor.rExtrai(1, u"ide").empty())
        return;
    ReadFields(Leitor, CamposIde, NFe.Ide, NFe.infNFe.Versao());
    // A cNF of 0 after reading is replaced by -2, so zero never stays in the field.
    if (NFe.Ide.cNF == 0)
        NFe.Ide.cNF = -2;
    LerNFref();
}

void TNFeR::LerNFref()
{
    Leitor.rExtrai(1, u"ide");
    // refNF and refNFP are read only when Presente finds their tag with content, while the refECF
    // fields are read for every reference.
    LerLista(2, u"NFref", NFe.Ide.NFref, [this](TNFrefCollectionItem& ref) {
        ReadFields(Leitor, CamposNFref, ref);
        if (Presente(u"refNF"))
            ReadFields(Leitor, CamposRefNF, ref.RefNF);
        if (Presente(u"refNFP"))
            ReadFields(Leitor, CamposRefNFP, ref.RefNFP);
        ReadFields(Leitor, CamposRefECF, ref.RefECF);
    });
}

void TNFeR::LerEmit()
{
    if (!Leitor.rExtrai(1, u"emit").empty())
        ReadFields(Leitor, CamposEmit, NFe.Emit);
    // emit is cut again so that the level-2 search for enderEmit runs inside emit.
    if (!Leitor.rExtrai(1, u"emit").empty() && !Leitor.rExtrai(2, u"enderEmit").empty())
        LerEndereco(NFe.Emit.EnderEmit);
}

void TNFeR::LerEndereco(TenderEmit& endereco)
{
    ReadFields(Leitor, CamposEndereco, endereco);
    // The defaults fill only what is missing: an address with a country code but no name gets the
    // name alone.
    if (endereco.cPais == 0)
        endereco.cPais = 1058;
    if (endereco.xPais.empty())
        endereco.xPais = u"BRASIL";
}

void TNFeR::LerDest()
{
    // Without a dest group, the recipient is taken as a non-contributor and no recipient fields
    // are read.
    if (!Leitor.rExtrai(1, u"dest").empty())
        ReadFields(Leitor, CamposDest, NFe.Dest, NFe.infNFe.Versao());
    else
        NFe.Dest.indIEDest = TpcnindIEDest::inNaoContribuinte;
    if (!Leitor.rExtrai(1, u"dest").empty() && !Leitor.rExtrai(2, u"enderDest").empty())
        LerEndereco(NFe.Dest.EnderDest);
}

void TNFeR::LerRetirada()
{
    if (!Leitor.rExtrai(1, u"retirada").empty())
        LerLocal(NFe.Retirada);
}

void TNFeR::LerEntrega()
{
    if (!Leitor.rExtrai(1, u"entrega").empty())
        LerLocal(NFe.Entrega);
}

void TNFeR::LerLocal(TRetirada& local)
{
    ReadFields(Leitor, CamposLocalParte, local);
    // The address part is read with CamposEndereco directly, so unlike LerEndereco no country
    // defaults are applied.
    ReadFields(Leitor, CamposEndereco, static_cast<TenderEmit&>(local));
    ReadFields(Leitor, CamposLocalContato, local);
}

void TNFeR::LerSignature()
{
    // The signature is read from the whole document, not from the last group cut.
    Leitor.SetGrupo(Leitor.Arquivo());
    ReadSignature(Leitor, NFe.signature);
}

void TNFeR::LerInfNFeSupl()
{
    if (Leitor.rExtrai(1, u"infNFeSupl").empty())
        return;
    // The CDATA start and end markers are removed from qrCode separately, each wherever it occurs.
    const std::u16string qrCode =
        ReplaceOccurrences(AsText(Leitor.rCampo(TpcnTipoCampo::tcStr, u"qrCode")), u"<![CDATA[", u"", {});
    NFe.infNFeSupl.qrCode = ReplaceOccurrences(qrCode, u"]]>", u"", {});
    ReadFields(Leitor, CamposInfNFeSupl, NFe.infNFeSupl);
}

bool TNFeR::Presente(std::u16string_view TAG)
{
    // Content made only of whitespace counts as absent.
    return !TrimView(AsText(Leitor.rCampo(TpcnTipoCampo::tcEsp, TAG))).empty();
}

}  // namespace pcnNFe
