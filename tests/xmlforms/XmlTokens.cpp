/*
 * Cuts XML text into tokens that keep their exact bytes, so joining every Raw in order gives back
 * the input. Tokenize alternates between character data, which runs up to the next "<", and
 * markup, which Markup reads with a TMarkupCursor chosen by its opening characters.
 * MarkElementContent then walks the tokens with a stack of open elements. It checks that tags nest
 * and match, and sets each token's depth and whether white space before it counts. Markup errors
 * report the byte offset where the cursor stood.
 */
#include "xmlforms/XmlTokens.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Reads the markup of one token from its first character.
class TMarkupCursor {
public:
    TMarkupCursor(std::string_view text, std::size_t at) : text_(text), at_(at) {}

    std::size_t At() const { return at_; }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw std::invalid_argument(what + " at byte " + std::to_string(at_));
    }

    bool Next(std::string_view literal)
    {
        // at_ never passes the end of text_, so substr is in range; near the end it returns a
        // shorter piece, which compares unequal.
        if (text_.substr(at_, literal.size()) != literal)
            return false;
        at_ += literal.size();
        return true;
    }

    void Expect(std::string_view literal)
    {
        if (!Next(literal))
            Fail("expected \"" + std::string(literal) + "\"");
    }

    void SkipSpace()
    {
        while (at_ < text_.size() && IsXmlSpace(text_[at_]))
            ++at_;
    }

    // A name: up to white space or one of the stop characters.
    std::string Name(std::string_view stops)
    {
        const std::size_t start = at_;
        // There is no check on name characters: any byte other than white space or a stop counts
        // as part of the name.
        while (at_ < text_.size() && !IsXmlSpace(text_[at_]) && stops.find(text_[at_]) == std::string_view::npos)
            ++at_;
        if (at_ == start)
            Fail("expected a name");
        return std::string(text_.substr(start, at_ - start));
    }

    // The text up to (not including) the terminator, which is passed.
    std::string_view Until(std::string_view terminator)
    {
        // The first occurrence ends the piece, so for "x]]>y]]>" the CDATA content is "x".
        const std::size_t end = text_.find(terminator, at_);
        if (end == std::string_view::npos)
            Fail("no \"" + std::string(terminator) + "\"");
        const std::string_view piece = text_.substr(at_, end - at_);
        at_ = end + terminator.size();
        return piece;
    }

    // Attributes up to white space and one of the closing texts; true when
    // the first closing text ended them.
    bool Attributes(std::vector<XmlAttribute>& attributes, std::string_view close, std::string_view otherClose)
    {
        for (;;) {
            SkipSpace();
            // Next with an empty literal always matches, which is why an empty otherClose is
            // skipped below.
            if (Next(close))
                return true;
            if (!otherClose.empty() && Next(otherClose))
                return false;
            XmlAttribute attribute;
            // The stops split b="1" at "=" and keep a name from running into "/>", ">" or "?>".
            attribute.Name = Name("=/>?");
            SkipSpace();
            Expect("=");
            SkipSpace();
            if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
                Fail("expected a quote");
            // The value ends at the same kind of quote it opened with, so the other kind may
            // appear inside, as in 'say "hi"'.
            attribute.Quote = text_[at_++];
            attribute.Value = std::string(Until(std::string_view(&attribute.Quote, 1)));
            attributes.push_back(std::move(attribute));
        }
    }

private:
    std::string_view text_;
    std::size_t at_;
};

XmlToken Markup(std::string_view text, std::size_t at)
{
    TMarkupCursor cursor(text, at);
    XmlToken token;
    if (cursor.Next("<?")) {
        token.Name = cursor.Name("?");
        // Only the exact name "xml" is a declaration, and only at byte 0.
        if (token.Name == "xml") {
            if (at != 0)
                cursor.Fail("a declaration after the start");
            token.Kind = XmlTokenKind::Declaration;
            cursor.Attributes(token.Attributes, "?>", {});
        } else {
            token.Kind = XmlTokenKind::ProcessingInstruction;
            // The instruction's body is passed over and kept only in Raw.
            cursor.Until("?>");
        }
    } else if (cursor.Next("<!--")) {
        token.Kind = XmlTokenKind::Comment;
        cursor.Until("-->");
    } else if (cursor.Next("<![CDATA[")) {
        token.Kind = XmlTokenKind::CData;
        cursor.Until("]]>");
    } else if (cursor.Next("<!")) {
        cursor.Fail("a document type declaration");
    } else if (cursor.Next("</")) {
        token.Kind = XmlTokenKind::EndTag;
        token.Name = cursor.Name(">");
        // White space is allowed after an end tag's name, as in "</a >".
        cursor.SkipSpace();
        cursor.Expect(">");
    } else {
        cursor.Expect("<");
        token.Name = cursor.Name("/>");
        token.Kind = cursor.Attributes(token.Attributes, ">", "/>") ? XmlTokenKind::StartTag : XmlTokenKind::EmptyTag;
    }
    token.Raw = std::string(text.substr(at, cursor.At() - at));
    return token;
}

// What an open element holds, so far.
struct TOpenElement {
    std::size_t Token;
    bool HasElements = false;
    bool HasCharacters = false;  // text other than white space, or a CDATA section
};

// Marks where white space does not count: outside the root, and in elements
// whose content is elements and white space only.
void MarkElementContent(std::vector<XmlToken>& tokens)
{
    std::vector<TOpenElement> open;
    // This holds the index of the start tag around each token, or kOutside at the top level.
    std::vector<std::size_t> parents(tokens.size());
    std::vector<bool> elementOnly(tokens.size(), false);
    constexpr std::size_t kOutside = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        XmlToken& token = tokens[i];
        parents[i] = open.empty() ? kOutside : open.back().Token;
        token.Depth = static_cast<int>(open.size());
        // Tags are never blank because they begin with "<"; the flag matters only for text.
        const bool blank = std::all_of(token.Raw.begin(), token.Raw.end(), IsXmlSpace);
        // Only start and empty tags mark their parent as holding elements; end tags do not.
        if (IsTag(token) && !open.empty())
            open.back().HasElements = true;
        if (!open.empty() && (token.Kind == XmlTokenKind::CData || (token.Kind == XmlTokenKind::Text && !blank)))
            open.back().HasCharacters = true;
        if (open.empty() && token.Kind == XmlTokenKind::Text && !blank)
            throw std::invalid_argument("text outside the root element");
        if (token.Kind == XmlTokenKind::StartTag) {
            open.push_back({i});
        } else if (token.Kind == XmlTokenKind::EndTag) {
            if (open.empty() || tokens[open.back().Token].Name != token.Name)
                throw std::invalid_argument("end tag </" + token.Name + "> does not match");
            // The element's content is known only here at its end tag. An element with no element
            // children, such as "<a>  </a>", is never element-only, so its white space is kept.
            elementOnly[open.back().Token] = open.back().HasElements && !open.back().HasCharacters;
            parents[i] = open.back().Token;
            open.pop_back();
            // After the pop, the end tag gets its start tag's depth: in "<r><a/></r>" the depths
            // are 0, 1, 0.
            token.Depth = static_cast<int>(open.size());
        }
    }
    if (!open.empty())
        throw std::invalid_argument("element <" + tokens[open.back().Token].Name + "> is not closed");
    // A second pass is needed because an element's elementOnly value is set only after its
    // children have been seen.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        XmlToken& token = tokens[i];
        token.InElementContent = parents[i] == kOutside || elementOnly[parents[i]];
        // CDATA is never layout, even when it holds only white space.
        token.Layout = token.InElementContent && token.Kind == XmlTokenKind::Text;
    }
}

}  // namespace

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsTag(const XmlToken& token)
{
    return token.Kind == XmlTokenKind::StartTag || token.Kind == XmlTokenKind::EmptyTag;
}

std::vector<XmlToken> Tokenize(std::string_view text)
{
    std::vector<XmlToken> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            tokens.push_back(Markup(text, at));
        } else {
            XmlToken token;
            // At the last text, find returns npos and substr takes the rest of the input.
            token.Raw = std::string(text.substr(at, text.find('<', at) - at));
            tokens.push_back(std::move(token));
        }
        // Every Raw is non-empty, since markup starts with "<" and text stops before one, so the
        // loop always advances.
        at += tokens.back().Raw.size();
    }
    MarkElementContent(tokens);
    return tokens;
}
