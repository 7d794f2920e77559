#pragma once

#include "fiscal/common/DocumentKind.h"
#include "fiscal/common/XmlEncoding.h"

#include <optional>
#include <string_view>

// Cuts an 8-bit text into the pieces of its documents. Each piece ends one
// character (in the text's encoding) after the first wrapper end tag of the rest of the text (the
// second when the first does not occur), else one character after the
// document end tag; that character also starts the rest, which loses its
// characters 0 to 32 at both ends. Pieces are views into the text; each end
// tag is searched once per occurrence, so a text is cut in linear time.
class TDocumentPieces {
public:
    TDocumentPieces(std::string_view text, const TDocumentKind& kind, TTextEncoding encoding);

    std::optional<std::string_view> Next();

private:
    TDocumentPieces(std::string_view text, const TDocumentEndTags& form, TTextEncoding encoding);

    // The next occurrence of a tag at or after a position that only moves forward.
    class TTagSearch {
    public:
        explicit TTagSearch(std::string_view tag) : FTag(tag) {}
        std::size_t Find(std::string_view text, std::size_t from);
        std::size_t Length() const { return FTag.size(); }

    private:
        std::string_view FTag;
        std::size_t FHit = 0;
        bool FSearched = false;
    };

    std::string_view FText;
    TTextEncoding FEncoding;
    std::size_t FCur = 0;
    std::size_t FEnd;
    TTagSearch FDocument;
    TTagSearch FFirstWrapper;
    TTagSearch FSecondWrapper;
};
