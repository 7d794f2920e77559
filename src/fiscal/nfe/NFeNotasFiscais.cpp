#include "fiscal/nfe/NFeNotasFiscais.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "fiscal/common/CodePage.h"
#include "fiscal/common/DFeUtil.h"
#include "fiscal/common/FiscalUtilMath.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/nfe/NFeHolder.h"
#include "fiscal/nfe/pcnNFeR.h"

namespace {

// The NF-e default namespace declaration, removed before reading.
constexpr std::u16string_view kNFeNamespace = u" xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// The next occurrence of an end tag at or after a position that only moves
// forward, so each tag is searched once per occurrence.
class TEndTagSearch {
public:
    explicit TEndTagSearch(std::string_view tag) : FTag(tag) {}

    std::size_t Find(std::string_view text, std::size_t from)
    {
        if (!FSearched || (FHit != std::string_view::npos && FHit < from)) {
            FHit = text.find(FTag, from);
            FSearched = true;
        }
        return FHit;
    }

    std::size_t Length() const { return FTag.size(); }

private:
    std::string_view FTag;
    std::size_t FHit = 0;
    bool FSearched = false;
};

// Cuts a text into the pieces of its documents: each ends one character after
// "</nfeProc>" (else "</procNFe>") when the rest of the text holds one, else
// one character after "</NFe>", and that character also starts the rest,
// which loses its blanks at both ends. Pieces are views into the text.
class TNFeDocumentPieces {
public:
    explicit TNFeDocumentPieces(std::string_view text) : FText(text), FEnd(text.size()) {}

    std::optional<std::string_view> Next()
    {
        const std::size_t nfe = FNFe.Find(FText, FCur);
        if (nfe == std::string_view::npos)
            return std::nullopt;
        std::size_t cut = nfe + FNFe.Length();
        std::size_t wrapper = FNfeProc.Find(FText, FCur);
        if (wrapper != std::string_view::npos) {
            cut = wrapper + FNfeProc.Length();
        } else if (wrapper = FProcNFe.Find(FText, FCur); wrapper != std::string_view::npos) {
            cut = wrapper + FProcNFe.Length();
        }
        const std::string_view piece = FText.substr(FCur, std::min(cut + 1, FEnd) - FCur);
        FCur = cut;
        while (FCur < FEnd && IsBlank(static_cast<unsigned char>(FText[FCur])))
            ++FCur;
        while (FEnd > FCur && IsBlank(static_cast<unsigned char>(FText[FEnd - 1])))
            --FEnd;
        return piece;
    }

private:
    std::string_view FText;
    std::size_t FCur = 0;
    std::size_t FEnd;
    TEndTagSearch FNFe{"</NFe>"};
    TEndTagSearch FNfeProc{"</nfeProc>"};
    TEndTagSearch FProcNFe{"</procNFe>"};
};

}  // namespace

NotaFiscal::NotaFiscal(const TNotasFiscais& Collection2)
{
    const TNFeHolder& holder = Collection2.Owner();
    const TNFeConfiguracoes& configuracoes = holder.Configuracoes;
    NFe.Ide.modelo = StrToInt(ModeloDFToCode(configuracoes.Geral.ModeloDF));
    NFe.infNFe.SetVersao(VersaoDFToNumber(configuracoes.Geral.VersaoDF));
    NFe.Ide.tpNF = TpcnTipoNFe::tnSaida;
    NFe.Ide.indPag = TpcnIndicadorPagamento::ipVista;
    NFe.Ide.verProc = u"NFeHolder";
    NFe.Ide.tpAmb = configuracoes.WebServices.Ambiente;
    NFe.Ide.tpEmis = configuracoes.Geral.FormaEmissao;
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
    SetXMLOriginal(AXML);
    const bool utf8 = DeclaresUtf8Encoding(AXML);
    std::u16string text = TranslateXmlEntities(TextToAnsiBytes(AXML), true, utf8);
    pcnNFe::TNFeR reader(NFe);
    reader.Leitor.SetArquivo(ReplaceAllIfPresent(text, kNFeNamespace, u""));
    reader.LerXml();
    return true;
}

void NotaFiscal::SetXMLOriginal(std::u16string_view value)
{
    FXMLOriginal = EncodeXmlAsUtf8(value);
    FAssinado = HasSignatureElement(FXMLOriginal);
}

const std::u16string& NotaFiscal::XMLAssinado() const
{
    static const std::u16string none;
    return FAssinado ? FXMLOriginal : none;
}

TNotasFiscais::TNotasFiscais(TNFeHolder* AOwner) : FOwner(AOwner)
{
    if (!FOwner)
        throw ENFeHolderException(u"AOwner deve ser do tipo TNFeHolder");
}

NotaFiscal& TNotasFiscais::Add()
{
    return FItems.ItemAt(FItems.Add(std::make_unique<NotaFiscal>(*this)));
}

bool TNotasFiscais::LoadFromFile(const std::filesystem::path& CaminhoArquivo)
{
    std::u16string text = AnsiBytesToText(LoadFileBytes(CaminhoArquivo));
    text = AddXmlDeclarationIfMissing(text, kUtf8XmlDeclaration);
    const int before = Count();
    const bool loaded = LoadFromString(text);
    if (loaded)
        for (int i = before; i < Count(); ++i)
            FItems.ItemAt(i).NomeArq = CaminhoArquivo;
    return loaded;
}

bool TNotasFiscais::LoadFromString(std::u16string_view AXMLString)
{
    const std::string text = TextToAnsiBytes(DecodeUtf8XmlText(AXMLString));
    TNFeDocumentPieces pieces(text);
    while (const auto piece = pieces.Next())
        Add().LerXML(AnsiBytesToText(*piece));
    return Count() > 0;
}
