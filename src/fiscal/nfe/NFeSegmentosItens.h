#pragma once

#include <optional>
#include <string>
#include <string_view>

// Cuts the items of an NF-e document into segments. The working text runs from
// the first "<det nItem=" to the first "<total", without its CR LF pairs; each
// segment runs from the working text's first "<det nItem=" to its first
// "</det>" inclusive and is then removed from it. The items end when a
// segment would be empty.
//
// The working text is kept as the retained gaps (Lacunas) followed by the
// part not yet cut (from Inicio on), so each segment costs time linear in its
// own length and in the gap before it. Without CR LF pairs the part not yet
// cut is a view into the document, which must then outlive the segments.
class TSegmentosItens {
public:
    explicit TSegmentosItens(std::string_view documento);

    // The next segment; nullopt when there is none. It is a piece of the
    // document (or of the working text), or, when it begins in the gaps, of a
    // buffer of this cutter kept until the next call.
    std::optional<std::string_view> Proximo();

private:
    // The position of the first occurrence in the working text; npos for none.
    std::size_t Encontrar(std::string_view padrao) const;

    // The working text without its CR LF pairs, when it had any.
    std::string SemQuebras;
    std::string_view Texto;
    std::size_t Inicio = 0;
    // No complete start or end pattern ever lies inside the gaps.
    std::string Lacunas;
    std::string Juncao;  // a segment that begins in the gaps
};
