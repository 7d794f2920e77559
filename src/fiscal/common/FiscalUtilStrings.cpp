/*
 * Implements the string helpers on UTF-16 and byte views. Searches return 1-based positions
 * through ToPosition, or 0-based indexes with npos. The case-insensitive ones run a Horspool
 * search, FindFolded, on characters passed through UpperAZ. Case mapping, trimming and replacing
 * build new strings. ReplaceOccurrences relies on UpperText mapping one unit to one unit, so
 * matches found in upper-cased copies index the original.
 */
#include "fiscal/common/FiscalUtilStrings.h"

#include "fiscal/common/FiscalUtilChars.h"
#include "fiscal/common/TextSearch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::size_t npos = std::u16string_view::npos;

int ToPosition(std::size_t index)
{
    // Index 0 becomes position 1; npos becomes 0.
    return index == npos ? 0 : static_cast<int>(index) + 1;
}

// The first occurrence of sub in s at or after from, characters compared as
// fold gives them (Horspool: the shift is looked up by the low byte of the
// folded character, the smallest shift of the pattern's characters sharing it).
template <class Char, class Fold>
std::size_t FindFolded(std::basic_string_view<Char> s, std::basic_string_view<Char> sub, std::size_t from, Fold fold)
{
    const std::size_t m = sub.size();
    // Returning early here also keeps s.size() - m from wrapping around below.
    if (m == 0 || m > s.size() || from > s.size() - m)
        return npos;
    const auto low = [](Char c) { return static_cast<std::size_t>(c) & 0xFF; };
    std::array<std::uint8_t, 256> shift;
    // A character's shift is its distance from the pattern's end, the last character excluded.
    // Later positions overwrite earlier ones sharing a low byte, leaving the smallest, so no match
    // is skipped. Shifts stop at 255 to fit in a byte, which only shortens them.
    shift.fill(static_cast<std::uint8_t>(std::min<std::size_t>(m, 255)));
    for (std::size_t i = 0; i + 1 < m; ++i)
        shift[low(fold(sub[i]))] = static_cast<std::uint8_t>(std::min<std::size_t>(m - 1 - i, 255));
    const Char last = fold(sub[m - 1]);
    for (std::size_t i = from; i <= s.size() - m;) {
        const Char c = fold(s[i + m - 1]);
        // A window is tried only when its last character matches, and is then compared from the
        // front.
        if (c == last) {
            std::size_t k = 0;
            while (k + 1 < m && fold(s[i + k]) == fold(sub[k]))
                ++k;
            if (k + 1 == m)
                return i;
        }
        // The shift follows the window's last character: for "abc" in "xxabc", the first window
        // ends on 'a', whose shift is 2, and lands on the match at index 2.
        i += shift[low(c)];
    }
    return npos;
}

template <class Map>
std::u16string MapChars(std::u16string_view s, Map map)
{
    std::u16string result(s);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

template <class Char>
std::basic_string_view<Char> TrimmedRight(std::basic_string_view<Char> s)
{
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class Char>
std::basic_string_view<Char> Trimmed(std::basic_string_view<Char> s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return TrimmedRight(s);
}

} // namespace

int Pos(std::u16string_view sub, std::u16string_view s)
{
    return sub.empty() ? 0 : ToPosition(s.find(sub));
}

int FindFromOffset(std::u16string_view sub, std::u16string_view s, int offset)
{
    // Offset is 1-based; an offset past the last start where sub could fit gives 0 without
    // searching.
    if (sub.empty() || offset < 1 || sub.size() > s.size() ||
        static_cast<std::size_t>(offset) > s.size() - sub.size() + 1)
        return 0;
    return ToPosition(s.find(sub, static_cast<std::size_t>(offset) - 1));
}

int FindLastOccurrence(std::u16string_view sub, std::u16string_view s)
{
    return sub.empty() ? 0 : ToPosition(s.rfind(sub));
}

int OccurrenceCount(std::u16string_view s, std::u16string_view sub)
{
    if (sub.empty())
        return 0;
    int count = 0;
    // Searching again from at + 1 counts overlaps: "aa" occurs 3 times in "aaaa".
    for (std::size_t at = s.find(sub); at != npos; at = s.find(sub, at + 1))
        ++count;
    return count;
}

std::size_t FindChar(std::u16string_view s, char16_t c, std::size_t from)
{
    constexpr std::size_t kBlock = 16;
    // Each block of 16 is tested without stopping at the first match; the first block holding c,
    // or the tail, is left to s.find.
    for (; from + kBlock <= s.size(); from += kBlock) {
        bool found = false;
        for (std::size_t k = 0; k < kBlock; ++k)
            found |= s[from + k] == c;
        if (found)
            break;
    }
    return s.find(c, from);
}

std::size_t FindIgnoringCaseAZ(std::u16string_view s, std::u16string_view sub, std::size_t from)
{
    return FindFolded(s, sub, from, [](char16_t c) { return UpperAZ(c); });
}

std::size_t FindIgnoringCaseAZ(std::string_view s, std::string_view sub, std::size_t from)
{
    return FindFolded(s, sub, from, [](char c) { return UpperAZ(c); });
}

std::size_t FindText(std::u16string_view s, std::u16string_view sub, std::size_t from)
{
    return FindPattern(s, sub, from);
}

std::u16string_view TrimView(std::u16string_view s)
{
    return Trimmed(s);
}

std::u16string_view TrimRightView(std::u16string_view s)
{
    return TrimmedRight(s);
}

std::string_view TrimView(std::string_view s)
{
    return Trimmed(s);
}

std::string_view TrimRightView(std::string_view s)
{
    return TrimmedRight(s);
}

std::u16string Trim(std::u16string_view s)
{
    return std::u16string(TrimView(s));
}

std::u16string TrimRight(std::u16string_view s)
{
    return std::u16string(TrimRightView(s));
}

std::u16string UpperAZ(std::u16string_view s)
{
    return MapChars(s, [](char16_t c) { return UpperAZ(c); });
}

std::u16string LowerAZ(std::u16string_view s)
{
    return MapChars(s, [](char16_t c) { return LowerAZ(c); });
}

std::u16string UpperText(std::u16string_view s)
{
    return MapChars(s, [](char16_t c) { return UpperLatin(c); });
}

std::u16string KeepDigits(std::u16string_view s)
{
    std::u16string digits;
    std::copy_if(s.begin(), s.end(), std::back_inserter(digits), IsDigitChar);
    return digits;
}

std::u16string TextOrDefault(std::u16string_view s, std::u16string_view fallback, bool trimFirst)
{
    // The trimmed view only decides; the returned text is s untrimmed.
    const std::u16string_view t = trimFirst ? TrimView(s) : s;
    return std::u16string(t.empty() ? fallback : s);
}

bool TextIsEmpty(std::u16string_view s)
{
    return s.empty();
}

bool TextIsNotEmpty(std::u16string_view s)
{
    return !s.empty();
}

std::u16string ReplaceOccurrences(std::u16string_view s, std::u16string_view oldText,
                                  std::u16string_view newText, TReplaceFlags flags)
{
    if (oldText.empty())
        return std::u16string(s);
    std::u16string upperS;
    std::u16string upperOld;
    std::u16string_view searched = s;
    std::u16string_view pattern = oldText;
    // UpperText maps one unit to one unit, so match indexes in the upper-cased copies are valid in
    // s.
    if (flags.IgnoreCase) {
        upperS = UpperText(s);
        upperOld = UpperText(oldText);
        searched = upperS;
        pattern = upperOld;
    }
    std::vector<std::size_t> hits;
    // Resuming after the whole match keeps hits from overlapping: "aa" in "aaa" is replaced only
    // once.
    for (std::size_t at = searched.find(pattern); at != npos;
         at = searched.find(pattern, at + pattern.size())) {
        hits.push_back(at);
        if (!flags.ReplaceAll)
            break;
    }
    if (hits.empty())
        return std::u16string(s);
    std::u16string result;
    result.reserve(s.size() + hits.size() * newText.size());
    std::size_t copied = 0;
    for (const std::size_t at : hits) {
        // Text between matches is copied from s, so the original case survives.
        result.append(s.substr(copied, at - copied));
        result.append(newText);
        copied = at + oldText.size();
    }
    result.append(s.substr(copied));
    return result;
}

std::u16string RemoveAllOccurrences(std::u16string_view sub, std::u16string_view s)
{
    return ReplaceOccurrences(s, sub, u"", {.ReplaceAll = true});
}

std::u16string SliceBetween(std::u16string_view s, std::u16string_view start,
                            std::u16string_view end, bool withDelims)
{
    if (start.empty() || end.empty())
        return {};
    const std::size_t first = s.find(start);
    if (first == npos)
        return {};
    const std::size_t inner = first + start.size();
    // end is searched for after the end of start: "a[b]c" with "[" and "]" gives "b", or "[b]"
    // with the delimiters.
    const std::size_t last = s.find(end, inner);
    if (last == npos)
        return {};
    return withDelims ? std::u16string(s.substr(first, last + end.size() - first))
                      : std::u16string(s.substr(inner, last - inner));
}

std::u16string IntToText(std::int64_t value)
{
    // 24 chars hold any int64; the longest is the minimum, at 20 chars with its sign.
    char buffer[24];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::u16string(buffer, written.ptr);
}
