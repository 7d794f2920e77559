/*
 * Implements TLeitor's reading by text search. The loaders put the document's bytes into one
 * shared buffer. rExtrai then cuts a group out of the parent level and stores it as the next level
 * and as Grupo, and rCampo and rAtributo read a value from Grupo and convert it. Every text held
 * is a view plus the shared_ptr of the buffer it lies in, so cuts do not copy. Text lying in
 * Arquivo's buffer is searched through a tag index built once per buffer; other text is scanned
 * directly.
 */
#include "fiscal/common/pcnLeitor.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilEncoding.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/common/TextSearch.h"
#include "fiscal/common/pcnLeitorCampo.h"

#include <algorithm>
#include <functional>
#include <istream>
#include <iterator>

namespace {

constexpr std::size_t npos = std::string_view::npos;

// One shared empty buffer, so every TTexto the reader holds has a non-null Buffer even before a
// document is set; Contains, Share and ScopeOf dereference it without checking.
const std::shared_ptr<const std::string>& EmptyText()
{
    static const auto empty = std::make_shared<const std::string>();
    return empty;
}

// std::less_equal gives a total order over pointers, where a plain <= between pointers into
// different objects is unspecified.
bool Contains(const std::string& buffer, std::string_view view)
{
    const std::less_equal<const char*> atOrBefore;
    return atOrBefore(buffer.data(), view.data()) &&
           atOrBefore(view.data() + view.size(), buffer.data() + buffer.size());
}

// A position counted from 1, 0 for none.
std::size_t Position(std::size_t index)
{
    // A match at index 0 becomes 1, so "found at the start" and "not found" stay distinct in
    // rCampo's and rAtributo's comparisons.
    return index == npos ? 0 : index + 1;
}

} // namespace

std::size_t TLeitor::TNextOccurrence::Find(const TLeitor& leitor, const TScope& scope, const TNamed& named,
                                           const TTag& tag, std::size_t offset)
{
    // Searches again only when the cached answer cannot be reused. When nothing was found from
    // From, no later offset finds anything either, so npos is kept. The cache assumes the same
    // scope and tag on every call; MemoFor resets the memo holding it when the parent text
    // changes.
    if (From == npos || offset < From || (At != npos && offset > At)) {
        From = offset;
        At = leitor.Find(scope, named, tag, offset, scope.Text.size(), false);
    }
    return At;
}

TLeitor::TLeitor()
    : arquivo_{EmptyText(), {}}, grupo_{EmptyText(), {}}
{
    FNivel.fill(TTexto{EmptyText(), {}});
}

// An ASCII name of up to 64 characters is returned as a view of Short without allocating. The OR
// of all its characters stays below 0x80 only when each one does. The result is overwritten by the
// next call on the same TName, so callers holding two names at once use startName_ and endName_.
std::string_view TLeitor::TName::Of(std::u16string_view name, TTextEncoding encoding)
{
    if (name.size() <= Short.size()) {
        char16_t all = 0;
        for (std::size_t i = 0; i < name.size(); ++i) {
            all |= name[i];
            Short[i] = static_cast<char>(name[i]);
        }
        if (all < 0x80)
            return std::string_view(Short.data(), name.size());
    }
    Long = encoding == TTextEncoding::Utf8 ? TextToUtf8Bytes(name) : TextToAnsiBytes(name);
    return Long;
}

void TLeitor::SetArquivo(std::string text, TTextEncoding encoding)
{
    // The new buffer makes ScopeOf rebuild the index, and, once rExtrai copies Arquivo into level
    // 0, it makes MemoFor start fresh memos.
    documentBudget_ = TReadBudget::ForDocument(text.size());
    auto buffer = std::make_shared<const std::string>(std::move(text));
    arquivo_ = TTexto{buffer, *buffer, encoding};
}

void TLeitor::SetBudget(std::shared_ptr<TReadBudget> budget)
{
    loadBudget_ = std::move(budget);
}

void TLeitor::SpendItem(std::size_t bytes)
{
    documentBudget_.Spend(bytes);
    if (loadBudget_)
        loadBudget_->Spend(bytes);
}

void TLeitor::SetArquivo(const TTexto& texto, std::string_view trecho)
{
    // Keeping texto's buffer keeps the index and the document budget in force. The encoding is
    // always texto's, even when Share picked another buffer.
    arquivo_ = Contains(*texto.Buffer, trecho) ? TTexto{texto.Buffer, trecho} : Share(trecho);
    arquivo_.Encoding = texto.Encoding;
}

// Base is text's offset from the buffer's start, not from Arquivo's view, because the index covers
// the whole buffer.
TLeitor::TScope TLeitor::ScopeOf(std::string_view text)
{
    const std::string& document = *arquivo_.Buffer;
    if (!Contains(document, text))
        return {text};
    if (indexed_ != arquivo_.Buffer) {
        index_.Build(document, documentBudget_);
        indexed_ = arquivo_.Buffer;
    }
    return {text, static_cast<std::size_t>(text.data() - document.data())};
}

TLeitor::TNamed TLeitor::Named(const TScope& scope, std::string_view name) const
{
    return scope.Base == npos ? TNamed{} : index_.Named(name);
}

// Both branches return positions relative to scope.Text. The direct scan cuts the text at `to`, so
// a match must end before it.
std::size_t TLeitor::Find(const TScope& scope, const TNamed& named, const TTag& tag, std::size_t from,
                          std::size_t to, bool ignoreCase) const
{
    if (scope.Base == npos) {
        const std::string_view text = scope.Text.substr(0, to);
        return ignoreCase ? FindIgnoringCaseAZ(text, tag.Text(), from) : FindBytes(text, tag.Text(), from);
    }
    const std::size_t at = index_.Find(named, tag, scope.Base + from, scope.Base + to, ignoreCase);
    return at == npos ? npos : at - scope.Base;
}

// Arquivo's buffer is tried before Grupo's; only a view in neither is copied.
TLeitor::TTexto TLeitor::Share(std::string_view view) const
{
    for (const TTexto* owner : {&arquivo_, &grupo_})
        if (Contains(*owner->Buffer, view))
            return TTexto{owner->Buffer, view};
    auto buffer = std::make_shared<const std::string>(view);
    return TTexto{buffer, *buffer};
}

void TLeitor::SetGrupo(std::string_view text)
{
    grupo_ = Share(text);
}

bool TLeitor::CarregarArquivo(const std::filesystem::path& CaminhoArquivo)
{
    SetArquivo(TextToUtf8Bytes(LoadTextFile(CaminhoArquivo)));
    return true;
}

bool TLeitor::CarregarArquivo(std::istream& Stream)
{
    const std::string bytes{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    SetArquivo(bytes, TTextEncoding::Windows1252);
    return true;
}

// When FNivel[nivel - 1] is no longer the same view of the same buffer, the level's parent number
// is bumped. A memo stamped with an older number is reset on its next use, rather than all memos
// being cleared at once. The first call always bumps, since a default TTexto has a null buffer and
// the levels never do.
TLeitor::TEndTagMemo& TLeitor::MemoFor(int nivel, std::string_view endName)
{
    TLevelMemo& level = memo_[static_cast<std::size_t>(nivel)];
    const TTexto& parent = FNivel[static_cast<std::size_t>(nivel) - 1];
    if (!level.Parent.SameAs(parent)) {
        level.Parent = parent;
        ++level.ParentNumber;
    }
    auto memo = level.ByEndTag.find(endName);
    if (memo == level.ByEndTag.end())
        memo = level.ByEndTag.emplace(endName, TEndTagMemo{}).first;
    if (memo->second.Parent != level.ParentNumber) {
        memo->second = TEndTagMemo();
        memo->second.Parent = level.ParentNumber;
    }
    return memo->second;
}

// The memo only moves forward, so asking for fewer skips than already made restarts from 0. Asking
// for more continues from the stored offset, so reading items 1, 2 and 3 in turn scans each part
// once.
std::size_t TLeitor::SkipItems(TEndTagMemo& memo, const TScope& parent, const TNamed& named, const TTag& endTag,
                               int skips)
{
    if (memo.ItemsSkipped > skips) {
        memo.ItemsSkipped = 0;
        memo.Offset = 0;
    }
    // Each skip drops the text up to and including the next end tag; without
    // one, it drops the length of the end tag's name plus two characters.
    const std::size_t drop = endTag.Size() - 1;
    while (memo.ItemsSkipped < skips) {
        const std::size_t at = memo.EndTag.Find(*this, parent, named, endTag, memo.Offset);
        // When end tags run out, each missing skip advances drop characters, capped at what is
        // left. Comparing with left / drop avoids overflowing remaining * drop. For example, with
        // end name "det", drop is 5, so three missing skips move 15 characters.
        if (at == npos) {
            const std::size_t left = parent.Text.size() - memo.Offset;
            const auto remaining = static_cast<std::size_t>(skips - memo.ItemsSkipped);
            memo.Offset = AfterCharacters(parent.Text, memo.Offset, remaining > left / drop ? left : remaining * drop, Encoding());
            memo.ItemsSkipped = skips;
            break;
        }
        memo.Offset = at + endTag.Size();
        ++memo.ItemsSkipped;
    }
    return memo.Offset;
}

void TLeitor::CheckLevel(int nivel)
{
    if (nivel < 1 || nivel > kLevels)
        throw EListError(Concat(u"List index out of bounds (", IntToText(nivel), u")"));
}

void TLeitor::SetNivel(int nivel, std::string_view text)
{
    CheckLevel(nivel);
    FNivel[static_cast<std::size_t>(nivel)] = Share(text);
    grupo_ = FNivel[static_cast<std::size_t>(nivel)];
}

// Level 0 is refreshed from Arquivo on every call, and Grupo is emptied first so that it stays
// empty when no group is found.
std::string_view TLeitor::rExtrai(int nivel, std::u16string_view TagInicio, std::u16string_view TagFim, int item)
{
    CheckLevel(nivel);
    const std::string_view S = TrimView(startName_.Of(TagInicio, Encoding()));
    const std::string_view trimmedEnd = TrimView(endName_.Of(TagFim, Encoding()));
    // An empty TagFim closes the group with its own start name, as in <det>...</det>.
    const std::string_view E = trimmedEnd.empty() ? S : trimmedEnd;
    const std::size_t L = E.size();
    FNivel[0] = arquivo_;
    grupo_ = TTexto{EmptyText(), {}};

    const TTexto& parent = FNivel[static_cast<std::size_t>(nivel) - 1];
    const TScope scope = ScopeOf(parent.View);
    const TTag endTag = TTag::Of(E, true, '>');
    const TTag endColon = TTag::Of(E, true, ':');
    const TNamed endNamed = Named(scope, E);
    TEndTagMemo& memo = MemoFor(nivel, E);
    const std::size_t offset = SkipItems(memo, scope, endNamed, endTag, item > 1 ? item - 1 : 0);

    // The working text runs from the skipped items to one character after the next end tag.
    std::size_t end = memo.EndTag.Find(*this, scope, endNamed, endTag, offset);
    if (end == npos)
        end = memo.EndColon.Find(*this, scope, endNamed, endColon, offset);
    const std::string_view text = parent.View;
    // Example: with E "det" (L 3) and "</det>" at 100, end + L + 3 is 106, just past the tag, and
    // the window ends one character later, at 107 for ASCII text.
    const std::size_t workEnd =
        end == npos ? AfterCharacters(text, offset, L + 3, Encoding()) : AfterCharacters(text, end + L + 3, 1, Encoding());

    // The forms are tried in order and the first form found anywhere in the window wins, so a
    // later "<S>" is preferred over an earlier "<S " that has attributes.
    const TTag starts[] = {TTag::Of(S, false, '>'), TTag::Of(S, false, ' '), TTag::Of(S, false, ':')};
    const TNamed startNamed = starts[0].Name == E ? endNamed : Named(scope, starts[0].Name);
    std::size_t start = npos;
    for (const TTag& tag : starts)
        if (start == npos)
            start = Find(scope, startNamed, tag, offset, workEnd, false);
    if (start == npos)
        return {};
    std::size_t close = Find(scope, endNamed, endTag, start, workEnd, false);
    if (close == npos)
        close = Find(scope, endNamed, endColon, start, workEnd, false);
    // Without an end tag, the group runs L + 2 characters from its start; either way it never
    // passes the window.
    const std::size_t pieceEnd = std::min(workEnd, close == npos ? AfterCharacters(text, start, L + 2, Encoding()) : close + L + 3);
    const std::string_view piece = TrimRightView(text.substr(start, pieceEnd - start));

    FNivel[static_cast<std::size_t>(nivel)] = TTexto{parent.Buffer, piece};
    grupo_ = FNivel[static_cast<std::size_t>(nivel)];
    return piece;
}

// Example: in "<a><vProd>10.00</vProd></a>", end is 16 and p is 4, so start is 4 + 5 + 2 = 11, and
// the content is the 16 - 11 = 5 characters "10.00".
FieldValue TLeitor::rCampo(TpcnTipoCampo Tipo, std::u16string_view TAG, std::u16string_view TAGparada)
{
    const std::string_view T = TrimView(startName_.Of(TAG, Encoding()));
    const std::string_view G = grupo_.View;
    const TScope scope = ScopeOf(G);
    const TTag closeTag = TTag::Of(T, true, '>');
    const TNamed named = Named(scope, T);
    // Positions from 1, 0 for none, as the comparisons need.
    const std::size_t end = Position(Find(scope, named, closeTag, 0, G.size(), true));
    std::string_view content;
    if (end != 0) {  // without an end tag there is no content
        const TTag openTag = TTag::Of(T, false, '>');
        const TNamed openNamed = openTag.Name == T ? named : Named(scope, openTag.Name);
        const std::size_t p = Position(Find(scope, openNamed, openTag, 0, G.size(), true));
        std::size_t c = end;
        // With no stop tag found, c becomes p, so the check below passes; a stop tag before the
        // field's start tag leaves the content empty.
        if (const std::string_view stop = TrimView(endName_.Of(TAGparada, Encoding())); !stop.empty()) {
            const TTag stopTag = TTag::Of(stop, false, '>');
            c = Position(Find(scope, Named(scope, stopTag.Name), stopTag, 0, G.size(), true));
            if (c == 0)
                c = p;
        }
        if (c >= p) {
            std::size_t start = p + T.size() + 2;
            if (p == 0) {
                // A start tag with attributes: the content follows the last ">" before the stop.
                const std::size_t lastClose = G.substr(0, c).rfind('>');
                // With no ">" before the stop, the content starts at Grupo's first character.
                start = lastClose == npos ? 1 : lastClose + 2;
            }
            if (end > start)
                content = TrimView(G.substr(start - 1, end - start));
        }
    }
    // Empty content is still converted, giving its kind's empty value.
    SpendText(content.size());
    return ConvertFieldContent(Tipo, T, content, FloatIsIntString, Encoding());
}

std::u16string TLeitor::rCampoCNPJCPF(std::u16string_view TAGparada)
{
    std::u16string document = AsText(rCampo(TpcnTipoCampo::tcStr, u"CNPJ", TAGparada));
    if (TrimView(document).empty())
        document = AsText(rCampo(TpcnTipoCampo::tcStr, u"CPF", TAGparada));
    return document;
}

// Unless Atributo ends with "=", it looks for the name followed by "=", then followed by a blank.
// These are case-sensitive byte searches, without the index. Tag is searched as plain bytes. When
// it occurs after the attribute's first match, or the attribute is missing, the search restarts at
// Tag.
FieldValue TLeitor::rAtributo(std::u16string_view Atributo, std::u16string_view Tag)
{
    const std::string_view A = TrimView(startName_.Of(Atributo, Encoding()));
    if (A.empty())
        return std::u16string();
    const std::string_view T = TrimView(endName_.Of(Tag, Encoding()));
    const std::string_view G = grupo_.View;
    const std::string withEquals = std::string(A) + '=';
    const std::string withBlank = std::string(A) + ' ';
    auto findName = [&](std::size_t from) {
        if (A.back() == '=')
            return FindBytes(G, A, from);
        const std::size_t at = FindBytes(G, withEquals, from);
        return at != npos ? at : FindBytes(G, withBlank, from);
    };
    std::size_t name = findName(0);
    const std::size_t tag = T.empty() ? npos : FindBytes(G, T);
    if (Position(tag) > Position(name))
        name = findName(tag);
    if (name == npos)
        return std::u16string();

    // For example, in `versao = "4.00"` rest is `= "4.00"`, the first quote is a double one, and
    // the value is 4.00.
    std::string_view rest = TrimView(G.substr(name + A.size()));
    const std::size_t quoteAt = rest.find_first_of("\"'");
    if (quoteAt == npos)
        return std::u16string();
    const char quote = rest[quoteAt];
    rest = TrimView(rest.substr(quoteAt + 1));
    const std::size_t closeAt = rest.find(quote);
    // An empty value gives empty text, the same as a missing attribute.
    if (closeAt == npos || closeAt == 0)
        return std::u16string();
    SpendText(closeAt);
    return DecodeXmlValue(rest.substr(0, closeAt), Encoding());
}

int TLeitor::PosLast(std::u16string_view SubStr, std::u16string_view S)
{
    return FindLastOccurrence(SubStr, S);
}

void TLeitor::GroupStore()
{
    FGroup.push_back(grupo_);
}

void TLeitor::GroupRestore(bool ARemoveLast)
{
    // With nothing stored, Grupo becomes the whole Arquivo; without ARemoveLast, the same group
    // can be restored again.
    if (FGroup.empty()) {
        grupo_ = arquivo_;
        return;
    }
    grupo_ = FGroup.back();
    if (ARemoveLast)
        FGroup.pop_back();
}
