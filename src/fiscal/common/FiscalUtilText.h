#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Padding, splitting and line helpers on native text (positions from 1).

int LengthInChars(std::u16string_view s);
std::u16string LeadingChars(std::u16string_view s, int count);

// s padded with ch to count characters, or its first count characters when longer.
std::u16string PadTextRight(std::u16string_view s, int count, char16_t ch);
std::u16string PadTextLeft(std::u16string_view s, int count, char16_t ch);
// PadTextLeft(Trim(s), count, '0').
std::u16string ZeroPadText(std::u16string_view s, int count);
std::u16string ZeroPadInteger(std::int64_t value, int count);
inline std::u16string ZeroPaddedNumber(std::int64_t value, int count) { return ZeroPadInteger(value, count); }
// The last count characters of count zeros followed by the decimal text of value.
std::u16string IntToZeroPaddedText(std::int64_t value, int count);
std::u16string BlankRun(int count);

// The first character of delimiters (";,|" when empty) that occurs in s, else a blank.
char16_t FirstDelimiterIn(std::u16string_view s, std::u16string_view delimiters);
// Splits s at every delimiter (a quoted item may hold delimiters; a doubled
// quote inside it is one quote) and appends the items; returns their number.
int AddDelimitedItems(std::u16string_view s, char16_t delimiter, std::vector<std::u16string>& items,
                      char16_t quote);
// s unchanged when blank; otherwise CR LF and CR become LF, and LF becomes lineBreak.
std::u16string UnifyLineBreaks(std::u16string_view s, std::u16string_view lineBreak);
// list holds items each preceded by "|"; true when "|" + one of its non-empty
// items occurs in "|" + s.
bool InPipeList(std::u16string_view s, std::u16string_view list);

// Byte text cut into lines of at most columns characters (a cut that would fall
// just after "<" or "</" goes two characters further), each line blank-padded
// to columns when pad is set and followed by LF; at most maxLines lines (0: no
// limit). CR LF counts as LF. Empty input gives one empty line.
std::string WrapLinesKeepingTags(std::string_view bytes, int columns, int maxLines, bool pad);
// The first occurrence of one byte text in another at or after offset, both widened.
int AnsiPosFrom(std::string_view sub, std::string_view s, int offset);
