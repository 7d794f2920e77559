#pragma once

#include "fiscal/common/XmlEncoding.h"

// The plain form of an XML text: one way of writing what every
// equivalent form of it says, so that the tag reader's literal search reads
// all of them alike.
//  - Start tags as "<name>" or "<name a=\"v\" b=\"w\">": one blank before
//    each attribute, none around "=", double quotes, the attributes in their
//    order; an empty-element tag "<name/>" as "<name></name>".
//  - End tags as "</name>".
//  - CDATA sections as text, with "&" and "<" written "&amp;" and "&lt;".
//  - Numeric character references as their characters ("&" and "<" as
//    above, and a double quote inside an attribute value as "&quot;").
//  - Comments and processing instructions, the declaration among them,
//    removed.
//  - Elements of the XML signature's namespace written without the prefix
//    that binds them to it ("<ds:Signature>" as "<Signature>").
// Everything else stays as written: text that is not well-formed markup, the
// references and sections up to the next "<" after a "<" that starts no
// markup (or after the characters an "&" that starts no reference holds),
// and the whole rest after a comment, CDATA section or instruction left
// open. So the plain form makes no markup of its own, and the plain form of
// a plain text is the text itself (given back without a copy). Linear in the
// text's length.
TXmlText PlainXmlForm(TXmlText text);
