#include "fiscal/common/pcnLeitor.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalException.h"
#include "fiscal/common/FiscalUtilStrings.h"
#include "fiscal/common/FiscalUtilXMLHTML.h"
#include "fiscal/common/TextFile.h"
#include "fiscal/common/pcnLeitorCampo.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <istream>
#include <iterator>

namespace {

constexpr std::size_t npos = std::u16string_view::npos;

const std::shared_ptr<const std::u16string>& EmptyText()
{
    static const auto empty = std::make_shared<const std::u16string>();
    return empty;
}

bool Contains(const std::u16string& buffer, std::u16string_view view)
{
    const std::less_equal<const char16_t*> atOrBefore;
    return atOrBefore(buffer.data(), view.data()) &&
           atOrBefore(view.data() + view.size(), buffer.data() + buffer.size());
}

// Compared as bytes, faster than character by character.
bool SameText(const std::u16string& a, const std::u16string& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// A position counted from 1, 0 for none.
std::size_t Position(std::size_t index)
{
    return index == npos ? 0 : index + 1;
}

} // namespace

std::size_t TLeitor::TNextOccurrence::Find(const TLeitor& leitor, const TScope& scope, const TNamed& named,
                                           const TTag& tag, std::size_t offset)
{
    if (From == npos || offset < From || (At != npos && offset > At)) {
        From = offset;
        At = leitor.Find(scope, named, tag, offset, scope.Text.size(), false);
    }
    return At;
}

TLeitor::TLeitor()
    : arquivo_{EmptyText(), {}}, grupo_{EmptyText(), {}}
{
    FNivel.fill(TText{EmptyText(), {}});
}

void TLeitor::SetArquivo(std::u16string text)
{
    decodeBudget_ = TDecodeBudget();
    if (aside_.Text && SameText(*aside_.Text, text)) {
        arquivo_ = TText{aside_.Text, *aside_.Text};
        std::swap(index_, aside_.Index);
        aside_.Text.reset();
        indexed_ = true;
        return;
    }
    const std::size_t length = arquivo_.View.size();
    if (indexed_ && text.size() < length && (!aside_.Text || aside_.Text->size() < length)) {
        aside_.Text = arquivo_.Buffer;
        std::swap(index_, aside_.Index);
    }
    auto buffer = std::make_shared<const std::u16string>(std::move(text));
    arquivo_ = TText{buffer, *buffer};
    indexed_ = false;
}

TLeitor::TScope TLeitor::ScopeOf(std::u16string_view text)
{
    const std::u16string& document = *arquivo_.Buffer;
    if (!Contains(document, text))
        return {text};
    if (!indexed_) {
        index_.Build(document);
        indexed_ = true;
    }
    return {text, static_cast<std::size_t>(text.data() - document.data())};
}

TLeitor::TNamed TLeitor::Named(const TScope& scope, std::u16string_view name) const
{
    return scope.Base == npos ? TNamed{} : index_.Named(name);
}

std::size_t TLeitor::Find(const TScope& scope, const TNamed& named, const TTag& tag, std::size_t from,
                          std::size_t to, bool ignoreCase) const
{
    if (scope.Base == npos) {
        const std::u16string_view text = scope.Text.substr(0, to);
        const std::u16string pattern = tag.Text();
        return ignoreCase ? FindIgnoringCaseAZ(text, pattern, from) : FindText(text, pattern, from);
    }
    const std::size_t at = index_.Find(named, tag, scope.Base + from, scope.Base + to, ignoreCase);
    return at == npos ? npos : at - scope.Base;
}

TLeitor::TText TLeitor::Share(std::u16string_view view) const
{
    for (const TText* owner : {&arquivo_, &grupo_})
        if (Contains(*owner->Buffer, view))
            return TText{owner->Buffer, view};
    auto buffer = std::make_shared<const std::u16string>(view);
    return TText{buffer, *buffer};
}

void TLeitor::SetGrupo(std::u16string_view text)
{
    grupo_ = Share(text);
}

bool TLeitor::CarregarArquivo(const std::filesystem::path& CaminhoArquivo)
{
    SetArquivo(LoadTextFile(CaminhoArquivo));
    return true;
}

bool TLeitor::CarregarArquivo(std::istream& Stream)
{
    const std::string bytes{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
    SetArquivo(AnsiBytesToText(bytes));
    return true;
}

TLeitor::TEndTagMemo& TLeitor::MemoFor(int nivel, std::u16string_view endName)
{
    TLevelMemo& level = memo_[static_cast<std::size_t>(nivel)];
    const TText& parent = FNivel[static_cast<std::size_t>(nivel) - 1];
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
        if (at == npos) {
            const std::size_t left = parent.Text.size() - memo.Offset;
            const auto remaining = static_cast<std::size_t>(skips - memo.ItemsSkipped);
            memo.Offset += remaining > left / drop ? left : remaining * drop;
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

void TLeitor::SetNivel(int nivel, std::u16string_view text)
{
    CheckLevel(nivel);
    FNivel[static_cast<std::size_t>(nivel)] = Share(text);
    grupo_ = FNivel[static_cast<std::size_t>(nivel)];
}

std::u16string_view TLeitor::rExtrai(int nivel, std::u16string_view TagInicio, std::u16string_view TagFim, int item)
{
    CheckLevel(nivel);
    const std::u16string_view S = TrimView(TagInicio);
    const std::u16string_view trimmedEnd = TrimView(TagFim);
    const std::u16string_view E = trimmedEnd.empty() ? S : trimmedEnd;
    const std::size_t L = E.size();
    FNivel[0] = arquivo_;
    grupo_ = TText{EmptyText(), {}};

    const TText& parent = FNivel[static_cast<std::size_t>(nivel) - 1];
    const TScope scope = ScopeOf(parent.View);
    const TTag endTag = TTag::Of(E, true, u'>');
    const TTag endColon = TTag::Of(E, true, u':');
    const TNamed endNamed = Named(scope, E);
    TEndTagMemo& memo = MemoFor(nivel, E);
    const std::size_t offset = SkipItems(memo, scope, endNamed, endTag, item > 1 ? item - 1 : 0);

    // The working text runs from the skipped items to one character after the next end tag.
    std::size_t end = memo.EndTag.Find(*this, scope, endNamed, endTag, offset);
    if (end == npos)
        end = memo.EndColon.Find(*this, scope, endNamed, endColon, offset);
    const std::size_t workEnd =
        offset + std::min(parent.View.size() - offset, end == npos ? L + 3 : end - offset + L + 4);

    const TTag starts[] = {TTag::Of(S, false, u'>'), TTag::Of(S, false, u' '), TTag::Of(S, false, u':')};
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
    const std::size_t length = std::min(workEnd - start, close == npos ? L + 2 : close - start + L + 3);
    const std::u16string_view piece = TrimRightView(parent.View.substr(start, length));

    FNivel[static_cast<std::size_t>(nivel)] = TText{parent.Buffer, piece};
    grupo_ = FNivel[static_cast<std::size_t>(nivel)];
    return piece;
}

FieldValue TLeitor::rCampo(TpcnTipoCampo Tipo, std::u16string_view TAG, std::u16string_view TAGparada)
{
    const std::u16string_view T = TrimView(TAG);
    const std::u16string_view G = grupo_.View;
    const TScope scope = ScopeOf(G);
    const TTag closeTag = TTag::Of(T, true, u'>');
    const TNamed named = Named(scope, T);
    // Positions from 1, 0 for none, as the comparisons need.
    const std::size_t end = Position(Find(scope, named, closeTag, 0, G.size(), true));
    std::u16string_view content;
    if (end != 0) {  // without an end tag there is no content
        const TTag openTag = TTag::Of(T, false, u'>');
        const TNamed openNamed = openTag.Name == T ? named : Named(scope, openTag.Name);
        const std::size_t p = Position(Find(scope, openNamed, openTag, 0, G.size(), true));
        std::size_t c = end;
        if (const std::u16string_view stop = TrimView(TAGparada); !stop.empty()) {
            const TTag stopTag = TTag::Of(stop, false, u'>');
            c = Position(Find(scope, Named(scope, stopTag.Name), stopTag, 0, G.size(), true));
            if (c == 0)
                c = p;
        }
        if (c >= p) {
            std::size_t start = p + T.size() + 2;
            if (p == 0) {
                // A start tag with attributes: the content follows the last ">" before the stop.
                const std::size_t lastClose = G.substr(0, c).rfind(u'>');
                start = lastClose == npos ? 1 : lastClose + 2;
            }
            if (end > start)
                content = TrimView(G.substr(start - 1, end - start));
        }
    }
    return ConvertFieldContent(Tipo, T, content, FloatIsIntString, decodeBudget_);
}

std::u16string TLeitor::rCampoCNPJCPF(std::u16string_view TAGparada)
{
    std::u16string document = AsText(rCampo(TpcnTipoCampo::tcStr, u"CNPJ", TAGparada));
    if (TrimView(document).empty())
        document = AsText(rCampo(TpcnTipoCampo::tcStr, u"CPF", TAGparada));
    return document;
}

FieldValue TLeitor::rAtributo(std::u16string_view Atributo, std::u16string_view Tag)
{
    const std::u16string_view A = TrimView(Atributo);
    if (A.empty())
        return std::u16string();
    const std::u16string_view T = TrimView(Tag);
    const std::u16string_view G = grupo_.View;
    const std::u16string withEquals = Concat(A, u"=");
    const std::u16string withBlank = Concat(A, u" ");
    auto findName = [&](std::size_t from) {
        if (A.back() == u'=')
            return FindText(G, A, from);
        const std::size_t at = FindText(G, withEquals, from);
        return at != npos ? at : FindText(G, withBlank, from);
    };
    std::size_t name = findName(0);
    const std::size_t tag = T.empty() ? npos : FindText(G, T);
    if (Position(tag) > Position(name))
        name = findName(tag);
    if (name == npos)
        return std::u16string();

    std::u16string_view rest = TrimView(G.substr(name + A.size()));
    const std::size_t quoteAt = rest.find_first_of(u"\"'");
    if (quoteAt == npos)
        return std::u16string();
    const char16_t quote = rest[quoteAt];
    rest = TrimView(rest.substr(quoteAt + 1));
    const std::size_t closeAt = rest.find(quote);
    if (closeAt == npos || closeAt == 0)
        return std::u16string();
    return DecodeXmlValue(rest.substr(0, closeAt), decodeBudget_);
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
    if (FGroup.empty()) {
        grupo_ = arquivo_;
        return;
    }
    grupo_ = FGroup.back();
    if (ARemoveLast)
        FGroup.pop_back();
}
