#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// How the readers hold a document: as 8-bit text, UTF-8 or Windows-1252.
enum class TTextEncoding : std::uint8_t { Utf8, Windows1252 };

struct TXmlText {
    std::string Bytes;
    TTextEncoding Encoding = TTextEncoding::Utf8;
};

// The text of an XML document's bytes, their encoding found the way XML
// finds it: a byte-order mark decides (UTF-8, UTF-16LE, UTF-16BE; UTF-16
// without a mark is known by its "<?" in two-byte units); otherwise the
// declaration's encoding ("UTF-8", or "ISO-8859-1" / "Windows-1252" and their
// aliases, read as Windows-1252, in any letter case); otherwise UTF-8 when the
// bytes are valid UTF-8, else Windows-1252.
// The text has no byte-order mark: Windows-1252 bytes as they are; anything
// else in UTF-8. Text declared UTF-8 that is not valid UTF-8
// is Windows-1252, all of it; after a UTF-8 mark each invalid sequence
// becomes U+FFFD. Bytes that are already what the result holds are given
// back without a copy.
TXmlText XmlBytesToText(std::string bytes);

// A document given as native text (a leading byte-order mark dropped): its
// characters when some lie outside Windows-1252; otherwise the text narrowed
// to its bytes and read as above (a text holding a UTF-8 file's bytes one per
// character is decoded).
TXmlText XmlTextOf(std::u16string_view text);

// The native text of 8-bit text.
void AppendNativeText(std::u16string& out, std::string_view bytes, TTextEncoding encoding);
std::u16string NativeText(std::string_view bytes, TTextEncoding encoding);
// A character appended in the encoding; false, with nothing appended, for a
// character Windows-1252 lacks.
bool AppendEncoded(std::string& out, char32_t c, TTextEncoding encoding);
// The index count characters after index at (the end of text when fewer are left).
std::size_t AfterCharacters(std::string_view text, std::size_t at, std::size_t count, TTextEncoding encoding);
