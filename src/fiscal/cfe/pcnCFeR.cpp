/*
 * Reads a receipt text into CFe. Each top-level group is cut at level 1 and filled from the tables
 * in pcnCFeCampos.h. The det groups are cut from the raw text, and each is read alone with the
 * reader rebound to it. The whole document is then rebound before the totals, payments,
 * observations and signature are read. Versao() is compared with the gates here.
 */
#include "fiscal/cfe/pcnCFeR.h"

#include "fiscal/cfe/pcnCFeCampos.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/ItemGroups.h"
#include "fiscal/common/RepeatedGroups.h"
#include "fiscal/common/TextSearch.h"

namespace pcnCFe {

namespace {

constexpr double kVersaoObsFiscoAdic = 700;   // up to it: obsFisco inside infAdic
constexpr double kVersaoObsFiscoCFe = 800;    // from it: obsFisco anywhere

// An attribute holding a version, rounded to four decimals; current when it is not a number.
Currency VersaoDoAtributo(TLeitor& Leitor, std::u16string_view Atributo, Currency Atual)
{
    const double atual = static_cast<double>(Atual.Units) / Currency::Scale;
    // Example: versao="0.08" gives 0.08, while "x" returns Atual's value, so a bad attribute keeps
    // the current version.
    return DoubleToCurrency(ParseFloatOrDefault(AsText(Leitor.rAtributo(Atributo)), atual));
}

// The number of an item group: from after "nItem=" and its opening quote up
// to the next quote.
std::int32_t NumeroItem(const TLeitor& Leitor, std::string_view Item)
{
    const std::size_t atributo = Item.find("nItem=");
    // Example: in <det nItem="3">, "nItem=" is at 5, so inicio is 12 and the quote is at 13,
    // giving "3". With no closing quote, an empty text reaches StrToInt.
    const std::size_t inicio = std::min(atributo + 7, Item.size());
    const std::size_t fim = Item.find('"', inicio);
    return StrToInt(Leitor.Texto(fim == std::string_view::npos ? std::string_view() : Item.substr(inicio, fim - inicio)));
}

}  // namespace

bool TCFeR::LerXml()
{
    // Taken once: LerItens rebinds the reader to each item, and this text is what is restored
    // afterwards.
    const TLeitor::TTexto documento = Leitor.TextoArquivo();
    // Only a text carrying <nserieSAT> clears the model first; otherwise values this text does not
    // carry stay from before.
    if (FindBytes(documento.View, "<nserieSAT>") != std::string_view::npos)
        CFe.Clear();
    LerInfCFe();
    LerIde();
    LerEmit();
    LerDest();
    LerEntrega();
    LerItens(documento);
    // Back to the whole document. This must follow LerItens for the later groups to be found.
    Leitor.SetArquivo(documento, documento.View);
    LerTotal();
    LerPgto();
    LerInfAdic();
    LerObsFisco();
    LerSignature();
    return true;
}

void TCFeR::LerInfCFe()
{
    if (Leitor.rExtrai(1, u"infCFe").empty())
        return;
    TInfCFe& inf = CFe.infCFe;
    inf.ID = ChaveDoId(AsText(Leitor.rAtributo(u"Id")));
    inf.versao = VersaoDoAtributo(Leitor, u"versao", inf.versao);
    TryStrToInt(AsText(Leitor.rAtributo(u"versaoSB")), inf.versaoSB);
    inf.versaoDadosEnt = VersaoDoAtributo(Leitor, u"versaoDadosEnt", inf.versaoDadosEnt);
}

void TCFeR::LerIde()
{
    if (Leitor.rExtrai(1, u"ide").empty())
        return;
    // ide is read with three tables because tpAmb, which only Tide has, sits between cDV and CNPJ.
    // The casts pick the base part for the shared tables.
    ReadFields(Leitor, CamposIdeEmissao, static_cast<TIdeSAT&>(CFe.ide));
    ReadFields(Leitor, CamposIdeAmbiente, CFe.ide);
    ReadFields(Leitor, CamposIdeCaixa, static_cast<TIdeSAT&>(CFe.ide));
}

void TCFeR::LerEmit()
{
    if (Leitor.rExtrai(1, u"emit").empty())
        return;
    ReadFields(Leitor, CamposEmit, CFe.Emit);
    if (!Leitor.rExtrai(2, u"enderEmit").empty())
        ReadFields(Leitor, CamposEnderEmit, CFe.Emit.EnderEmit);
}

void TCFeR::LerDest()
{
    if (!Leitor.rExtrai(1, u"dest").empty())
        ReadFields(Leitor, CamposDest, CFe.Dest);
}

void TCFeR::LerEntrega()
{
    if (!Leitor.rExtrai(1, u"entrega").empty())
        ReadFields(Leitor, CamposEntrega, CFe.Entrega);
}

void TCFeR::LerItens(const TLeitor::TTexto& Documento)
{
    TItemGroups itens(ItemGroupsText(Documento.View));
    // Stops at the first empty group.
    for (std::string_view item = itens.Next(); !item.empty(); item = itens.Next())
        LerItem(Documento, item);
}

// The item's group is its own det text, whatever way its number is written:
// the item is read alone, as the document text (shared, not copied), which it
// ends with its end tag.
void TCFeR::LerItem(const TLeitor::TTexto& Documento, std::string_view Item)
{
    Leitor.SetArquivo(Documento, Item);
    // Taken from the raw item text before the cut, then set on the new item ahead of its table.
    const std::int32_t numero = NumeroItem(Leitor, Item);
    // The result is not tested; the item text itself is the det group.
    Leitor.rExtrai(1, u"det");
    TDetCollectionItem& det = NewItem(Leitor, CFe.Det);
    det.nItem = numero;
    ReadFields(Leitor, CamposDet, det);
    LerProd(det.Prod);
    LerImposto(det.Imposto);
}

// Cut without a test: a missing prod reads empty values, and its lists are
// searched in the text level 2 still holds.
void TCFeR::LerProd(TProd& Prod)
{
    Leitor.rExtrai(2, u"prod");
    ReadFields(Leitor, CamposProd, Prod, Versao());
    // Derived after the table, so it reflects the indRegra just read.
    Prod.EhCombustivel = Prod.indRegra == TpcnindRegra::irTruncamento;
    ForEachRepeatedGroup(Leitor, 3, u"obsFiscoDet", [&](int) {
        TobsFiscoDetCollectionItem& obs = NewItem(Leitor, Prod.obsFiscoDet);
        obs.xCampoDet = AsText(Leitor.rAtributo(u"xCampoDet"));
        ReadFields(Leitor, CamposObsFiscoDet, obs);
    });
}

// Cut without a test, as prod.
void TCFeR::LerImposto(TImposto& Imposto)
{
    Leitor.rExtrai(2, u"imposto");
    ReadFields(Leitor, CamposImposto, Imposto);
    // Each tax subgroup is read only when present at level 3; an absent one leaves its values
    // untouched.
    auto grupo = [this](std::u16string_view tag, const auto& campos, auto& valores) {
        if (!Leitor.rExtrai(3, tag).empty())
            ReadFields(Leitor, campos, valores);
    };
    grupo(u"ICMS", CamposICMS, Imposto.ICMS);
    grupo(u"PIS", CamposPIS, Imposto.PIS);
    grupo(u"PISST", CamposPISST, Imposto.PISST);
    grupo(u"COFINS", CamposCOFINS, Imposto.COFINS);
    grupo(u"COFINSST", CamposCOFINSST, Imposto.COFINSST);
    grupo(u"ISSQN", CamposISSQN, Imposto.ISSQN);
}

void TCFeR::LerTotal()
{
    if (Leitor.rExtrai(1, u"total").empty())
        return;
    TTotal& total = CFe.Total;
    ReadFields(Leitor, CamposTotal, total);
    if (!Leitor.rExtrai(2, u"ICMSTot").empty())
        ReadFields(Leitor, CamposICMSTot, total.ICMSTot);
    if (!Leitor.rExtrai(2, u"ISSQNtot").empty())
        ReadFields(Leitor, CamposISSQNtot, total.ISSQNtot);
    if (!Leitor.rExtrai(2, u"DescAcrEntr").empty())
        ReadFields(Leitor, CamposDescAcrEntr, total.DescAcrEntr);
}

void TCFeR::LerPgto()
{
    if (Leitor.rExtrai(1, u"pgto").empty())
        return;
    ReadFields(Leitor, CamposPgto, CFe.Pagto);
    // The change comes from the whole pgto group, then each MP group adds one payment, gated by
    // Versao() for cAut.
    ForEachRepeatedGroup(Leitor, 2, u"MP", [&](int) { ReadFields(Leitor, CamposMP, NewItem(Leitor, CFe.Pagto), Versao()); });
}

void TCFeR::LerInfAdic()
{
    if (Leitor.rExtrai(1, u"infAdic").empty())
        return;
    ReadFields(Leitor, CamposInfAdic, CFe.InfAdic);
    // Above 0.07, obsFisco is not read inside infAdic.
    if (Versao() > kVersaoObsFiscoAdic)
        return;
    ForEachRepeatedGroup(Leitor, 2, u"obsFisco", [&](int) {
        TobsFiscoCollectionItem& obs = NewItem(Leitor, CFe.InfAdic.obsFisco);
        LerItemObsFisco(Leitor, obs);
        // Each item is also copied into CFe.obsFisco, so that list holds the observations for old
        // layouts too.
        NewItem(Leitor, CFe.obsFisco) = obs;
    });
}

void TCFeR::LerObsFisco()
{
    // For layouts from 0.08 on, obsFisco is searched at level 1 in the whole document.
    if (Versao() < kVersaoObsFiscoCFe)
        return;
    ForEachRepeatedGroup(Leitor, 1, u"obsFisco", [&](int) { LerItemObsFisco(Leitor, NewItem(Leitor, CFe.obsFisco)); });
}

void TCFeR::LerSignature()
{
    // The earlier cuts narrowed the reader, so the signature is searched in the whole file.
    Leitor.SetGrupo(Leitor.Arquivo());
    ReadSignature(Leitor, CFe.signature);
}

}  // namespace pcnCFe
