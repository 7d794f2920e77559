/*
 * Sets how NF-e documents are recognised in loaded files and how each new NotaFiscal is preset
 * from the owning holder's settings. It also builds the list that owns the documents. Reading goes
 * through the shared ReadText and ReadDocument with the TNFeR reader and Kind.
 */
#include "fiscal/nfe/NFeNotasFiscais.h"

#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fiscal/nfe/pcnNFeR.h"

#include <memory>
#include <utility>

namespace {

// One form: a bare document closing with </NFe>, or a wrapped one closing with either process tag.
constexpr auto kNFeForms = std::to_array<TDocumentEndTags>({
    {"</NFe>", {"</nfeProc>", "</procNFe>"}},
});

// Turns a null owner into the holder exception before the base list is built from it.
TNFeHolder& RequireHolder(TNFeHolder* owner)
{
    if (!owner)
        throw ENFeHolderException(u"AOwner deve ser do tipo TNFeHolder");
    return *owner;
}

}  // namespace

const TDocumentKind NotaFiscal::Kind{kNFeForms, " xmlns=\"http://www.portalfiscal.inf.br/nfe\""};

NotaFiscal::NotaFiscal(const TNotasFiscais& Collection2)
{
    const TNFeHolder& holder = Collection2.Owner();
    const TNFeConfiguracoes& configuracoes = holder.Configuracoes;
    // The model's code text becomes an integer; moNFe gives "55", stored as 55.
    NFe.Ide.modelo = StrToInt(ModeloDFToCode(configuracoes.Geral.ModeloDF));
    NFe.infNFe.SetVersao(VersaoDFToNumber(configuracoes.Geral.VersaoDF));
    NFe.Ide.tpNF = TpcnTipoNFe::tnSaida;
    NFe.Ide.indPag = TpcnIndicadorPagamento::ipVista;
    NFe.Ide.verProc = u"NFeHolder";
    NFe.Ide.tpAmb = configuracoes.WebServices.Ambiente;
    NFe.Ide.tpEmis = configuracoes.Geral.FormaEmissao;
    // tpImp keeps its default unless a printing component is attached to the holder.
    if (holder.DANFE)
        NFe.Ide.tpImp = holder.DANFE->TipoDANFE;
    NFe.Emit.EnderEmit.xPais = u"BRASIL";
    NFe.Emit.EnderEmit.cPais = 1058;
    NFe.Emit.EnderEmit.nro = u"SEM NUMERO";
    NFe.Dest.EnderDest.xPais = u"BRASIL";
    NFe.Dest.EnderDest.cPais = 1058;
}

bool NotaFiscal::LerXML(std::u16string_view AXML)
{
    ReadText<pcnNFe::TNFeR>(NFe, Kind, AXML);
    // There is no false path; a reader failure leaves by exception.
    return true;
}

void NotaFiscal::LerDocumento(std::shared_ptr<const std::string> file, std::string_view document, TTextEncoding encoding,
                              std::shared_ptr<TReadBudget> budget)
{
    ReadDocument<pcnNFe::TNFeR>(NFe, Kind, std::move(file), document, encoding, std::move(budget));
}

TNotasFiscais::TNotasFiscais(TNFeHolder* AOwner) : TDocumentList(RequireHolder(AOwner)) {}
