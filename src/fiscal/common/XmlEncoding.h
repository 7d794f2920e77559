#pragma once

#include <string>
#include <string_view>

// The encoding of an XML document's bytes, found the way XML finds it:
// a byte-order mark decides (UTF-8, UTF-16LE, UTF-16BE; UTF-16 without a mark
// is known by its "<?" in two-byte units); otherwise the declaration's
// encoding ("UTF-8", or "ISO-8859-1" / "Windows-1252" and their aliases, read
// as Windows-1252, in any letter case); otherwise UTF-8 when the bytes are
// valid UTF-8, else Windows-1252.
enum class TXmlEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };
TXmlEncoding DetectXmlEncoding(std::string_view bytes);

// The document's text in UTF-8, without a byte-order mark. Text declared
// UTF-8 that is not valid UTF-8 is read as Windows-1252, all of it; after a
// UTF-8 mark each invalid sequence becomes U+FFFD. Bytes that are already
// what the result holds are given back without a copy.
std::string XmlBytesToUtf8(std::string bytes);

// A document given as native text (a leading byte-order mark dropped): its characters when some lie outside
// Windows-1252; otherwise the text narrowed to its bytes and read as above
// (a text holding a UTF-8 file's bytes one per character is decoded).
std::string XmlTextToUtf8(std::u16string_view text);
