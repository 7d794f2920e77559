#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A document written another way that XML allows: the text differs, the
// information it carries does not.
struct XmlForm {
    std::string_view Name;
    std::string Bytes;
};

// The names of the forms, in the order they are made.
std::vector<std::string_view> XmlFormNames();

// The forms of a UTF-8 document (with or without byte-order mark) that differ
// from it. A form that cannot hold the document (an encoding that lacks one of
// its characters) is left out. Raises std::invalid_argument on a document
// that is not UTF-8 or not XML.
std::vector<XmlForm> EquivalentForms(std::string_view document);

// One form of a document by name; none when it is left out or unknown.
std::optional<std::string> EquivalentForm(std::string_view document, std::string_view name);
