/*
 * Creates transport documents preset from the owning holder's settings and reads a document's text
 * into its CTe through the CT-e reader, with Kind choosing the form by its end tag. The list
 * refuses a null holder before its base list is built.
 */
#include "fiscal/cte/CTeConhecimentos.h"

#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/cte/CTeHolder.h"
#include "fiscal/cte/pcteCTeR.h"

#include <memory>
#include <utility>

namespace {

// Each form pairs the document's own end tag with the end tags of two groups that may enclose it.
constexpr auto kCTeForms = std::to_array<TDocumentEndTags>({
    {"</CTeOS>", {"</cteOSProc>", "</procCTeOS>"}},
    {"</GTVe>", {"</GTVeProc>", "</procGTVe>"}},
    {"</CTe>", {"</cteProc>", "</procCTe>"}},
});

TCTeHolder& RequireHolder(TCTeHolder* owner)
{
    // Checked in a helper because the base list is initialised from the reference before any
    // constructor body runs.
    if (!owner)
        throw ECTeHolderException(u"AOwner deve ser do tipo TCTeHolder");
    return *owner;
}

}  // namespace

const TDocumentKind Conhecimento::Kind{kCTeForms, {}};

Conhecimento::Conhecimento(const TConhecimentos& Collection2)
{
    const TCTeHolder& holder = Collection2.Owner();
    const TCTeConfiguracoes& configuracoes = holder.Configuracoes;
    CTe.ide.modelo = StrToInt(ModeloCTeToCode(configuracoes.Geral.ModeloDF));
    CTe.infCTe.versao = VersaoCTeToNumber(configuracoes.Geral.VersaoDF);
    CTe.ide.tpCTe = TpcteTipoCTe::tcNormal;
    CTe.ide.verProc = u"CTeHolder";
    CTe.ide.tpAmb = configuracoes.WebServices.Ambiente;
    CTe.ide.tpEmis = configuracoes.Geral.FormaEmissao;
    CTe.ide.indGlobalizado = TIndicador::tiNao;
    CTe.infCTeNorm.infCteSub.indAlteraToma = TIndicador::tiNao;
    // Without an attached printing component, tpImp keeps its value-initialized value.
    if (holder.DACTE)
        CTe.ide.tpImp = holder.DACTE->TipoDACTE;
}

bool Conhecimento::LerXML(std::u16string_view AXML)
{
    // Failures leave by exception, so true is the only result.
    ReadText<pcteCTe::TCTeR>(CTe, Kind, AXML);
    return true;
}

void Conhecimento::LerDocumento(std::shared_ptr<const std::string> file, std::string_view document, TTextEncoding encoding,
                              std::shared_ptr<TReadBudget> budget)
{
    ReadDocument<pcteCTe::TCTeR>(CTe, Kind, std::move(file), document, encoding, std::move(budget));
}

TConhecimentos::TConhecimentos(TCTeHolder* AOwner) : TDocumentList(RequireHolder(AOwner)) {}
