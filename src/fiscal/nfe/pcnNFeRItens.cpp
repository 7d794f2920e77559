#include "fiscal/nfe/pcnNFeR.h"

#include <algorithm>
#include <utility>

#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/ItemGroups.h"
#include "fiscal/nfe/NFeSegmentosItens.h"
#include "fiscal/nfe/pcnNFeCamposItens.h"

namespace pcnNFe {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// The number in the segment's start tag, up to the quote that follows
// "nItem=": a window as long as the position (from 1) of that quote's first
// occurrence, cut at the quote. Text that is no whole number raises.
std::int32_t NumeroItem(const TLeitor& Leitor, std::string_view segmento)
{
    const std::size_t nome = segmento.find("nItem=");
    const std::size_t aspas = nome == npos ? npos : nome + 6;
    if (aspas >= segmento.size())
        return StrToInt({});
    const char aspa = segmento[aspas];
    const std::size_t tamanho = segmento.find(aspa) + 1;
    std::string_view numero = segmento.substr(std::min(aspas + 1, segmento.size()), tamanho);
    return StrToInt(Leitor.Texto(numero.substr(0, numero.find(aspa))));
}

}  // namespace

void TNFeR::LerDet()
{
    const TLeitor::TTexto documento = Leitor.TextoArquivo();
    std::string semQuebras;
    TItemGroups segmentos(TextoItensNFe(documento.View, semQuebras));
    NFe.Det.Clear();
    for (std::string_view segmento = segmentos.Next(); !segmento.empty(); segmento = segmentos.Next()) {
        // Each item is read alone, as the document text (shared, with no copy),
        // its group its own segment however its number is written.
        Leitor.SetArquivo(documento, segmento);
        Leitor.SetNivel(1, Leitor.Arquivo());
        const std::int32_t numero = NumeroItem(Leitor, segmento);
        TDetCollectionItem& item = NewItem(Leitor, NFe.Det);
        item.Prod.nItem = numero;
        LerItem(item);
    }
    Leitor.SetArquivo(documento, documento.View);
}

void TNFeR::LerItem(TDetCollectionItem& item)
{
    ReadFields(Leitor, CamposDet, item);
    LerProd(item.Prod);
    LerImposto(item);
    if (!Leitor.rExtrai(2, u"obsItem").empty()) {
        LerGrupo(3, u"obsCont", CamposObsItem, item.obsCont);
        LerGrupo(3, u"obsFisco", CamposObsItem, item.obsFisco);
    }
}

void TNFeR::LerProd(TProd& prod)
{
    const double versao = NFe.infNFe.Versao();
    CortarItem(2, u"prod");
    ReadFields(Leitor, CamposProdInicio, prod, versao);
    if (versao >= 4)
        LerCredPresumido(prod);
    CortarItem(2, u"prod");
    ReadFields(Leitor, CamposProd, prod);
    LerLista(3, u"NVE", prod.NVE, CamposNVE);
    LerLista(3, u"DI", prod.DI, [this](TDICollectionItem& di) {
        ReadFields(Leitor, CamposDI, di);
        LerLista(4, u"adi", di.adi, CamposAdi);
    });
    LerLista(3, u"detExport", prod.detExport, [this](TdetExportCollectionItem& exportacao) {
        ReadFields(Leitor, CamposDetExport, exportacao);
        LerGrupo(4, u"exportInd", CamposExportInd, exportacao);
    });
    LerLista(3, u"rastro", prod.rastro, CamposRastro);
    LerGrupo(3, u"veicProd", CamposVeicProd, prod.veicProd);
    LerLista(3, u"med", prod.med, CamposMed);
    LerLista(3, u"arma", prod.arma, CamposArma);
    if (!Leitor.rExtrai(3, u"comb").empty())
        LerComb(prod.comb);
}

void TNFeR::LerCredPresumido(TProd& prod)
{
    prod.CredPresumido.Clear();
    ForEachRepeatedGroup(Leitor, 2, u"cCredPresumido", [&](int k) {
        TCredPresumidoCollectionItem& credito = NewItem(Leitor, prod.CredPresumido);
        // Each value from the k-th element of its own name in the item.
        for (const FieldEntry<TCredPresumidoCollectionItem>& campo : CamposCredPresumido) {
            Leitor.rExtrai(2, campo.Tag, {}, k);
            campo.Read(Leitor, campo, credito);
        }
    });
}

void TNFeR::LerComb(TComb& comb)
{
    ReadFields(Leitor, CamposComb, comb);
    // The fuel group's UFCons stands for the consumer's state too, until ICMSCons gives one.
    comb.ICMSCons.UFcons = comb.UFcons;
    LerLista(4, u"origComb", comb.origComb, CamposOrigComb);
    LerGrupo(4, u"CIDE", CamposCIDE, comb.CIDE);
    LerGrupo(4, u"encerrante", CamposEncerrante, comb.encerrante);
    LerGrupo(4, u"ICMSComb", CamposICMSComb, comb.ICMS);
    LerGrupo(4, u"ICMSInter", CamposICMSInter, comb.ICMSInter);
    LerGrupo(4, u"ICMSCons", CamposICMSCons, comb.ICMSCons);
}

void TNFeR::CortarItem(int nivel, std::u16string_view tag)
{
    if (Leitor.rExtrai(nivel, tag).empty())
        Leitor.SetNivel(nivel, {});
}

}  // namespace pcnNFe
