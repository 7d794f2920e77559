/*
 * Cuts a text into document pieces in one forward pass: the form is picked once, then each Next
 * moves a cursor past a piece, with three cached tag searches.
 */
#include "fiscal/common/DocumentPieces.h"

#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/TextSearch.h"

#include <algorithm>

namespace {

const TDocumentEndTags& FormOf(std::string_view text, const TDocumentKind& kind)
{
    for (const TDocumentEndTags& form : kind.Forms)
        if (FindBytes(text, form.Document) != std::string_view::npos)
            return form;
    // No form's document tag occurs, so Next finds no document at all.
    return kind.Forms.back();
}

}  // namespace

std::size_t TDocumentPieces::TTagSearch::Find(std::string_view text, std::size_t from)
{
    // A cached miss stays valid because from never moves back, and a hit stays valid until the
    // cursor passes it.
    if (!FSearched || (FHit != std::string_view::npos && FHit < from)) {
        FHit = FindBytes(text, FTag, from);
        FSearched = true;
    }
    return FHit;
}

TDocumentPieces::TDocumentPieces(std::string_view text, const TDocumentKind& kind, TTextEncoding encoding)
    : TDocumentPieces(text, FormOf(text, kind), encoding)
{
}

TDocumentPieces::TDocumentPieces(std::string_view text, const TDocumentEndTags& form, TTextEncoding encoding)
    : FText(text),
      FEncoding(encoding),
      FEnd(text.size()),
      FDocument(form.Document),
      FFirstWrapper(form.Wrappers[0]),
      FSecondWrapper(form.Wrappers[1])
{
}

std::optional<std::string_view> TDocumentPieces::Next()
{
    const std::size_t document = FDocument.Find(FText, FCur);
    if (document == std::string_view::npos)
        return std::nullopt;
    std::size_t cut = document + FDocument.Length();
    // A wrapper anywhere after the cursor takes precedence over the document tag.
    if (const std::size_t wrapper = FFirstWrapper.Find(FText, FCur); wrapper != std::string_view::npos)
        cut = wrapper + FFirstWrapper.Length();
    else if (const std::size_t second = FSecondWrapper.Find(FText, FCur); second != std::string_view::npos)
        cut = second + FSecondWrapper.Length();
    const std::size_t after = AfterCharacters(FText.substr(0, FEnd), cut, 1, FEncoding);
    const std::string_view piece = FText.substr(FCur, after - FCur);
    // The cursor stops at cut, so the extra character also begins the rest: with tag "</d>",
    // "x</d>\n y" gives the piece "x</d>\n" and a rest starting at "y".
    FCur = cut;
    while (FCur < FEnd && IsBlank(FText[FCur]))
        ++FCur;
    while (FEnd > FCur && IsBlank(FText[FEnd - 1]))
        --FEnd;
    return piece;
}
