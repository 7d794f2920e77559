#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// Conversions between byte text (std::string of 8-bit units) and native text
// (std::u16string, one UTF-16 unit per character). Widening and narrowing
// through Windows-1252 are AnsiBytesToText and TextToAnsiBytes (CodePage.h).

// Code pages understood by the code-page functions.
inline constexpr unsigned CP_ACP = 0;  // the ANSI code page, Windows-1252
inline constexpr unsigned CP_WINDOWS1252 = 1252;
inline constexpr unsigned CP_UTF8 = 65001;

// Strict UTF-8 decoding: overlong forms, surrogates, values above U+10FFFF,
// stray and missing continuation bytes are refused. When the bytes are not
// valid UTF-8 (or there are none) they are widened instead, all of them.
std::u16string Utf8BytesToText(std::string_view bytes);
// True when Utf8BytesToText would decode the bytes rather than widen them (or
// there are none).
bool IsStrictUtf8(std::string_view bytes);

// Lenient UTF-8 decoding: each invalid sequence becomes one U+FFFD.
std::u16string Utf8BytesToTextReplacing(std::string_view bytes);
// The same, appended to text.
void AppendUtf8Text(std::u16string& text, std::string_view bytes);

// Utf8BytesToText when isUtf8, otherwise widening.
std::u16string BytesToText(std::string_view bytes, bool isUtf8);

// The UTF-8 encoding of the text; a lone surrogate is written as U+FFFD.
std::string TextToUtf8Bytes(std::u16string_view text);
// The code point's UTF-8 bytes appended to bytes; its UTF-16 units to text.
void AppendUtf8(std::string& bytes, char32_t codePoint);
void AppendCodePoint(std::u16string& text, char32_t codePoint);

// UTF-8 text from other encodings: Windows-1252 bytes; bytes that may hold
// invalid UTF-8 sequences (each becomes U+FFFD).
std::string AnsiBytesToUtf8(std::string_view bytes);
std::string Utf8BytesReplacing(std::string_view bytes);
// The UTF-16 units of the bytes, in either byte order; an odd last byte becomes U+FFFD.
std::u16string Utf16BytesToText(std::string_view bytes, bool bigEndian);
// The text's UTF-8 form appended to out: the bytes of TextToUtf8Bytes, each
// widened to one character.
void AppendUtf8Form(std::u16string& out, std::u16string_view text);

std::u16string AsNativeText(std::u16string_view text);
// The text narrowed and widened again: characters outside Windows-1252 become "?".
std::u16string RoundTripAnsi(std::u16string_view text);
char16_t CharFromByte(unsigned char byte);

// Only CP_ACP, CP_WINDOWS1252 and CP_UTF8 are known; others raise EConvertError.
std::string WideToCodePage(std::u16string_view text, unsigned codePage);
std::u16string CodePageToWide(std::string_view bytes, unsigned codePage);
std::string RecodeBytes(std::string_view bytes, unsigned toCodePage, unsigned fromCodePage);

// Every two characters of the trimmed text are one byte in hexadecimal; a lone
// last character is ignored. A pair that is not hexadecimal raises EConvertError.
std::string HexPairsToBytes(std::u16string_view text);
// The same, answering false (and an empty result) instead of raising.
bool TryHexPairsToBytes(std::u16string_view text, std::string& bytes);
std::string HexPairsToBytesDef(std::u16string_view text, std::string_view fallback);
// Two upper-case hexadecimal digits per byte.
std::u16string BytesToHexPairs(std::string_view bytes);
// The text narrowed; each "\x" followed by two characters becomes the byte they
// give in hexadecimal, or a blank when they are not hexadecimal.
std::string EscapedHexToBytes(std::u16string_view text);

// Up to count bytes from the stream's current position.
std::string ReadBytesFromStream(std::istream& stream, std::size_t count);
// The stream's whole content, read from its start whatever its position and state.
std::string ReadWholeStream(std::istream& stream);
