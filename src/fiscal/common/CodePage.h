#pragma once

#include <string>
#include <string_view>

// The ANSI code page of the workstation: Windows-1252, one character per byte.
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to U+0081, U+008D, U+008F, U+0090 and U+009D.

// Widening: byte text to native text.
std::u16string AnsiBytesToText(std::string_view bytes);
// The widened bytes appended to text.
void AppendAnsiBytes(std::u16string& text, std::string_view bytes);
// The character of one byte.
char16_t AnsiByteToChar(unsigned char byte);

// Narrowing: native text to byte text; each UTF-16 unit the code page lacks becomes "?".
std::string TextToAnsiBytes(std::u16string_view text);
// The byte of one character, "?" when the code page lacks it.
char AnsiCharToByte(char16_t c);
