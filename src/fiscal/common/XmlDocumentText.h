#pragma once

#include "fiscal/common/XmlEncoding.h"

#include <filesystem>
#include <string>
#include <string_view>

// The text every loader of fiscal documents reads: the document's XML as
// 8-bit text, its encoding found as XML says (XmlEncoding.h), in its plain
// form (XmlPlainForm.h), so that every equivalent way of writing a document
// reads alike, whatever its kind.

// Of a document's bytes.
TXmlText PlainXmlOfBytes(std::string bytes);
// Of a document given as native text (XmlTextOf).
TXmlText PlainXmlOfText(std::u16string_view text);
// Of a file read as lines: each line, the last one too, ends with CR LF.
// A file that cannot be read raises EFOpenError (LoadFileBytes).
TXmlText PlainXmlOfFileLines(const std::filesystem::path& file);
// A file's text as lines, not yet in its plain form.
TXmlText XmlFileLines(const std::filesystem::path& file);
