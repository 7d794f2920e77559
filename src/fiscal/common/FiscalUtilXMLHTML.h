#pragma once

#include "fiscal/common/XmlEncoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Entity decoding and encoding of XML text by literal replacement (never an
// XML parser), and simple searches for elements and markup tags.

// decode: the bytes become text (UTF-8 decoding when utf8, widening
// otherwise), then 33 entities are replaced one after another, each over the
// whole text ("&amp;" first, so "&amp;lt;" gives "<"); when utf8 the result is
// given back in UTF-8 form, one character per byte. encode: the bytes are
// widened and & < > " ' become entities.
std::u16string TranslateXmlEntities(std::string_view bytes, bool decode, bool utf8);

// TranslateXmlEntities decoding, on 8-bit text and giving it in the same
// encoding: the 33 entities replaced one after another, each over the whole text.
std::string DecodeDocumentEntities(std::string_view text, TTextEncoding encoding);

// s unchanged when oldText does not occur, otherwise every occurrence replaced.
std::u16string ReplaceAllIfPresent(std::u16string_view s, std::u16string_view oldText,
                                   std::u16string_view newText);

// A numeric character reference at the start of a UTF-8 text ("&#227;" or
// "&#xE3;", at most eight digits) that names a character XML allows: the
// character and the reference's length. nullopt for anything else.
struct TCharacterReference {
    char32_t CodePoint;
    std::size_t Length;
};
std::optional<TCharacterReference> NumericReferenceAt(std::string_view text);

// The value of one field or attribute: a CDATA section loses its markers and
// nothing else is decoded; otherwise &amp; &lt; &gt; &quot; &#39; are decoded
// one after another ("&amp;lt;" gives "<"), then, left to right, each numeric
// character reference ("&#227;", "&#xE3;") becomes its character; "&#x" text
// that is no reference becomes its digits read as Windows-1252 byte pairs
// (or the digits themselves when they are not hexadecimal). Trimmed. The
// second form decodes an 8-bit value.
std::u16string DecodeXmlValue(std::u16string_view s);
std::u16string DecodeXmlValue(std::string_view s, TTextEncoding encoding);

// Optional accent removal, narrowing, entity encoding, optional collapsing of
// blank runs into one blank, line breaks unified to lineBreak when it is not
// empty, trimmed.
std::u16string CleanXmlText(std::u16string_view s, bool removeAccents, bool collapseBlanks,
                            std::u16string_view lineBreak);
std::string CleanXmlText(std::string_view bytes, bool removeAccents, bool collapseBlanks,
                         std::u16string_view lineBreak);

// The first element named tag (its start tag "<tag" followed by a blank or
// ">"): from "<tag" to its "</tag>" with tags, else the text between them.
// ignoreCase compares upper-cased texts; prefixSearch retries with the
// namespace prefix found before ":tag". Empty when not found.
std::u16string TagContent(std::u16string_view xml, std::u16string_view tag, bool withTags, bool ignoreCase,
                          bool prefixSearch);
// The first non-blank trimmed TagContent (without tags) of the tags, in order.
std::u16string FirstTagContent(std::u16string_view xml, std::span<const std::u16string_view> tags,
                               bool ignoreCase, bool prefixSearch);

struct TMarkupTag {
    std::string Tag;   // from "<" to ">", lower-cased
    int Position = 0;  // of its "<", from 1; 0 when there is no further tag
};
// The next markup tag at or after offset (from 1): the next ">" that has a "<"
// before it, from the last such "<".
TMarkupTag NextTagFrom(std::string_view bytes, int offset);
// The bytes without the tags NextTagFrom finds.
std::string RemoveMarkupTags(std::string_view bytes);
