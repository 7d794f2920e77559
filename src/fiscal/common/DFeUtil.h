#pragma once

#include "fiscal/common/XmlEncoding.h"

#include <string>
#include <string_view>

// The XML declaration and the UTF-8 form of fiscal documents.

// The declaration written in front of documents in UTF-8 form.
inline constexpr std::u16string_view kUtf8XmlDeclaration = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// True when, in the first 50 characters of s, "encoding" occurs and the first
// "utf-8" lies after it (both in any case).
bool DeclaresUtf8Encoding(std::u16string_view s);
// s when it declares UTF-8; otherwise the UTF-8 declaration followed by the
// UTF-8 bytes of s, one character per byte.
std::u16string EncodeXmlAsUtf8(std::u16string_view s);
// EncodeXmlAsUtf8 of an 8-bit text, as the bytes of its UTF-8 form: its UTF-8
// bytes, behind the UTF-8 declaration unless it declares UTF-8.
std::string Utf8XmlBytes(std::string_view text, TTextEncoding encoding);
// From the first "<?" to the first "?>" after it; empty when there is none.
std::u16string ExtractXmlDeclaration(std::u16string_view s);
// s without the first (or every) occurrence of its declaration.
std::u16string StripXmlDeclaration(std::u16string_view s, bool all);
// declaration + s when s has no declaration and the declaration is one
// ("<?" ... "?>"); otherwise s.
std::u16string AddXmlDeclarationIfMissing(std::u16string_view s, std::u16string_view declaration);
// A text that declares UTF-8 but holds its bytes one character each (a UTF-8
// file read as Windows-1252): decoded, first declaration removed. Text that is
// not valid UTF-8 once narrowed stays as it is, and so does text that does not
// declare UTF-8.
std::u16string DecodeUtf8XmlText(std::u16string_view s);
// True when s holds "<signature" in any case.
bool HasSignatureElement(std::u16string_view s);
