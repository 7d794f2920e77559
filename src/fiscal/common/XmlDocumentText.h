#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The text every loader of fiscal documents reads: the document's XML in
// UTF-8, its encoding found as XML says (XmlEncoding.h), in its plain form
// (XmlPlainForm.h), so that every equivalent way of writing a document reads
// alike, whatever its kind.

// Of a document's bytes.
std::string PlainXmlOfBytes(std::string bytes);
// Of a document given as native text (XmlTextToUtf8).
std::string PlainXmlOfText(std::u16string_view text);
// Of a file read as lines: each line, the last one too, ends with CR LF.
// A file that cannot be read raises EFOpenError (LoadFileBytes).
std::string PlainXmlOfFileLines(const std::filesystem::path& file);
