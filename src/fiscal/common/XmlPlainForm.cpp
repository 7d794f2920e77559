#include "fiscal/common/XmlPlainForm.h"

#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/XmlEncoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::string_view kSignatureNamespace = "http://www.w3.org/2000/09/xmldsig#";

// What a byte may be in a name: 1 its first character, 2 a later one.
constexpr std::array<unsigned char, 256> kNameBytes = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool first = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool later = first || (c >= '0' && c <= '9') || c == '-' || c == '.';
        table[static_cast<std::size_t>(c)] = static_cast<unsigned char>((first ? 1 : 0) | (later ? 2 : 0));
    }
    return table;
}();

bool IsNameStart(char c)
{
    return (kNameBytes[static_cast<unsigned char>(c)] & 1) != 0;
}

bool IsNameChar(char c)
{
    return (kNameBytes[static_cast<unsigned char>(c)] & 2) != 0;
}

// A reference the plain form writes as its character, and its length at the
// start of text: a numeric character reference, or one of the predefined
// entities but "&amp;" and "&lt;", which stay.
std::optional<TCharacterReference> ReferenceAt(std::string_view text)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {{"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [entity, character] : kEntities)
        if (text.starts_with(entity))
            return TCharacterReference{static_cast<unsigned char>(character), entity.size()};
    return NumericReferenceAt(text);
}

// A character of text or of an attribute value, written plainly in the
// text's encoding; false, with nothing written, when the encoding lacks it.
// A carriage return stays a reference, so that line ends read alike can be
// told from it.
bool AppendCharacter(std::string& out, char32_t c, bool inAttribute, TTextEncoding encoding)
{
    if (c == '\r')
        out += "&#13;";
    else if (c == '&')
        out += "&amp;";
    else if (c == '<')
        out += "&lt;";
    else if (c == '"' && inAttribute)
        out += "&quot;";
    else
        return AppendEncoded(out, c, encoding);
    return true;
}

// The index of the first c in text from `from` on; the text's length when none.
std::size_t Next(std::string_view text, char c, std::size_t from)
{
    if (from >= text.size())
        return text.size();
    const void* found = std::memchr(text.data() + from, c, text.size() - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

// The end of the characters a reference may hold after the "&" at `at`,
// which a rejected "&" looked at to reject it.
std::size_t ReferenceRunEnd(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && (IsLetterOrDigitChar(static_cast<unsigned char>(text[end])) || text[end] == '#'))
        ++end;
    return end;
}

// Appends an attribute value in its plain form: references as their
// characters, but those a rejected "&" before them looked at, which stay as
// written so that no new reference is made of them.
void AppendPlainValue(std::string& out, std::string_view value, TTextEncoding encoding)
{
    std::size_t heldTo = 0;
    for (std::size_t k = 0; k < value.size();) {
        if (value[k] == '&') {
            const std::optional<TCharacterReference> reference = ReferenceAt(value.substr(k));
            if (!reference) {
                heldTo = ReferenceRunEnd(value, k) + 1;
                out += value[k++];
                continue;
            }
            if (k < heldTo || !AppendCharacter(out, reference->CodePoint, true, encoding))
                out += value.substr(k, reference->Length);
            k += reference->Length;
        } else if (value[k] == '"') {
            out += "&quot;";
            ++k;
        } else {
            out += value[k++];
        }
    }
}

// The end of an attribute value that opens with quote at `from`: its closing
// quote, or the "<" that makes the tag no tag; npos when neither follows.
std::size_t ValueEnd(std::string_view text, std::size_t from, char quote)
{
    for (std::size_t i = from; i < text.size(); ++i)
        if (text[i] == quote || text[i] == '<')
            return i;
    return npos;
}

struct TAttribute {
    std::string_view Name;
    std::string_view Value;  // as written, between its quotes
};

struct TName {
    std::string_view Text;
    bool Prefixed = false;  // holds a ":" after its first character
};

// Writes the plain form over the text itself while it does not grow beyond
// what is read, and into a text of its own from the first place it would.
class TPlainWriter {
public:
    TPlainWriter(std::string& text, TTextEncoding encoding) : FIn(text), FEncoding(encoding) {}

    std::string Run();

private:
    // Replaces the input from `from` to `to` by the replacement (only when it differs).
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    std::size_t Reference(std::size_t at);
    std::size_t Markup(std::size_t at);
    // A "<" that starts no markup: the text up to the next "<", which its
    // rejection looked at, is held.
    std::size_t Rejected(std::size_t at);
    bool Held(std::size_t at) const { return at < FHeldTo; }
    // A comment or processing instruction, removed; a CDATA section, written
    // as text. Held, it stays as written; without its close, the rest of the
    // text stays as written, since the close a later change could make
    // would end it.
    std::size_t Section(std::size_t at, std::string_view open, std::string_view close, bool asText = false);
    std::size_t EndTag(std::size_t at);
    std::size_t StartTag(std::size_t at);
    // The name at `at`, empty when none starts there.
    TName NameAt(std::size_t at) const;
    std::size_t SkipSpaces(std::size_t at) const;
    std::string_view PlainName(const TName& name) const;
    // The prefixes an element binds, in scope until its end tag.
    void Bind(const std::vector<TAttribute>& attributes);
    void Unbind();

    std::string& FIn;
    const TTextEncoding FEncoding;
    std::size_t FCopied = 0;  // the input taken up to here
    std::size_t FWritten = 0;  // the plain form written over the input up to here
    std::string FOut;  // the plain form once it grew beyond what was read
    bool FChanged = false;
    bool FOwnText = false;
    // Where the text a rejected "<" or "&" looked at ends. What lies before
    // stays as written, so that the plain form does not make markup of it
    // and the plain form of the plain form is itself.
    std::size_t FHeldTo = 0;
    // Elements open; the prefixes bound, with the depth of the element that
    // bound each, and for each prefix whether its bindings in scope, innermost
    // last, name the signature's namespace.
    std::size_t FDepth = 0;
    std::vector<std::pair<std::string, std::size_t>> FBindings;
    std::unordered_map<std::string, std::vector<bool>> FSignatureBindings;
    std::vector<TAttribute> FAttributes;
    std::string FScratch;
};

std::string TPlainWriter::Run()
{
    const std::string_view in(FIn);
    std::size_t at = 0;
    std::size_t less = Next(in, '<', 0);
    std::size_t ampersand = Next(in, '&', 0);
    while (at < in.size()) {
        if (less < at)
            less = Next(in, '<', at);
        if (ampersand < at)
            ampersand = Next(in, '&', at);
        at = std::min(less, ampersand);
        if (at == in.size())
            break;
        at = in[at] == '<' ? Markup(at) : Reference(at);
    }
    if (!FChanged)
        return std::move(FIn);
    if (FOwnText) {
        FOut.append(in.substr(FCopied));
        return std::move(FOut);
    }
    std::memmove(FIn.data() + FWritten, FIn.data() + FCopied, in.size() - FCopied);
    FIn.resize(FWritten + in.size() - FCopied);
    return std::move(FIn);
}

void TPlainWriter::Replace(std::size_t from, std::size_t to, std::string_view replacement)
{
    const std::string_view in(FIn);
    if (in.substr(from, to - from) == replacement)
        return;
    FChanged = true;
    if (!FOwnText) {
        std::memmove(FIn.data() + FWritten, FIn.data() + FCopied, from - FCopied);
        FWritten += from - FCopied;
        FCopied = to;
        if (FWritten + replacement.size() <= to) {
            std::copy(replacement.begin(), replacement.end(), FIn.begin() + static_cast<std::ptrdiff_t>(FWritten));
            FWritten += replacement.size();
            return;
        }
        FOut.reserve(in.size() + in.size() / 16);
        FOut.assign(in.substr(0, FWritten));
        FOut.append(replacement);
        FOwnText = true;
        return;
    }
    FOut.append(in.substr(FCopied, from - FCopied));
    FOut.append(replacement);
    FCopied = to;
}

std::size_t TPlainWriter::Reference(std::size_t at)
{
    const std::optional<TCharacterReference> reference = ReferenceAt(std::string_view(FIn).substr(at));
    if (!reference) {
        FHeldTo = std::max(FHeldTo, ReferenceRunEnd(FIn, at) + 1);
        return at + 1;
    }
    if (Held(at))
        return at + reference->Length;
    FScratch.clear();
    if (AppendCharacter(FScratch, reference->CodePoint, false, FEncoding))
        Replace(at, at + reference->Length, FScratch);
    return at + reference->Length;
}

std::size_t TPlainWriter::Markup(std::size_t at)
{
    const std::string_view rest = std::string_view(FIn).substr(at);
    if (rest.size() > 1 && rest[1] == '/')
        return EndTag(at);
    if (rest.starts_with("<!--"))
        return Section(at, "<!--", "-->");
    if (rest.starts_with("<![CDATA["))
        return Section(at, "<![CDATA[", "]]>", true);
    if (rest.starts_with("<?"))
        return Section(at, "<?", "?>");
    return StartTag(at);
}

std::size_t TPlainWriter::Rejected(std::size_t at)
{
    FHeldTo = std::max(FHeldTo, Next(FIn, '<', at + 1) + 1);
    return at + 1;
}

std::size_t TPlainWriter::Section(std::size_t at, std::string_view open, std::string_view close, bool asText)
{
    const std::string_view in(FIn);
    const std::size_t end = in.find(close, at + open.size());
    if (end == npos)
        return in.size();
    if (Held(at))
        return end + close.size();
    FScratch.clear();
    if (asText)
        for (const char c : in.substr(at + open.size(), end - at - open.size())) {
            if (c == '&' || c == '<')
                AppendCharacter(FScratch, static_cast<unsigned char>(c), false, FEncoding);
            else
                FScratch.push_back(c);
        }
    Replace(at, end + close.size(), FScratch);
    return end + close.size();
}

TName TPlainWriter::NameAt(std::size_t at) const
{
    const std::string_view in(FIn);
    if (at >= in.size() || !IsNameStart(in[at]))
        return {};
    bool prefixed = false;
    std::size_t end = at + 1;
    for (; end < in.size() && IsNameChar(in[end]); ++end)
        prefixed = prefixed || in[end] == ':';
    return {in.substr(at, end - at), prefixed};
}

std::size_t TPlainWriter::SkipSpaces(std::size_t at) const
{
    while (at < FIn.size() && IsXmlSpace(FIn[at]))
        ++at;
    return at;
}

std::string_view TPlainWriter::PlainName(const TName& name) const
{
    if (!name.Prefixed || FSignatureBindings.empty())
        return name.Text;
    const std::size_t colon = name.Text.find(':', 1);
    const auto bindings = FSignatureBindings.find(std::string(name.Text.substr(0, colon)));
    if (bindings == FSignatureBindings.end() || bindings->second.empty() || !bindings->second.back())
        return name.Text;
    return name.Text.substr(colon + 1);
}

void TPlainWriter::Bind(const std::vector<TAttribute>& attributes)
{
    for (const TAttribute& attribute : attributes)
        if (attribute.Name.starts_with("xmlns:")) {
            std::string value;
            AppendPlainValue(value, attribute.Value, FEncoding);
            FBindings.emplace_back(attribute.Name.substr(6), FDepth);
            FSignatureBindings[FBindings.back().first].push_back(value == kSignatureNamespace);
        }
}

void TPlainWriter::Unbind()
{
    while (!FBindings.empty() && FBindings.back().second == FDepth) {
        FSignatureBindings[FBindings.back().first].pop_back();
        FBindings.pop_back();
    }
}

std::size_t TPlainWriter::EndTag(std::size_t at)
{
    const TName name = NameAt(at + 2);
    if (name.Text.empty())
        return Rejected(at);
    const std::size_t close = SkipSpaces(at + 2 + name.Text.size());
    if (close >= FIn.size() || FIn[close] != '>')
        return Rejected(at);
    const std::string_view plain = PlainName(name);
    if (plain != name.Text || close != at + 2 + name.Text.size()) {
        FScratch.assign("</");
        FScratch += plain;
        FScratch += '>';
        Replace(at, close + 1, FScratch);
    }
    if (FDepth > 0) {
        Unbind();
        --FDepth;
    }
    return close + 1;
}

std::size_t TPlainWriter::StartTag(std::size_t at)
{
    const std::string_view in(FIn);
    const TName name = NameAt(at + 1);
    if (name.Text.empty())
        return Rejected(at);
    std::vector<TAttribute>& attributes = FAttributes;
    attributes.clear();
    std::size_t i = at + 1 + name.Text.size();
    bool empty = false;
    // Whether the tag is written plainly already, as far as its own text tells.
    bool plain = true;
    for (;;) {
        const std::size_t next = SkipSpaces(i);
        if (next >= in.size())
            return Rejected(at);
        if (in[next] == '>' || in.substr(next).starts_with("/>")) {
            empty = in[next] == '/';
            plain = plain && next == i && !empty;
            i = next + (empty ? 2 : 1);
            break;
        }
        const std::string_view attribute = next > i ? NameAt(next).Text : std::string_view();
        if (attribute.empty())
            return Rejected(at);
        const std::size_t equals = SkipSpaces(next + attribute.size());
        if (equals >= in.size() || in[equals] != '=')
            return Rejected(at);
        const std::size_t quote = SkipSpaces(equals + 1);
        if (quote >= in.size() || (in[quote] != '"' && in[quote] != '\''))
            return Rejected(at);
        const std::size_t valueEnd = ValueEnd(in, quote + 1, in[quote]);
        if (valueEnd == npos || in[valueEnd] == '<')
            return Rejected(at);
        const std::string_view value = in.substr(quote + 1, valueEnd - quote - 1);
        attributes.push_back({attribute, value});
        plain = plain && next == i + 1 && in[i] == ' ' && equals == next + attribute.size() && quote == equals + 1 &&
                in[quote] == '"' && value.find('&') == npos;
        i = valueEnd + 1;
    }

    ++FDepth;
    Bind(attributes);
    const std::string_view plainName = PlainName(name);
    if (!plain || plainName != name.Text) {
        FScratch.assign("<");
        FScratch += plainName;
        for (const TAttribute& attribute : attributes) {
            FScratch += ' ';
            FScratch += attribute.Name;
            FScratch += "=\"";
            AppendPlainValue(FScratch, attribute.Value, FEncoding);
            FScratch += '"';
        }
        FScratch += '>';
        if (empty) {
            FScratch += "</";
            FScratch += plainName;
            FScratch += '>';
        }
        Replace(at, i, FScratch);
    }
    if (empty) {
        Unbind();
        --FDepth;
    }
    return i;
}

} // namespace

TXmlText PlainXmlForm(TXmlText text)
{
    return {TPlainWriter(text.Bytes, text.Encoding).Run(), text.Encoding};
}
