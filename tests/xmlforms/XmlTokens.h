#pragma once

#include <string>
#include <string_view>
#include <vector>

// An attribute of a tag, or a pseudo-attribute of the XML declaration, as
// written: the value is the text between the quotes, references undecoded.
struct XmlAttribute {
    std::string Name;
    std::string Value;
    char Quote = '"';
};

enum class XmlTokenKind { Declaration, ProcessingInstruction, Comment, CData, Text, StartTag, EmptyTag, EndTag };

// A piece of an XML text, markup or character data, with its text as written.
struct XmlToken {
    XmlTokenKind Kind = XmlTokenKind::Text;
    std::string Raw;
    std::string Name;                      // of a tag or a processing instruction
    std::vector<XmlAttribute> Attributes;  // of a start or empty tag, or of the declaration
    int Depth = 0;                         // elements open around it; an end tag counts as its start tag
    // White space may stand before it without changing the document: it lies
    // outside the root or in element-only content (for an end tag: its own
    // element holds element-only content).
    bool InElementContent = false;
    bool Layout = false;  // white space that does not count: a text of white space only, in element content
};

bool IsXmlSpace(char c);
bool IsTag(const XmlToken& token);  // a start or an empty tag

// The tokens of an XML text in UTF-8 (without byte-order mark); raises
// std::invalid_argument where the text is not XML this can cut (a document
// type declaration included).
std::vector<XmlToken> Tokenize(std::string_view text);
