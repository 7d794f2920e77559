/*
 * Produces equivalent rewritings ("forms") of a UTF-8 XML document for tests. Read strips a UTF-8
 * BOM, tokenizes the document, and rejects a declared encoding other than UTF-8 as well as text
 * that is not UTF-8. Written applies one rewrite to a copy of those tokens, concatenates their Raw
 * texts and encodes the result as the rewrite chose. Rewrites either edit Raw directly or change
 * names and attributes and regenerate Raw through WriteTag. FormKinds is the ordered table of
 * named rewrites, built once. EquivalentForms runs every entry and keeps the successful results
 * that differ from the input.
 */
#include "xmlforms/XmlForms.h"

#include "xmlforms/XmlCharacters.h"
#include "xmlforms/XmlTokens.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// What a form rewrites: the document's tokens and how their text is encoded.
struct TFormText {
    // Only the tokens' Raw texts reach the output, concatenated in this order.
    std::vector<XmlToken> Tokens;
    // Set only by Encoded, and read by Written when the text is encoded.
    TextEncoding Encoding = TextEncoding::Utf8;
    bool ByteOrderMark = false;
};

using TRewrite = std::function<void(TFormText&)>;

struct TFormKind {
    // The key EquivalentForm looks up and the name each EquivalentForms result carries.
    std::string_view Name;
    TRewrite Rewrite;
};

// ---- tags ----

// The white space a start tag is written with.
struct TTagStyle {
    // The defaults give one space before each attribute and nothing around "=" or before the
    // close, as in <a x="1" y="2">.
    std::string AfterName = " ";  // before the first attribute
    std::string BetweenAttributes = " ";
    std::string BeforeEquals;
    std::string AfterEquals;
    std::string BeforeClose;  // before ">" or "/>"
};

// Rebuilds a start or empty tag from its Name, Attributes and Kind, so the tag's original spacing
// is lost. Each Value is written as stored, already escaped for its Quote.
std::string WriteTag(const XmlToken& tag, const TTagStyle& style)
{
    std::string text = "<" + tag.Name;
    for (std::size_t i = 0; i < tag.Attributes.size(); ++i) {
        const XmlAttribute& attribute = tag.Attributes[i];
        text += (i == 0 ? style.AfterName : style.BetweenAttributes) + attribute.Name + style.BeforeEquals + "=" +
                style.AfterEquals + attribute.Quote + attribute.Value + attribute.Quote;
    }
    return text + style.BeforeClose + (tag.Kind == XmlTokenKind::EmptyTag ? "/>" : ">");
}

// Every start and empty tag written in the style the function gives it.
void RestyleTags(TFormText& text, const std::function<TTagStyle(const XmlToken&)>& style)
{
    // Each tag may get its own style, which AttributesOnOwnLines uses to indent by depth.
    for (XmlToken& token : text.Tokens)
        if (IsTag(token))
            token.Raw = WriteTag(token, style(token));
}

// Every start and empty tag changed by the function, then written plainly.
void ChangeTags(TFormText& text, const std::function<void(XmlToken&)>& change)
{
    // Every tag is rewritten with the default style, even when the change leaves it as it was.
    for (XmlToken& token : text.Tokens)
        if (IsTag(token)) {
            change(token);
            token.Raw = WriteTag(token, {});
        }
}

// The member pointer chooses which field of the default style gets the space. For example,
// AfterName with "\t" writes <a\tx="1" y="2">.
TRewrite TagSpace(std::string TTagStyle::*where, std::string space)
{
    return [=](TFormText& text) {
        TTagStyle style;
        style.*where = space;
        RestyleTags(text, [&](const XmlToken&) { return style; });
    };
}

TRewrite AttributesOnOwnLines()
{
    return [](TFormText& text) {
        RestyleTags(text, [](const XmlToken& tag) {
            TTagStyle style;
            // Indents by two spaces per level plus four, so a tag at Depth 1 puts each attribute
            // on a new line after six spaces.
            style.AfterName = style.BetweenAttributes = "\n" + std::string(2 * tag.Depth + 4, ' ');
            return style;
        });
    };
}

TRewrite SpaceAroundEquals(std::string before, std::string after)
{
    return [=](TFormText& text) {
        TTagStyle style;
        style.BeforeEquals = before;
        style.AfterEquals = after;
        RestyleTags(text, [&](const XmlToken&) { return style; });
    };
}

TRewrite SpaceBeforeEndTagClose(std::string space)
{
    return [=](TFormText& text) {
        // Only end tags change, each rebuilt from its name; every other token keeps its Raw.
        for (XmlToken& token : text.Tokens)
            if (token.Kind == XmlTokenKind::EndTag)
                token.Raw = "</" + token.Name + space + ">";
    };
}

// The attribute's value between other quotes, a quote inside it referenced.
void Requote(XmlAttribute& attribute, char quote)
{
    // Existing references are kept as written. Only a literal character equal to the new quote
    // becomes an entity: with quote '\'', it's becomes it&apos;s.
    std::string value;
    for (const XmlChar& c : ValueChars(attribute.Value))
        value += !c.Reference && c.Code == static_cast<char32_t>(quote) ? (quote == '"' ? "&quot;" : "&apos;")
                                                                        : std::string(c.Raw);
    attribute.Value = value;
    attribute.Quote = quote;
}

// The n-th attribute of the document (from 0) gets the quote the function gives it.
TRewrite Quotes(char (*quote)(std::size_t n))
{
    // n is captured by reference across all tags, so numbering runs through the document in order.
    // With mixed-quotes, attribute 0 gets '\'', attribute 1 gets '"', and so on.
    return [=](TFormText& text) {
        std::size_t n = 0;
        ChangeTags(text, [&](XmlToken& tag) {
            for (XmlAttribute& attribute : tag.Attributes)
                Requote(attribute, quote(n++));
        });
    };
}

void ReverseAttributes(TFormText& text)
{
    // Only the order changes; each attribute keeps its own value and quote.
    ChangeTags(text, [](XmlToken& tag) { std::reverse(tag.Attributes.begin(), tag.Attributes.end()); });
}

// ---- values ----

// A value's characters as written again; quote is that of an attribute, or
// 0 for character data.
using TValueWriter = std::function<std::string(const std::vector<XmlChar>& chars, char quote)>;

bool IsNamespaceDeclaration(const XmlAttribute& attribute)
{
    // Both the default declaration "xmlns" and prefixed ones such as "xmlns:ds" count.
    return attribute.Name == "xmlns" || attribute.Name.starts_with("xmlns:");
}

// Every text of the content and every attribute value (namespace
// declarations aside) written again.
TRewrite RewriteValues(TValueWriter write)
{
    return [=](TFormText& text) {
        // Character data is rewritten with quote 0. Tokens flagged Layout are left untouched.
        for (XmlToken& token : text.Tokens)
            if (token.Kind == XmlTokenKind::Text && !token.Layout)
                token.Raw = write(ValueChars(token.Raw), 0);
        // Attribute values are rewritten through ChangeTags, so every tag is also rewritten in the
        // default style.
        ChangeTags(text, [&](XmlToken& tag) {
            for (XmlAttribute& attribute : tag.Attributes)
                if (!IsNamespaceDeclaration(attribute))
                    attribute.Value = write(ValueChars(attribute.Value), attribute.Quote);
        });
    };
}

// Each character as the function writes it (from its place and itself).
TValueWriter EachChar(std::function<std::string(const std::vector<XmlChar>&, std::size_t, char quote)> write)
{
    // The writer sees the whole value and the index, so a character can depend on its neighbours.
    return [=](const std::vector<XmlChar>& chars, char quote) {
        std::string value;
        for (std::size_t i = 0; i < chars.size(); ++i)
            value += write(chars, i, quote);
        return value;
    };
}

// Concatenates the Raw texts of the range from, to, keeping the original spelling.
std::string AsWritten(const std::vector<XmlChar>& chars, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += chars[i].Raw;
    return text;
}

// The characters in CDATA sections. A reference to a carriage return stays
// a reference (written plainly it would end a line), and "]]>" is split
// between two sections.
std::string InCData(const std::vector<XmlChar>& chars, std::size_t from, std::size_t to)
{
    std::string text;
    std::string section;
    // Empty sections are never written, so a carriage-return reference at the start produces no
    // empty section.
    const auto close = [&] {
        if (!section.empty())
            text += "<![CDATA[" + section + "]]>";
        section.clear();
    };
    for (std::size_t i = from; i < to; ++i) {
        const XmlChar& c = chars[i];
        if (c.Reference && c.Code == U'\r') {
            close();
            text += c.Raw;
            continue;
        }
        // Splits "]]>" between two sections: "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>".
        if (c.Code == U'>' && section.ends_with("]]"))
            close();
        // References are not recognised inside CDATA, so any other reference is written as its
        // UTF-8 character.
        section += c.Reference ? Utf8(c.Code) : std::string(c.Raw);
    }
    close();
    return text;
}

std::string CDataValue(const std::vector<XmlChar>& chars, char quote)
{
    // CDATA cannot appear in an attribute value, so attribute values stay as written.
    return quote ? AsWritten(chars, 0, chars.size()) : InCData(chars, 0, chars.size());
}

// The middle third of a value of two or more characters in CDATA.
std::string SplitCDataValue(const std::vector<XmlChar>& chars, char quote)
{
    const std::size_t n = chars.size();
    if (quote || n < 2)
        return AsWritten(chars, 0, n);
    // Five characters give from 1 and to 3, so characters 1 and 2 go in CDATA. Two characters give
    // from 0 and to max(1, 1) = 1, so only the first does. The max keeps the range from being
    // empty.
    const std::size_t from = n / 3;
    const std::size_t to = std::max(from + 1, 2 * n / 3);
    return AsWritten(chars, 0, from) + InCData(chars, from, to) + AsWritten(chars, to, n);
}

bool IsNonAscii(const XmlChar& c)
{
    // A character already written as a reference does not count, so it is not re-referenced.
    return !c.Reference && c.Code > 0x7F;
}

// ASCII but no white space: a reference to white space is not the same as
// the white space.
bool IsVisibleAscii(const XmlChar& c)
{
    return !c.Reference && c.Code > 0x20 && c.Code < 0x7F;
}

// Literal characters above 0x7F become references in the chosen form, and everything else stays as
// written.
TValueWriter NonAsciiAs(std::string (*reference)(char32_t))
{
    return EachChar([=](const std::vector<XmlChar>& chars, std::size_t i, char) {
        return IsNonAscii(chars[i]) ? reference(chars[i].Code) : std::string(chars[i].Raw);
    });
}

// The first character of a value as a decimal reference, the last as a
// hexadecimal one.
std::string AsciiReferences(const std::vector<XmlChar>& chars, std::size_t i, char)
{
    const XmlChar& c = chars[i];
    // A value of one character takes only the decimal form. "abc" becomes "&#97;b&#x63;".
    if (i == 0 && IsVisibleAscii(c))
        return DecimalReference(c.Code);
    if (i + 1 == chars.size() && IsVisibleAscii(c))
        return HexReference(c.Code);
    return std::string(c.Raw);
}

std::string PredefinedEntities(const std::vector<XmlChar>& chars, std::size_t i, char)
{
    const XmlChar& c = chars[i];
    // Existing references stay as written. Literal apostrophes, double quotes and ">" become
    // entities.
    if (c.Reference)
        return std::string(c.Raw);
    switch (c.Code) {
    case U'\'': return "&apos;";
    case U'"': return "&quot;";
    case U'>': return "&gt;";
    default: return std::string(c.Raw);
    }
}

// Quotes and ">" written as themselves where they may.
std::string LiteralQuotesAndGt(const std::vector<XmlChar>& chars, std::size_t i, char quote)
{
    const XmlChar& c = chars[i];
    const bool quoteChar = c.Code == U'\'' || c.Code == U'"';
    // In character data, a ">" after two ']' characters, literal or referenced, stays a reference
    // so that no literal "]]>" appears.
    const bool endsCData = c.Code == U'>' && !quote && i >= 2 && chars[i - 1].Code == U']' && chars[i - 2].Code == U']';
    // A reference to the attribute's own quote stays a reference. In character data quote is 0, so
    // both quote characters become literal.
    if (c.Reference && ((quoteChar && c.Code != static_cast<char32_t>(quote)) || (c.Code == U'>' && !endsCData)))
        return Utf8(c.Code);
    return std::string(c.Raw);
}

// ---- encoding and declaration ----

void SetDeclaration(TFormText& text, std::string declaration)
{
    // Inserts a declaration token at the front when the document has none.
    if (text.Tokens.empty() || text.Tokens.front().Kind != XmlTokenKind::Declaration) {
        XmlToken token;
        token.Kind = XmlTokenKind::Declaration;
        token.InElementContent = true;
        text.Tokens.insert(text.Tokens.begin(), token);
    }
    // Only Raw is replaced; the token's Attributes keep the old values, which matters only to code
    // that reads them.
    text.Tokens.front().Raw = std::move(declaration);
}

TRewrite Declaration(std::string declaration)
{
    return [=](TFormText& text) { SetDeclaration(text, declaration); };
}

TRewrite Encoded(TextEncoding encoding, std::string name, bool byteOrderMark)
{
    return [=](TFormText& text) {
        // Both UTF-16 forms declare "UTF-16" and rely on the byte-order mark, which is set here,
        // to give the byte order.
        SetDeclaration(text, "<?xml version=\"1.0\" encoding=\"" + name + "\"?>");
        text.Encoding = encoding;
        text.ByteOrderMark = byteOrderMark;
    };
}

TRewrite ByteOrderMark(bool present)
{
    // The flag affects only UTF-8 and UTF-16 output, because Encode writes no BOM for single-byte
    // encodings.
    return [=](TFormText& text) { text.ByteOrderMark = present; };
}

void RemoveDeclaration(TFormText& text)
{
    // Removes the declaration only when it is the first token.
    if (!text.Tokens.empty() && text.Tokens.front().Kind == XmlTokenKind::Declaration)
        text.Tokens.erase(text.Tokens.begin());
}

// ---- layout ----

XmlToken Inserted(XmlTokenKind kind, std::string raw)
{
    // Inserted tokens carry only a kind and Raw text, with the other fields at their defaults.
    XmlToken token;
    token.Kind = kind;
    token.Raw = std::move(raw);
    return token;
}

// White space between elements replaced by a line end and the indentation
// of each line.
TRewrite Indented(std::string unit, std::string lineEnd)
{
    // Drops every Layout token, then puts lineEnd plus Depth copies of unit before each token in
    // element content, except the first kept token. For example, depth 2 with "  " and "\n" gives
    // "\n    ". A final lineEnd is always appended.
    return [=](TFormText& text) {
        std::vector<XmlToken> tokens;
        for (const XmlToken& token : text.Tokens) {
            if (token.Layout)
                continue;
            if (token.InElementContent && !tokens.empty()) {
                std::string indentation = lineEnd;
                for (int level = 0; level < token.Depth; ++level)
                    indentation += unit;
                tokens.push_back(Inserted(XmlTokenKind::Text, indentation));
            }
            tokens.push_back(token);
        }
        tokens.push_back(Inserted(XmlTokenKind::Text, lineEnd));
        text.Tokens = std::move(tokens);
    };
}

void Minify(TFormText& text)
{
    // Removes only the Layout tokens; all other white space stays.
    std::erase_if(text.Tokens, [](const XmlToken& token) { return token.Layout; });
}

// Every line end of the text, markup and values alike, as the given one.
TRewrite LineEnds(std::string lineEnd)
{
    return [=](TFormText& text) {
        for (XmlToken& token : text.Tokens) {
            std::string raw;
            for (std::size_t i = 0; i < token.Raw.size(); ++i) {
                const char c = token.Raw[i];
                // A CR followed by LF is skipped, so the pair becomes one lineEnd, and a lone CR
                // or LF is replaced too. With "\n", "a\r\nb\rc" becomes "a\nb\nc".
                if (c == '\r' && i + 1 < token.Raw.size() && token.Raw[i + 1] == '\n')
                    continue;
                raw += c == '\r' || c == '\n' ? lineEnd : std::string(1, c);
            }
            token.Raw = std::move(raw);
        }
    };
}

// The markup before every element that stands in element content, and at the end.
TRewrite BetweenGroups(XmlTokenKind kind, std::string markup)
{
    return [=](TFormText& text) {
        std::vector<XmlToken> tokens;
        for (const XmlToken& token : text.Tokens) {
            // Only tags in element content get the markup, and it goes before them; one more copy
            // is added after the last token.
            if (IsTag(token) && token.InElementContent)
                tokens.push_back(Inserted(kind, markup));
            tokens.push_back(token);
        }
        tokens.push_back(Inserted(kind, markup));
        text.Tokens = std::move(tokens);
    };
}

void SelfCloseEmptyElements(TFormText& text)
{
    std::vector<XmlToken> tokens;
    for (const XmlToken& token : text.Tokens) {
        // Fires only when a start tag is immediately followed by an end tag. Because nothing lies
        // between them, the pair is one element, and any token between them, Layout text included,
        // prevents the merge.
        if (token.Kind == XmlTokenKind::EndTag && !tokens.empty() && tokens.back().Kind == XmlTokenKind::StartTag) {
            XmlToken& start = tokens.back();
            start.Kind = XmlTokenKind::EmptyTag;
            // Turns the closing '>' into '/' and appends '>', so <a x="1"> becomes <a x="1"/>.
            start.Raw.back() = '/';
            start.Raw += '>';
            continue;
        }
        tokens.push_back(token);
    }
    text.Tokens = std::move(tokens);
}

void OpenAndCloseEmptyElements(TFormText& text)
{
    // Drops the final "/>" and appends an end tag, so <a/> becomes <a></a>.
    for (XmlToken& token : text.Tokens)
        if (token.Kind == XmlTokenKind::EmptyTag)
            token.Raw = token.Raw.substr(0, token.Raw.size() - 2) + "></" + token.Name + ">";
}

// The signature's elements under the prefix "ds" in place of the default namespace.
void PrefixSignature(TFormText& text)
{
    constexpr std::string_view kSignatureNamespace = "http://www.w3.org/2000/09/xmldsig#";
    // signatureDepth is -1 outside a signature, and otherwise the Depth of the Signature tag being
    // prefixed.
    int signatureDepth = -1;
    for (XmlToken& token : text.Tokens) {
        if (signatureDepth < 0) {
            if (!IsTag(token) || token.Name != "Signature")
                continue;
            const auto declaration = std::find_if(token.Attributes.begin(), token.Attributes.end(),
                                                  [](const XmlAttribute& a) { return a.Name == "xmlns"; });
            // Only a Signature tag whose default namespace is exactly the signature namespace
            // qualifies; others are passed over.
            if (declaration == token.Attributes.end() || declaration->Value != kSignatureNamespace)
                continue;
            declaration->Name = "xmlns:ds";
            signatureDepth = token.Depth;
        } else if (!IsTag(token) && token.Kind != XmlTokenKind::EndTag) {
            continue;
        }
        token.Name = "ds:" + token.Name;
        token.Raw = token.Kind == XmlTokenKind::EndTag ? "</" + token.Name + ">" : WriteTag(token, {});
        // A non-start token at the Signature's depth ends the signature: its end tag, or the
        // Signature tag itself when it is empty. The scan then looks for another Signature.
        if (token.Depth == signatureDepth && token.Kind != XmlTokenKind::StartTag)
            signatureDepth = -1;
    }
}

const std::vector<TFormKind>& FormKinds()
{
    // Built on the first call and kept. EquivalentForms returns results in this order, and
    // EquivalentForm takes the first entry with a matching name.
    static const std::vector<TFormKind> kinds = {
        {"tab-after-name", TagSpace(&TTagStyle::AfterName, "\t")},
        {"blanks-after-name", TagSpace(&TTagStyle::AfterName, "   ")},
        {"crlf-after-name", TagSpace(&TTagStyle::AfterName, "\r\n")},
        {"tab-between-attributes", TagSpace(&TTagStyle::BetweenAttributes, "\t")},
        {"blanks-between-attributes", TagSpace(&TTagStyle::BetweenAttributes, "   ")},
        {"crlf-between-attributes", TagSpace(&TTagStyle::BetweenAttributes, "\r\n")},
        {"tab-before-tag-close", TagSpace(&TTagStyle::BeforeClose, "\t")},
        {"blanks-before-tag-close", TagSpace(&TTagStyle::BeforeClose, "   ")},
        {"crlf-before-tag-close", TagSpace(&TTagStyle::BeforeClose, "\r\n")},
        {"attributes-on-own-lines", AttributesOnOwnLines()},
        {"blank-before-end-tag-close", SpaceBeforeEndTagClose(" ")},
        {"white-space-before-end-tag-close", SpaceBeforeEndTagClose(" \t\r\n ")},
        {"blanks-around-equals", SpaceAroundEquals(" ", " ")},
        {"line-breaks-around-equals", SpaceAroundEquals("\r\n", "\n\t")},
        {"apostrophes", Quotes([](std::size_t) { return '\''; })},
        {"mixed-quotes", Quotes([](std::size_t n) { return n % 2 ? '"' : '\''; })},
        {"attributes-reversed", ReverseAttributes},
        {"cdata-values", RewriteValues(CDataValue)},
        {"cdata-split-values", RewriteValues(SplitCDataValue)},
        {"non-ascii-as-decimal-references", RewriteValues(NonAsciiAs(DecimalReference))},
        {"non-ascii-as-hex-references", RewriteValues(NonAsciiAs(HexReference))},
        {"ascii-as-references", RewriteValues(EachChar(AsciiReferences))},
        {"predefined-entities", RewriteValues(EachChar(PredefinedEntities))},
        {"literal-quotes-and-gt", RewriteValues(EachChar(LiteralQuotesAndGt))},
        {"utf-16le", Encoded(TextEncoding::Utf16Le, "UTF-16", true)},
        {"utf-16be", Encoded(TextEncoding::Utf16Be, "UTF-16", true)},
        {"iso-8859-1", Encoded(TextEncoding::Latin1, "ISO-8859-1", false)},
        {"windows-1252", Encoded(TextEncoding::Windows1252, "windows-1252", false)},
        {"utf-8-bom", ByteOrderMark(true)},
        {"without-bom", ByteOrderMark(false)},
        {"without-declaration", RemoveDeclaration},
        {"declaration-utf-8", Declaration(R"(<?xml version="1.0" encoding="UTF-8"?>)")},
        {"declaration-without-encoding", Declaration(R"(<?xml version="1.0"?>)")},
        {"declaration-single-quotes", Declaration(R"(<?xml version='1.0' encoding='UTF-8'?>)")},
        {"declaration-encoding-mixed-case", Declaration(R"(<?xml version="1.0" encoding="Utf-8"?>)")},
        {"declaration-standalone", Declaration(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)")},
        {"declaration-blanks", Declaration(R"(<?xml  version = "1.0"  encoding = 'UTF-8' ?>)")},
        {"pretty-printed", Indented("  ", "\n")},
        {"tab-indented-crlf", Indented("\t", "\r\n")},
        {"minified", Minify},
        {"crlf-line-ends", LineEnds("\r\n")},
        {"lf-line-ends", LineEnds("\n")},
        {"comments-between-groups", BetweenGroups(XmlTokenKind::Comment, "<!-- grupo -->")},
        {"processing-instructions-between-groups",
         BetweenGroups(XmlTokenKind::ProcessingInstruction, R"(<?erp grupo="1"?>)")},
        {"empty-elements-self-closed", SelfCloseEmptyElements},
        {"empty-elements-open-close", OpenAndCloseEmptyElements},
        {"signature-with-prefix", PrefixSignature},
    };
    return kinds;
}

// The document as the forms start from it.
TFormText Read(std::string_view document)
{
    TFormText text;
    // The BOM is remembered as the starting state, so forms that do not set it keep it.
    text.ByteOrderMark = document.starts_with(kUtf8Bom);
    if (text.ByteOrderMark)
        document.remove_prefix(kUtf8Bom.size());
    text.Tokens = Tokenize(document);
    // Only a declaration that comes first is checked. Any encoding value other than exactly
    // "UTF-8" or "utf-8", for example "Utf-8", is refused.
    if (!text.Tokens.empty() && text.Tokens.front().Kind == XmlTokenKind::Declaration)
        for (const XmlAttribute& attribute : text.Tokens.front().Attributes)
            if (attribute.Name == "encoding" && attribute.Value != "UTF-8" && attribute.Value != "utf-8")
                throw std::invalid_argument("a document in " + attribute.Value + ", not UTF-8");
    // UTF-16 is chosen because the UTF-8 path copies without decoding, so only a decoding encoding
    // validates the text. The bytes produced are discarded.
    Encode(document, TextEncoding::Utf16Le, false);  // raises on text that is not UTF-8
    return text;
}

// text is a copy, so each rewrite works on its own tokens.
std::optional<std::string> Written(TFormText text, const TFormKind& kind)
{
    kind.Rewrite(text);
    std::string utf8;
    for (const XmlToken& token : text.Tokens)
        utf8 += token.Raw;
    return Encode(utf8, text.Encoding, text.ByteOrderMark);
}

}  // namespace

// Names come out in table order.
std::vector<std::string_view> XmlFormNames()
{
    std::vector<std::string_view> names;
    for (const TFormKind& kind : FormKinds())
        names.push_back(kind.Name);
    return names;
}

std::vector<XmlForm> EquivalentForms(std::string_view document)
{
    const TFormText text = Read(document);
    std::vector<XmlForm> forms;
    // A form is dropped when its encoding cannot hold a character or when its bytes equal the
    // input, BOM included.
    for (const TFormKind& kind : FormKinds())
        if (std::optional<std::string> bytes = Written(text, kind); bytes && *bytes != document)
            forms.push_back({kind.Name, std::move(*bytes)});
    return forms;
}

std::optional<std::string> EquivalentForm(std::string_view document, std::string_view name)
{
    // An unknown name gives nullopt without reading the document. For a known name, Read may
    // throw.
    for (const TFormKind& kind : FormKinds())
        if (kind.Name == name)
            return Written(Read(document), kind);
    return std::nullopt;
}
