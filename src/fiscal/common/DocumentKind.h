#pragma once

#include <array>
#include <span>
#include <string_view>

// The end tags that cut a file into documents of one form: the document's own
// end tag and the end tags of its protocol wrappers, in the order searched.
struct TDocumentEndTags {
    std::string_view Document;
    std::array<std::string_view, 2> Wrappers;
};

// How the files of a kind that holds several documents per file are loaded.
struct TDocumentKind {
    // The forms of the kind; the first whose document end tag occurs in the
    // file's text cuts the whole text, the last one when none occurs.
    std::span<const TDocumentEndTags> Forms;
    // Removed from each document's text before it is read; empty for none.
    std::string_view NamespaceDeclaration;
};
