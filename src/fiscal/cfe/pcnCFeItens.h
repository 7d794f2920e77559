#pragma once

#include <string>
#include <string_view>

namespace pcnCFe {

// The item groups of a receipt, cut from the document text between its first
// "<det nItem=" and its first "<total" (none when either is missing): each
// is the text from the first "<det nItem=" through the first "</det>" of what
// is left once the groups cut before are taken out. Linear in the text.
class TItensCFe {
public:
    explicit TItensCFe(std::string_view Documento);

    // The next group; empty when no "<det nItem=" is left before a "</det>".
    // It is a piece of the document, or, when it begins in what the groups
    // before it left, of a buffer of this cutter kept until the next call.
    std::string_view Proximo();

private:
    std::size_t Busca(std::string_view padrao) const;
    // The characters from inicio to fim of FAntes + FResto, in buffer when
    // they begin in FAntes.
    std::string_view Trecho(std::size_t inicio, std::size_t fim, std::string& buffer) const;

    // What is left is FAntes + FResto. FAntes, the last characters left in
    // front of the groups cut so far, holds neither tag whole; a tag may
    // begin in it and end in FResto.
    std::string FAntes;
    std::string_view FResto;
    std::string FItem;
};

}  // namespace pcnCFe
