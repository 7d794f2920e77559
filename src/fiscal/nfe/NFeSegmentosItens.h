#pragma once

#include <string>
#include <string_view>

// The text an NF-e's items are cut from (ItemGroups.h): the document's item
// groups text without its CR LF pairs. A piece of the document when it has
// none; held in semQuebras otherwise, which must then outlive the cuts.
std::string_view TextoItensNFe(std::string_view documento, std::string& semQuebras);
