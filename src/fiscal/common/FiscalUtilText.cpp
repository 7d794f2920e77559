/*
 * Fixed-width and delimited text helpers on UTF-16 strings, plus a line wrapper on bytes. Count
 * clamps int counts at zero before any size arithmetic, so a negative width behaves as zero.
 * Splitting and line-break handling scan character by character. WrapLinesKeepingTags first drops
 * the CR of each CRLF and then cuts lines to a column count.
 */
#include "fiscal/common/FiscalUtilText.h"

#include "fiscal/common/CodePage.h"
#include "fiscal/common/FiscalUtilStrings.h"

#include <algorithm>

namespace {

std::size_t Count(int count)
{
    return static_cast<std::size_t>(std::max(count, 0));
}

} // namespace

int LengthInChars(std::u16string_view s)
{
    return static_cast<int>(s.size());
}

std::u16string LeadingChars(std::u16string_view s, int count)
{
    return std::u16string(s.substr(0, Count(count)));
}

std::u16string PadTextRight(std::u16string_view s, int count, char16_t ch)
{
    std::u16string result(s.substr(0, Count(count)));
    // Cuts or pads to exactly count characters.
    result.resize(Count(count), ch);
    return result;
}

std::u16string PadTextLeft(std::u16string_view s, int count, char16_t ch)
{
    const std::size_t width = Count(count);
    // Text longer than width keeps its leading characters: "12345" at 3 gives "123".
    if (s.size() >= width)
        return std::u16string(s.substr(0, width));
    return Concat(std::u16string(width - s.size(), ch), s);
}

std::u16string ZeroPadText(std::u16string_view s, int count)
{
    return PadTextLeft(TrimView(s), count, u'0');
}

std::u16string ZeroPadInteger(std::int64_t value, int count)
{
    return ZeroPadText(IntToText(value), count);
}

std::u16string IntToZeroPaddedText(std::int64_t value, int count)
{
    const std::u16string padded = Concat(std::u16string(Count(count), u'0'), IntToText(value));
    // Keeps the last count characters of the zero-prefixed text: 12345 at 3 gives "345", and 7 at
    // 3 gives "007".
    return padded.substr(padded.size() - std::min(padded.size(), Count(count)));
}

std::u16string BlankRun(int count)
{
    return std::u16string(Count(count), u' ');
}

char16_t FirstDelimiterIn(std::u16string_view s, std::u16string_view delimiters)
{
    if (delimiters.empty())
        delimiters = u";,|";
    // The order of delimiters decides, not where they stand in s; ' ' is returned when none
    // occurs.
    for (const char16_t d : delimiters)
        if (s.find(d) != std::u16string_view::npos)
            return d;
    return u' ';
}

int AddDelimitedItems(std::u16string_view s, char16_t delimiter, std::vector<std::u16string>& items,
                      char16_t quote)
{
    const std::size_t before = items.size();
    std::size_t i = 0;
    while (i < s.size()) {
        std::u16string item;
        if (s[i] == quote) {
            // A quoted item runs to the quote that is not doubled, or to the end.
            for (++i; i < s.size(); ++i) {
                if (s[i] == quote) {
                    // A doubled quote stands for one quote in the item.
                    if (i + 1 < s.size() && s[i + 1] == quote) {
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                }
                item.push_back(s[i]);
            }
        } else {
            // An unquoted item ends at the next delimiter or at the end; text after a closing
            // quote starts another item.
            const std::size_t end = std::min(s.find(delimiter, i), s.size());
            item = s.substr(i, end - i);
            i = end;
        }
        items.push_back(std::move(item));
        // A trailing delimiter yields a final empty item: "a," gives "a" and "". Items are
        // appended to items, which is never cleared.
        if (i < s.size() && s[i] == delimiter) {
            ++i;
            if (i == s.size())
                items.emplace_back();
        }
    }
    return static_cast<int>(items.size() - before);
}

std::u16string UnifyLineBreaks(std::u16string_view s, std::u16string_view lineBreak)
{
    // Blank-only text is returned unchanged.
    if (TrimView(s).empty())
        return std::u16string(s);
    std::u16string result;
    result.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' || s[i] == u'\n') {
            // CRLF, a lone CR and a lone LF each become one lineBreak.
            if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            result.append(lineBreak);
        } else {
            result.push_back(s[i]);
        }
    }
    return result;
}

bool InPipeList(std::u16string_view s, std::u16string_view list)
{
    const std::u16string searched = Concat(u"|", s);
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = std::min(list.find(u'|', start), list.size());
        // An item matches when "|" plus the item occurs in "|" plus s, that is, when s starts with
        // it or holds it after a '|'; empty items are skipped.
        if (end > start && Pos(Concat(u"|", list.substr(start, end - start)), searched) > 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string WrapLinesKeepingTags(std::string_view bytes, int columns, int maxLines, bool pad)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text.push_back(bytes[i]);

    const std::size_t width = Count(columns);
    std::string result;
    int lines = 0;
    std::size_t i = 0;
    // The do loop writes at least one line, so empty text gives one empty or padded line; each
    // output line ends in '\n'.
    do {
        if (maxLines > 0 && lines == maxLines)
            break;
        // Lines run to each '\n'; a line longer than width is cut at width, and its rest continues
        // on the next output line.
        const std::size_t lineEnd = std::min(text.find('\n', i), text.size());
        std::size_t cut = lineEnd;
        std::size_t next = lineEnd + 1;
        if (width > 0 && lineEnd - i > width) {
            cut = i + width;
            // A cut just after '<' or "</" moves up to two characters on, bounded by the line end:
            // width 5 on "abcd<b>x" gives "abcd<b>" then "x".
            const bool afterTagOpen =
                text[cut - 1] == '<' || (cut - i >= 2 && text.compare(cut - 2, 2, "</") == 0);
            if (afterTagOpen)
                cut = std::min(cut + 2, lineEnd);
            next = cut;
        }
        std::string line = text.substr(i, cut - i);
        if (pad && line.size() < width)
            line.resize(width, ' ');
        result += line;
        result += '\n';
        ++lines;
        i = next;
    } while (i < text.size());
    return result;
}

int AnsiPosFrom(std::string_view sub, std::string_view s, int offset)
{
    // Both byte strings are converted with AnsiBytesToText, then searched as FindFromOffset does.
    return FindFromOffset(AnsiBytesToText(sub), AnsiBytesToText(s), offset);
}
