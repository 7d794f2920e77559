/*
 * Parses a document with libxml2 and flattens its tree into lines of text, so that two documents
 * carrying the same information compare equal as strings. XmlInfoset reads the bytes through a
 * parser context and rejects anything not well-formed. Element then walks down from the root and
 * writes one line for each element name, one for each attribute in sorted order, and one for each
 * run of adjacent text and CDATA. It recurses into child elements with two more spaces of
 * indentation. The deleter structs let unique pointers free the context and the document on every
 * path, throws included.
 */
#include "xmlforms/XmlInfoset.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct TFreeDocument {
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct TFreeContext {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

std::string Text(const xmlChar* text)
{
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

std::string Name(const xmlNs* space, const xmlChar* local)
{
    // A namespaced name becomes "{href}local", so the prefix never shows: p:a with p bound to
    // "urn:x" and a in a default namespace "urn:x" both give "{urn:x}a".
    return (space && space->href ? "{" + Text(space->href) + "}" : std::string()) + Text(local);
}

// Control characters and "\" as escapes, so that a line holds one item.
std::string Escaped(const std::string& value)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is doubled so that a literal backslash followed by x cannot be read as an
        // escape.
        if (c == '\\') {
            text += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            // A newline (0x0A) becomes \x0a; bytes of 0x80 and above pass through, so UTF-8 stays
            // as it was.
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text;
}

bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

void Element(const xmlNode* element, const std::string& indentation, std::string& out)
{
    out += indentation + "<" + Name(element->ns, element->name) + "\n";
    std::vector<std::string> attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // xmlNodeGetContent gives the attribute value with references replaced, allocated by
        // libxml2 and released with xmlFree through the unique pointer.
        std::unique_ptr<xmlChar, decltype(xmlFree)> value(xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attribute)),
                                                          xmlFree);
        attributes.push_back(indentation + "  @" + Name(attribute->ns, attribute->name) + "=" + Escaped(Text(value.get())));
    }
    // Every line starts with the same indentation and "@", so sorting orders attributes by name,
    // and source order stops mattering.
    std::sort(attributes.begin(), attributes.end());
    for (const std::string& attribute : attributes)
        out += attribute + "\n";

    // All children are scanned first, because whether a blank run is dropped depends on element
    // children that may come after it.
    bool hasElements = false;
    for (const xmlNode* child = element->children; child; child = child->next)
        hasElements = hasElements || child->type == XML_ELEMENT_NODE;
    std::string run;
    // A blank run such as "\n  " between two child elements is dropped, but the same run in an
    // element with no element children is kept.
    const auto endRun = [&] {
        if (!run.empty() && !(hasElements && IsBlank(run)))
            out += indentation + "  \"" + Escaped(run) + "\n";
        run.clear();
    };
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            // Text and CDATA nodes join into one run: "a<![CDATA[b]]>c" gives the single line
            // "abc". A comment or processing instruction does not end the run; only an element
            // does.
            run += Text(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            endRun();
            Element(child, indentation + "  ", out);
        } else if (child->type != XML_COMMENT_NODE && child->type != XML_PI_NODE) {
            // Any other node type throws instead of being left out of the output.
            throw std::invalid_argument("unexpected node of type " + std::to_string(child->type));
        }
    }
    endRun();
}

}  // namespace

std::string XmlInfoset(std::string_view document)
{
    const std::unique_ptr<xmlParserCtxt, TFreeContext> context(xmlNewParserCtxt());
    if (!context)
        throw std::bad_alloc();
    // NONET keeps the parser off the network; NOERROR and NOWARNING stop printing, and the message
    // is read back from the context instead.
    const std::unique_ptr<xmlDoc, TFreeDocument> parsed(
        xmlCtxtReadMemory(context.get(), document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!parsed || !context->wellFormed) {
        const xmlError* error = xmlCtxtGetLastError(context.get());
        throw std::invalid_argument(error && error->message ? "not well-formed: " + std::string(error->message)
                                                            : "not well-formed");
    }
    std::string out;
    // Only the root is walked, so the declaration and any comments outside it never appear.
    Element(xmlDocGetRootElement(parsed.get()), "", out);
    return out;
}
