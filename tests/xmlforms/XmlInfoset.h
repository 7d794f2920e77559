#pragma once

#include <string>
#include <string_view>

// The information set of an XML document as read by libxml2, one line per
// item: elements by namespace and local name, their attributes sorted, and
// the text of each run of character data, CDATA sections merged. Comments,
// processing instructions, the declaration, namespace prefixes and white
// space between elements (in element-only content) are left out. Raises
// std::invalid_argument with the parser's message on text that is not
// well-formed XML.
std::string XmlInfoset(std::string_view document);
