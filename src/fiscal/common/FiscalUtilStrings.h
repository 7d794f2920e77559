#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Searching, trimming, case and replacement on native text. Positions count
// characters (UTF-16 units) from 1; 0 means "not found". An empty pattern is
// never found. Case changes never consult a C or C++ locale.

// The first occurrence of sub in s, case-sensitive.
int Pos(std::u16string_view sub, std::u16string_view s);
// The first occurrence at or after offset; 0 also for an offset outside s.
int FindFromOffset(std::u16string_view sub, std::u16string_view s, int offset);
// The last occurrence; overlapping occurrences count ("aa" in "aaa" gives 2).
int FindLastOccurrence(std::u16string_view sub, std::u16string_view s);
// The number of occurrences, overlapping ones included.
int OccurrenceCount(std::u16string_view s, std::u16string_view sub);
// The index (from 0) of the first c in s at or after index from; npos when
// none. What s.find gives, with stretches without c skipped in blocks.
std::size_t FindChar(std::u16string_view s, char16_t c, std::size_t from = 0);
// The index (from 0) of the first occurrence of sub in s at or after index from,
// ignoring the case of a-z only; npos when none or sub is empty.
std::size_t FindIgnoringCaseAZ(std::u16string_view s, std::u16string_view sub, std::size_t from = 0);
std::size_t FindIgnoringCaseAZ(std::string_view s, std::string_view sub, std::size_t from = 0);
// The same, case-sensitive: what std::u16string_view::find gives, found faster
// in long texts.
std::size_t FindText(std::u16string_view s, std::u16string_view sub, std::size_t from = 0);

// Blanks are the characters with codes 0 to 32.
constexpr bool IsBlank(char16_t c) { return c <= 32; }
constexpr bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
std::u16string_view TrimView(std::u16string_view s);
std::u16string_view TrimRightView(std::u16string_view s);
std::string_view TrimView(std::string_view s);
std::string_view TrimRightView(std::string_view s);
std::u16string Trim(std::u16string_view s);
std::u16string TrimRight(std::u16string_view s);

// Only a-z (A-Z) change, so lengths and positions stay the same.
constexpr char16_t UpperAZ(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
constexpr char16_t LowerAZ(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
constexpr char UpperAZ(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
constexpr char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }
std::u16string UpperAZ(std::u16string_view s);
std::u16string LowerAZ(std::u16string_view s);
// Upper case of the Latin letters, one unit for one unit: a-z and U+00E0 to
// U+00FE (but U+00F7) become their capitals, U+00FF becomes U+0178.
constexpr char16_t UpperLatin(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return char16_t(c - 32);
    return c == 0xFF ? char16_t(0x178) : c;
}
std::u16string UpperText(std::u16string_view s);

// The characters 0 to 9 of s, in order.
std::u16string KeepDigits(std::u16string_view s);

// fallback when s (trimmed first when asked) is empty, otherwise s unchanged.
std::u16string TextOrDefault(std::u16string_view s, std::u16string_view fallback, bool trimFirst);
bool TextIsEmpty(std::u16string_view s);
bool TextIsNotEmpty(std::u16string_view s);

struct TReplaceFlags {
    bool ReplaceAll = false;
    bool IgnoreCase = false;
};
// s with the first (or every) non-overlapping occurrence of oldText replaced.
std::u16string ReplaceOccurrences(std::u16string_view s, std::u16string_view oldText,
                                  std::u16string_view newText, TReplaceFlags flags);
std::u16string RemoveAllOccurrences(std::u16string_view sub, std::u16string_view s);

// The text from the first start to the next end after it, with or without the
// two delimiters; empty when either does not occur.
std::u16string SliceBetween(std::u16string_view s, std::u16string_view start,
                            std::u16string_view end, bool withDelims);

// The decimal text of a value.
std::u16string IntToText(std::int64_t value);

// The texts joined into one.
template <class... Texts>
std::u16string Concat(const Texts&... texts)
{
    std::u16string result;
    result.reserve((std::u16string_view(texts).size() + ...));
    (result.append(std::u16string_view(texts)), ...);
    return result;
}
