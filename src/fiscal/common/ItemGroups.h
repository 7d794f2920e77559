#pragma once

#include <string>
#include <string_view>

// The text of a document's item groups: from its first "<det nItem=" up to,
// not including, its first "<total"; empty when either is missing or
// "<total" comes first.
std::string_view ItemGroupsText(std::string_view document);

// Cuts the item groups out of such a text: each is the text from the first
// "<det nItem=" through the first "</det>" of what is left once the groups
// cut before are taken out. Linear in the text.
class TItemGroups {
public:
    explicit TItemGroups(std::string_view text) : FRest(text) {}

    // The next group; empty when no "<det nItem=" is left before a "</det>".
    // It is a piece of the text, or, when it begins in what the groups
    // before it left, of a buffer of this cutter kept until the next call.
    std::string_view Next();

private:
    std::size_t Find(std::string_view pattern) const;
    // The characters from `from` to `to` of FBefore + FRest, in buffer when
    // they begin in FBefore.
    std::string_view Piece(std::size_t from, std::size_t to, std::string& buffer) const;

    // What is left is FBefore + FRest. FBefore, the last characters left in
    // front of the groups cut so far, holds neither tag whole; a tag may
    // begin in it and end in FRest.
    std::string FBefore;
    std::string_view FRest;
    std::string FGroup;
};
