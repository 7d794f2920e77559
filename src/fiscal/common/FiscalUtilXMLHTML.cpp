/*
 * Decodes and encodes XML character entities and numeric references by scanning the text directly,
 * and finds elements and markup tags by plain substring search. The entity decoders share one
 * single-pass scanner, DecodeEntities, which each caller feeds with two callbacks: one takes the
 * text between entities and one takes each decoded character. The same table walk can therefore
 * build native text, UTF-8 form or 8-bit text in a given encoding. DecodeXmlValue runs two passes,
 * the five value entities first and then numeric references. The element searches compare an
 * optionally upper-cased copy of the XML but cut their results from the original.
 */
#include "fiscal/common/FiscalUtilXMLHTML.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilText.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <utility>

namespace {

// Both view types use std::size_t(-1) here, so this one constant serves the byte searches and the
// UTF-16 searches below.
constexpr std::size_t npos = std::u16string_view::npos;

using Replacement = std::pair<std::u16string_view, std::u16string_view>;

// The first entry must be "&amp;", because DecodeEntities treats table[0] as the escaped ampersand
// and EntityNamed searches only the entries after it. Each replacement must be a single UTF-16
// unit, since only its first character is emitted.
constexpr std::array<Replacement, 33> kDocumentEntities = {{
    {u"&amp;", u"&"},       {u"&lt;", u"<"},        {u"&gt;", u">"},        {u"&quot;", u"\""},
    {u"&#39;", u"'"},       {u"&#45;", u"-"},       {u"&aacute;", u"á"},    {u"&Aacute;", u"Á"},
    {u"&acirc;", u"â"},     {u"&Acirc;", u"Â"},     {u"&atilde;", u"ã"},    {u"&Atilde;", u"Ã"},
    {u"&agrave;", u"à"},    {u"&Agrave;", u"À"},    {u"&eacute;", u"é"},    {u"&Eacute;", u"É"},
    {u"&ecirc;", u"ê"},     {u"&Ecirc;", u"Ê"},     {u"&iacute;", u"í"},    {u"&Iacute;", u"Í"},
    {u"&oacute;", u"ó"},    {u"&Oacute;", u"Ó"},    {u"&otilde;", u"õ"},    {u"&Otilde;", u"Õ"},
    {u"&ocirc;", u"ô"},     {u"&Ocirc;", u"Ô"},     {u"&uacute;", u"ú"},    {u"&Uacute;", u"Ú"},
    {u"&uuml;", u"ü"},      {u"&Uuml;", u"Ü"},      {u"&ccedil;", u"ç"},    {u"&Ccedil;", u"Ç"},
    {u"&apos;", u"'"},
}};

// Each input character is matched on its own, so an "&" produced by an earlier entity is never
// encoded again.
constexpr std::array<Replacement, 5> kEncodedCharacters = {{
    {u"&", u"&amp;"}, {u"<", u"&lt;"}, {u">", u"&gt;"}, {u"\"", u"&quot;"}, {u"'", u"&#39;"},
}};

// Same layout rule as kDocumentEntities; every replacement is ASCII, so DecodeXmlValue can store
// each one as a single byte.
constexpr std::array<Replacement, 5> kValueEntities = {{
    {u"&amp;", u"&"}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&quot;", u"\""}, {u"&#39;", u"'"},
}};

template <class Char>
bool StartsWithAscii(std::basic_string_view<Char> text, std::u16string_view ascii)
{
    return text.size() >= ascii.size() &&
           std::equal(ascii.begin(), ascii.end(), text.begin(), [](char16_t a, Char c) {
               // The unsigned cast makes a byte compare by its value from 0 to 255, the way a
               // UTF-16 unit does.
               return a == static_cast<std::make_unsigned_t<Char>>(c);
           });
}

// The entity of the table (other than the first, "&amp;") whose name and ";" start text.
template <class Char>
const Replacement* EntityNamed(std::span<const Replacement> table, std::basic_string_view<Char> text)
{
    // Names are matched without their "&" (for example "lt;" for "&lt;") because the caller has
    // already consumed it.
    for (const Replacement& entity : table.subspan(1))
        if (StartsWithAscii(text, entity.first.substr(1)))
            return &entity;
    return nullptr;
}

// The entities of a table that starts with "&amp;" decoded in one pass, with
// the result of replacing them one after another over the whole text. Once
// "&amp;" has become "&", the other entities are names between an "&" and the
// next ";" whose replacements hold no "&" or ";", so no replacement can meet
// another: each "&" (or "&amp;") is looked at once. plain(piece) receives the
// text between entities, character(c) each "&" left and each replacement.
template <class Char, class Plain, class Character>
void DecodeEntities(std::span<const Replacement> table, std::basic_string_view<Char> text, Plain plain,
                    Character character)
{
    std::size_t copied = 0;
    // In "&amp;lt;" the "&amp;" puts name at 5, "lt;" matches, one '<' is emitted and the scan
    // resumes at 8. An "&amp;" with no known name after it gives "&" and resumes just past
    // "&amp;", and a bare "&" resumes after itself. Because the next search starts at the advanced
    // at, each "&" is examined once.
    for (std::size_t at = text.find(Char('&')); at != npos; at = text.find(Char('&'), at)) {
        const std::u16string_view amp = table[0].first;
        const std::size_t name = StartsWithAscii(text.substr(at), amp) ? at + amp.size() : at + 1;
        plain(text.substr(copied, at - copied));
        if (const Replacement* entity = EntityNamed(table, text.substr(name))) {
            character(entity->second[0]);
            // entity->first.size() - 1 is the length of the name with its ";" but without the "&".
            at = name + entity->first.size() - 1;
        } else {
            character(u'&');
            at = name;
        }
        copied = at;
    }
    // The tail is passed even when empty, so plain must accept empty pieces.
    plain(text.substr(copied));
}

// The characters a hexadecimal reference that is not well-formed stands for:
// its digits (from after "&#x" to its ";", the end of the value or the next
// "&") read as Windows-1252 byte pairs, or the digits themselves when they
// are not pairs of hexadecimal digits. Returns the length taken.
std::size_t AppendIrregularReference(std::u16string& out, std::string_view value, TTextEncoding encoding)
{
    // The caller passes text starting with "&#x", so neither terminator can lie before index 3 and
    // end - 3 cannot wrap. Searching for '&' from 1 skips the reference's own '&'.
    const std::size_t end = std::min(value.find(';'), value.find('&', 1));
    const std::u16string wide = NativeText(value.substr(3, end == npos ? npos : end - 3), encoding);
    std::string bytes;
    if (TryHexPairsToBytes(wide, bytes))
        AppendAnsiBytes(out, bytes);
    else
        out += wide;
    // A ';' is consumed with the digits, an '&' is left for the caller's next search, and with no
    // terminator the rest of the value is taken. Example: "&#xE3" at the end of a value fails
    // NumericReferenceAt, its digits "E3" give the byte 0xE3, and 5 is returned.
    return end == npos ? value.size() : value[end] == ';' ? end + 1 : end;
}

// The numeric references of a UTF-8 value decoded into out, left to right:
// "&#" and decimal digits, or "&#x" and hexadecimal digits, then ";", naming
// a character become it; other "&#x" text becomes what
// AppendIrregularReference gives; everything else is copied.
void AppendWithReferences(std::u16string& out, std::string_view value, TTextEncoding encoding)
{
    std::size_t copied = 0;
    for (std::size_t at = value.find("&#"); at != npos; at = value.find("&#", at)) {
        AppendNativeText(out, value.substr(copied, at - copied), encoding);
        const std::string_view rest = value.substr(at);
        if (const std::optional<TCharacterReference> reference = NumericReferenceAt(rest)) {
            AppendCodePoint(out, reference->CodePoint);
            at += reference->Length;
        } else if (rest.starts_with("&#x")) {
            at += AppendIrregularReference(out, rest, encoding);
        } else {
            out += u"&#";
            at += 2;
        }
        copied = at;
    }
    AppendNativeText(out, value.substr(copied), encoding);
}

std::u16string TrimmedInPlace(std::u16string text)
{
    // The erasures rely on TrimView giving a view into text itself. The tail is erased first,
    // because erasing the head first would shift the index start + kept.size().
    const std::u16string_view kept = TrimView(text);
    const std::size_t start = static_cast<std::size_t>(kept.data() - text.data());
    text.erase(start + kept.size());
    text.erase(0, start);
    return text;
}

std::u16string CollapseBlankRuns(std::u16string_view s)
{
    std::u16string result;
    result.reserve(s.size());
    // Only the space character is collapsed, not tabs or line breaks. The first blank of a run is
    // kept, so "a   b" becomes "a b" and a leading run becomes one blank.
    for (const char16_t c : s)
        if (c != u' ' || result.empty() || result.back() != u' ')
            result.push_back(c);
    return result;
}

// The index of "<tag" followed by a blank or ">", npos when none.
std::size_t FindStartTag(std::u16string_view xml, std::u16string_view tag)
{
    const std::u16string open = Concat(u"<", tag);
    // Retrying from at + 1 passes over matches such as "<tagX". A "<tag" at the very end of xml,
    // or one followed by "/", a tab or a line break, is never accepted.
    for (std::size_t at = xml.find(open); at != npos; at = xml.find(open, at + 1)) {
        const std::size_t next = at + open.size();
        if (next < xml.size() && (xml[next] == u' ' || xml[next] == u'>'))
            return at;
    }
    return npos;
}

// TagContent on texts of equal length (searched), the result cut from xml.
std::u16string ElementText(std::u16string_view xml, std::u16string_view searched, std::u16string_view tag,
                           bool withTags)
{
    const std::size_t start = FindStartTag(searched, tag);
    if (start == npos)
        return {};
    const std::u16string close = Concat(u"</", tag, u">");
    // The first "</tag>" after the start is taken, so when elements of the same name are nested,
    // the inner close tag ends the element.
    const std::size_t end = searched.find(close, start);
    if (end == npos)
        return {};
    if (withTags)
        return std::u16string(xml.substr(start, end + close.size() - start));
    // The close tag holds a '>', so this find never fails. When the start tag has no '>' of its
    // own, as in "<tag a</tag>", contentStart is 12, past end at 6, and the result is empty.
    const std::size_t contentStart = searched.find(u'>', start) + 1;
    return contentStart <= end ? std::u16string(xml.substr(contentStart, end - contentStart)) : std::u16string();
}

} // namespace

std::optional<TCharacterReference> NumericReferenceAt(std::string_view text)
{
    if (!text.starts_with("&#"))
        return std::nullopt;
    // Only a lower-case 'x' marks hexadecimal: "&#X41;" reads no decimal digit and gives nullopt.
    const bool hex = text.size() > 2 && text[2] == 'x';
    const std::size_t first = hex ? 3 : 2;
    char32_t code = 0;
    std::size_t i = first;
    // At most eight digits are read, so the code stays below 16^8 and fits in char32_t. A ninth
    // digit leaves text[i] a digit instead of ';', which rejects the reference.
    for (; i < text.size() && i < first + 8; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int digit = hex ? HexDigitValue(c) : IsDigitChar(c) ? c - '0' : -1;
        if (digit < 0)
            break;
        code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    // Tab, LF, CR and the ranges that leave out surrogates, 0xFFFE and 0xFFFF; "&#xD800;" is
    // therefore rejected.
    const bool xmlCharacter = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                              (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (i == first || i >= text.size() || text[i] != ';' || !xmlCharacter)
        return std::nullopt;
    // Example: for "&#227;" the digits span indices 2 to 4 and ';' is at 5, giving code 227 and
    // length 6.
    return TCharacterReference{code, i + 1};
}

std::u16string TranslateXmlEntities(std::string_view bytes, bool decode, bool utf8)
{
    std::u16string text;
    text.reserve(bytes.size());
    // Encoding ignores utf8: each byte is widened on its own, and only & < > " ' become entities.
    if (!decode) {
        for (const char b : bytes) {
            const char16_t c = AnsiByteToChar(static_cast<unsigned char>(b));
            const auto encoded = std::find_if(kEncodedCharacters.begin(), kEncodedCharacters.end(),
                                              [c](const Replacement& r) { return r.first[0] == c; });
            if (encoded == kEncodedCharacters.end())
                text.push_back(c);
            else
                text += encoded->second;
        }
        return text;
    }
    // In UTF-8 form the bytes of a valid UTF-8 text are its result, entities
    // aside; the bytes of any other text are each given in UTF-8 form.
    const bool bytesAreUtf8 = utf8 && IsStrictUtf8(bytes);
    auto character = [&](char16_t c) {
        if (utf8)
            AppendUtf8Form(text, std::u16string_view(&c, 1));
        else
            text.push_back(c);
    };
    auto plain = [&](std::string_view piece) {
        if (!utf8 || bytesAreUtf8)
            AppendAnsiBytes(text, piece);
        else
            AppendUtf8Form(text, AnsiBytesToText(piece));
    };
    DecodeEntities(kDocumentEntities, bytes, plain, character);
    return text;
}

std::string DecodeDocumentEntities(std::string_view text, TTextEncoding encoding)
{
    std::string decoded;
    decoded.reserve(text.size());
    // Pieces between entities are copied unchanged; only the decoded characters are written in the
    // given encoding.
    DecodeEntities(
        kDocumentEntities, text, [&](std::string_view piece) { decoded += piece; },
        [&](char16_t c) { AppendEncoded(decoded, c, encoding); });
    return decoded;
}

std::u16string ReplaceAllIfPresent(std::u16string_view s, std::u16string_view oldText,
                                   std::u16string_view newText)
{
    return ReplaceOccurrences(s, oldText, newText, {.ReplaceAll = true});
}

std::u16string DecodeXmlValue(std::u16string_view s)
{
    // Converting to UTF-8 bytes lets one decoder serve both forms.
    return DecodeXmlValue(std::string_view(TextToUtf8Bytes(s)), TTextEncoding::Utf8);
}

std::u16string DecodeXmlValue(std::string_view s, TTextEncoding encoding)
{
    std::u16string value;
    // The first "<![CDATA[" anywhere is removed, then the first "]]>" of what is left. Entities
    // inside are not decoded, and text around the section is kept.
    if (const std::size_t cdata = s.find("<![CDATA["); cdata != npos) {
        std::string text(s);
        text.erase(cdata, 9);
        if (const std::size_t end = text.find("]]>"); end != npos)
            text.erase(end, 3);
        AppendNativeText(value, text, encoding);
        return TrimmedInPlace(std::move(value));
    }
    if (s.find('&') == npos) {
        // Blanks are single bytes in UTF-8: the value is trimmed before it is decoded.
        AppendNativeText(value, TrimView(s), encoding);
        return value;
    }
    std::string entities;
    entities.reserve(s.size());
    // Example: "&amp;#65;" becomes "&#65;" in this pass and "A" in the next. The cast stores each
    // ASCII replacement as one byte, so entities stays in the input encoding.
    DecodeEntities(
        kValueEntities, s, [&](std::string_view piece) { entities += piece; },
        [&](char16_t c) { entities.push_back(static_cast<char>(c)); });
    value.reserve(entities.size());
    AppendWithReferences(value, entities, encoding);
    return TrimmedInPlace(std::move(value));
}

std::u16string CleanXmlText(std::u16string_view s, bool removeAccents, bool collapseBlanks,
                            std::u16string_view lineBreak)
{
    const std::u16string plain = removeAccents ? UnaccentText(s) : std::u16string(s);
    // Entities are produced after accent removal and narrowing, and they hold no blanks or line
    // breaks, so the later steps leave them unchanged.
    std::u16string text = TranslateXmlEntities(TextToAnsiBytes(plain), false, false);
    if (collapseBlanks)
        text = CollapseBlankRuns(text);
    if (!lineBreak.empty())
        text = UnifyLineBreaks(text, lineBreak);
    return Trim(text);
}

std::string CleanXmlText(std::string_view bytes, bool removeAccents, bool collapseBlanks,
                         std::u16string_view lineBreak)
{
    return TextToAnsiBytes(CleanXmlText(AnsiBytesToText(bytes), removeAccents, collapseBlanks, lineBreak));
}

std::u16string TagContent(std::u16string_view xml, std::u16string_view tag, bool withTags, bool ignoreCase,
                          bool prefixSearch)
{
    // UpperText must keep one unit for each unit, because ElementText uses indices from searched
    // to cut xml.
    const std::u16string searched = ignoreCase ? UpperText(xml) : std::u16string(xml);
    const std::u16string name = ignoreCase ? UpperText(tag) : std::u16string(tag);
    std::u16string content = ElementText(xml, searched, name, withTags);
    if (!content.empty() || !prefixSearch)
        return content;
    // Example: "infNFe" is not found in "<ns:infNFe>…</ns:infNFe>", so ":infNFe" is found at 3
    // with '<' at 0, giving prefix "ns" and a retry for "ns:infNFe". With ignoreCase the prefix
    // comes from the upper-cased text, which matches the upper-cased name.
    const std::size_t colon = searched.find(Concat(u":", name));
    if (colon == npos)
        return content;
    const std::size_t open = searched.rfind(u'<', colon);
    if (open == npos)
        return content;
    const std::u16string prefixed = Concat(searched.substr(open + 1, colon - open - 1), u":", name);
    return ElementText(xml, searched, prefixed, withTags);
}

std::u16string FirstTagContent(std::u16string_view xml, std::span<const std::u16string_view> tags,
                               bool ignoreCase, bool prefixSearch)
{
    for (const std::u16string_view tag : tags) {
        // Content is trimmed before the test, so an element holding only blanks counts as missing
        // and the next tag is tried.
        std::u16string content = Trim(TagContent(xml, tag, false, ignoreCase, prefixSearch));
        if (!content.empty())
            return content;
    }
    return {};
}

TMarkupTag NextTagFrom(std::string_view bytes, int offset)
{
    std::size_t open = std::string_view::npos;
    // offset counts from 1, and 0 or 1 both start at the first byte. A later '<' replaces an
    // earlier one, so "<<a>" gives "<a>", and a '>' with no '<' before it is passed over.
    for (std::size_t i = offset > 1 ? static_cast<std::size_t>(offset) - 1 : 0; i < bytes.size(); ++i) {
        if (bytes[i] == '<')
            open = i;
        else if (bytes[i] == '>' && open != std::string_view::npos) {
            std::string tag(bytes.substr(open, i + 1 - open));
            // Lower-casing keeps the length, which RemoveMarkupTags relies on when it skips
            // Tag.size() bytes.
            std::transform(tag.begin(), tag.end(), tag.begin(), [](char c) { return LowerAZ(c); });
            return {std::move(tag), static_cast<int>(open) + 1};
        }
    }
    return {};
}

std::string RemoveMarkupTags(std::string_view bytes)
{
    std::string result;
    result.reserve(bytes.size());
    std::size_t copied = 0;
    // Each search resumes just past the last removed tag. Example: in "a<B>c" the tag "<b>" is at
    // position 2, "a" is copied, copied becomes 4, and the result is "ac".
    for (TMarkupTag tag = NextTagFrom(bytes, 1); tag.Position > 0;
         tag = NextTagFrom(bytes, static_cast<int>(copied) + 1)) {
        const auto open = static_cast<std::size_t>(tag.Position) - 1;
        result.append(bytes.substr(copied, open - copied));
        copied = open + tag.Tag.size();
    }
    result.append(bytes.substr(copied));
    return result;
}
