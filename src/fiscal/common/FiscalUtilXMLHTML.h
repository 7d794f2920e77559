#pragma once

#include <cstddef>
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

// s unchanged when oldText does not occur, otherwise every occurrence replaced.
std::u16string ReplaceAllIfPresent(std::u16string_view s, std::u16string_view oldText,
                                   std::u16string_view newText);

// The work (characters walked) that decoding irregular references one by one
// may still take; shared by the values of one document, so that the whole
// document's work stays bounded.
struct TDecodeBudget {
    std::size_t Left = std::size_t{1} << 25;  // far above any value of the layouts
};

// The value of one field or attribute: a CDATA section loses its markers and
// nothing else is decoded; otherwise &amp; &lt; &gt; &quot; &#39; are decoded,
// then each hexadecimal reference "&#x...;" becomes its digits read as
// Windows-1252 byte pairs (or the digits themselves when they are not
// hexadecimal). Trimmed. A value whose irregular references would take more
// than the budget's work raises EConvertError; without a budget, each value
// has its own.
std::u16string DecodeXmlValue(std::u16string_view s);
std::u16string DecodeXmlValue(std::u16string_view s, TDecodeBudget& budget);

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
