/*
 * Reference model of TLeitor's group cut, field and attribute search on whole u16strings with
 * 1-based positions. rExtrai reads the group from Nivel[nivel-1], then stores it in Nivel[nivel]
 * and Grupo. Content and Attribute read only Grupo, so rExtrai must run before them. Copy clamps
 * its arguments, which keeps out-of-range positions harmless.
 */
#pragma once

#include "fiscal/common/FiscalUtilStrings.h"

#include <array>
#include <climits>
#include <string>

// The tag reader's group cut, field search and attribute search written out
// plainly, with positions from 1 and whole copies of the texts, to check
// TLeitor against.
class PlainLeitor {
public:
    // Nivel[0] is reset to Arquivo on each rExtrai; Nivel[n] holds the last group cut at level n,
    // so levels go up to 10.
    std::u16string Arquivo;
    std::u16string Grupo;
    std::array<std::u16string, 11> Nivel;

    // For item k, the first k-1 closing tags and what precedes them are dropped. The rest is cut
    // just after the next closing tag, and the group runs from the start tag through that closing
    // tag. E defaults to the start name.
    std::u16string rExtrai(int nivel, const std::u16string& TagInicio, const std::u16string& TagFim, int item)
    {
        const std::u16string S = Trim(TagInicio);
        std::u16string E = Trim(TagFim);
        if (E.empty())
            E = S;
        const int L = static_cast<int>(E.size());
        Nivel[0] = Arquivo;
        std::u16string W = Nivel[nivel - 1];
        Grupo.clear();
        for (int k = 1; k < item; ++k) {
            const int i = Pos(Concat(u"</", E, u">"), W);
            // Without a closing tag L+3 characters are still dropped, so later items search a
            // shorter text.
            W = i > 0 ? Copy(W, i + L + 3, INT_MAX) : Copy(W, L + 3, INT_MAX);
        }
        int e = Pos(Concat(u"</", E, u">"), W);
        if (e == 0)
            e = Pos(Concat(u"</", E, u":"), W);
        // When no closing tag exists e is 0 and only the first L+3 characters remain.
        W = Copy(W, 1, e + L + 3);
        int s = Pos(Concat(u"<", S, u">"), W);
        if (s == 0)
            s = Pos(Concat(u"<", S, u" "), W);
        if (s == 0)
            s = Pos(Concat(u"<", S, u":"), W);
        // Grupo stays empty and Nivel[nivel] keeps its old value.
        if (s == 0)
            return {};
        W = Copy(W, s, INT_MAX);
        int c = Pos(Concat(u"</", E, u">"), W);
        if (c == 0)
            c = Pos(Concat(u"</", E, u":"), W);
        // The closing tag "</g>" spans c to c+L+2, so the count covers its '>'. For "<g>1</g>":
        // c=5, L=1, 8 characters, the whole group. With "</g:" the colon is kept instead.
        const std::u16string result = TrimRight(Copy(W, 1, c + L + 2));
        Nivel[nivel] = result;
        Grupo = result;
        return result;
    }

    // The trimmed content rCampo converts.
    std::u16string Content(const std::u16string& TAG, const std::u16string& TAGparada) const
    {
        // Tags are matched on ASCII-uppercased copies, and the content is cut from Grupo in its
        // own case; positions agree because UpperAZ keeps length.
        const std::u16string T = UpperAZ(Trim(TAG));
        const std::u16string G = UpperAZ(Grupo);
        const int p = Pos(Concat(u"<", T, u">"), G);
        int c = 0;
        // A stop tag bounds the search, falling back to the opening position when missing; c
        // before p means the field lies past the stop or is absent.
        if (!Trim(TAGparada).empty()) {
            c = Pos(Concat(u"<", UpperAZ(Trim(TAGparada)), u">"), G);
            if (c == 0)
                c = p;
        } else {
            c = Pos(Concat(u"</", T, u">"), G);
        }
        if (c < p)
            return {};
        int start = p + static_cast<int>(T.size()) + 2;
        // Without a plain opening tag, such as one with attributes, content starts after the last
        // '>' up to c. For "<v a='1'>x</v>": c=11, '>' at 9, start 10, end 11, content "x".
        if (p == 0) {
            start = 1;
            for (int i = 1; i <= c; ++i)
                if (Grupo[static_cast<std::size_t>(i) - 1] == u'>')
                    start = i + 1;
        }
        const int end = Pos(Concat(u"</", T, u">"), G);
        return end > start ? Trim(Copy(Grupo, start, end - start)) : std::u16string();
    }

    // rAtributo's value before decoding.
    std::u16string Attribute(const std::u16string& Atributo, const std::u16string& Tag) const
    {
        const std::u16string A = Trim(Atributo);
        if (A.empty())
            return {};
        const std::u16string T = Trim(Tag);
        auto find = [&](int from) {
            // A name ending in '=' is searched as given; otherwise "name=" and then "name " are
            // tried.
            if (A.back() == u'=')
                return FindFromOffset(A, Grupo, from);
            const int at = FindFromOffset(Concat(A, u"="), Grupo, from);
            return at > 0 ? at : FindFromOffset(Concat(A, u" "), Grupo, from);
        };
        int b = find(1);
        // When Tag appears after the first match, the search restarts from the tag, so an earlier
        // same-named attribute is passed over.
        const int t = T.empty() ? 0 : Pos(T, Grupo);
        if (t > b)
            b = find(t);
        if (b == 0)
            return {};
        std::u16string R = Trim(Copy(Grupo, b + static_cast<int>(A.size()), INT_MAX));
        const int dq = Pos(u"\"", R);
        const int sq = Pos(u"'", R);
        if (dq == 0 && sq == 0)
            return {};
        // Whichever quote comes first opens the value, which runs to the next same quote. With no
        // closing quote Pos gives 0, the count is -1 and the value is empty.
        const char16_t q = (sq == 0 || (dq > 0 && dq < sq)) ? u'"' : u'\'';
        R = Trim(Copy(R, (q == u'"' ? dq : sq) + 1, INT_MAX));
        return Copy(R, 1, Pos(std::u16string(1, q), R) - 1);
    }

private:
    // Index is 1-based and clamped up to 1. A count past the end is cut by substr, while a
    // nonpositive count or an index past the end gives empty.
    static std::u16string Copy(const std::u16string& s, int index, int count)
    {
        if (index < 1)
            index = 1;
        if (count <= 0 || static_cast<std::size_t>(index) > s.size())
            return {};
        return s.substr(static_cast<std::size_t>(index) - 1, static_cast<std::size_t>(count));
    }
};
